#include "tests/server/score/ScoreBackends.h"

namespace vantrek::test {

std::vector<std::string> ScoreBackends() {
    return {"sqlite"};
}

std::string BackendName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

std::string FreshScoreDatabase(const std::string&, const std::filesystem::path& folder) {
    return (folder / "scores.sqlite").string();
}

}  // namespace vantrek::test
