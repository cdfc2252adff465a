#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

#include "server/score/FormParser.h"
#include "server/score/ScoreStore.h"

namespace vantrek::score {

// A request whose fields break the contract; the message says which field and why, for the reply.
class InvalidRequest : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the list endpoints are asked for.
struct ListQuery {
    std::string table;
    std::string country;  // only the country list reads it
    int limit = 30;
};

inline constexpr int kMaxListLimit = 100;
// A best score is carried as a 64-bit whole number from the game to the lists.
inline constexpr int64_t kMaxScore = std::numeric_limits<int64_t>::max();
// More races than this between two accepted posts is not a player; the counters are refused.
inline constexpr int64_t kMaxRacesPerPost = 100'000;
inline constexpr size_t kMaxIdUserLength = 64;
inline constexpr size_t kMaxNameBytes = 100;
inline constexpr size_t kMaxPictureBytes = 1024;

// Every field of a score post checked and cleaned; throws InvalidRequest. `tables` are the score
// tables this server keeps.
ScorePost ReadPost(const FormFields& fields, const std::set<std::string>& tables);
ListQuery ReadListQuery(const FormFields& fields, const std::set<std::string>& tables, bool withCountry);

// Names and picture addresses end up inside other players' list replies, whose rows are parted by line
// feeds and fields by ";": neither may carry them. A name loses them and every other control character
// (and is "Null" when nothing is left); a picture keeps only an http(s) address, with ";" escaped.
std::string CleanName(const std::string& name);
std::string CleanPicture(const std::string& picture);

}  // namespace vantrek::score
