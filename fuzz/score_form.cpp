// libFuzzer target: any request body through the form parser and the readers of every endpoint's fields.
// Whatever comes in, nothing crashes, and a post that is accepted can never split a list reply: its
// name and picture hold no ";" or line break, and its row has exactly three fields.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/score/FormParser.h"
#include "server/score/ListReply.h"
#include "server/score/ScoreRequests.h"

using namespace vantrek::score;

namespace {

bool CouldSplitAReply(const std::string& text) {
    return text.find_first_of(";\r\n") != std::string::npos || text.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    std::optional<FormFields> fields = ParseForm(body);
    if (!fields) return 0;
    const std::set<std::string> tables{"useVantrek"};
    try {
        ScorePost post = ReadPost(*fields, tables);
        if (CouldSplitAReply(post.name) || CouldSplitAReply(post.avatar)) std::abort();
        std::string row = ListReply({{post.name, post.avatar, post.score}});
        if (std::count(row.begin(), row.end(), ';') != 2 || row.find('\n') != std::string::npos) std::abort();
    } catch (const InvalidRequest&) {
    }
    for (bool withCountry : {false, true}) {
        try {
            ListQuery query = ReadListQuery(*fields, tables, withCountry);
            if (query.limit < 1 || query.limit > kMaxListLimit) std::abort();
        } catch (const InvalidRequest&) {
        }
    }
    return 0;
}
