#pragma once

#include <string>
#include <vector>

#include "server/score/ScoreStore.h"

namespace vantrek::score {

// A list reply: "name;picture;value" rows parted by line feeds, best first; "null" when there are none.
std::string ListReply(const std::vector<ListRow>& rows);

}  // namespace vantrek::score
