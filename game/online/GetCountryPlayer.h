#pragma once

#include <map>
#include <string>

namespace vantrek {

// The player's country as a two-letter code. For now only the table from the device's system language
// to a code, which the interface language choice at load shares.
class GetCountryPlayer {
  public:
    // System-language name → code. Some codes are not the language's ISO country; they stay as they
    // are, since saved countries and the server's lists already use them.
    static const std::map<std::string, std::string> COUTRY_CODES;

    // The code of the language, or the code of "Unknown" ("Null") for a language not in the table.
    static std::string ToCountryCode(const std::string& language);
};

}  // namespace vantrek
