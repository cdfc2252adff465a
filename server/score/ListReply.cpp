/*
 * Joins rows into one text; even a row with empty strings yields ";;0", so `out` being empty marks
 * the first.
 */
#include "server/score/ListReply.h"

namespace vantrek::score {

std::string ListReply(const std::vector<ListRow>& rows) {
    if (rows.empty()) return "null";
    std::string out;
    for (const ListRow& row : rows) {
        if (!out.empty()) out += '\n';
        out += row.name + ';' + row.avatar + ';' + std::to_string(row.value);
    }
    return out;
}

}  // namespace vantrek::score
