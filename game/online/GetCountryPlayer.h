#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace vantrek {

// The player's country as a two-letter code, saved under "CodeCountry" (scrambled) for the score
// server's country lists. When its object starts it guesses the code from the device's language if none
// is saved yet; then, when the player allows location access, it asks the reverse-geocoding service
// (the geocodingBase setting) which country the device's position lies in and saves that instead.
// The rest of the game reads the code from the preference store.
//
// JSON: {"type": "GetCountryPlayer", "nameVarCodeCountry": "CodeCountry"}
class GetCountryPlayer : public Component {
    VANTREK_COMPONENT(GetCountryPlayer)
    static void Reflect(ClassBuilder<GetCountryPlayer>& t);

  public:
    // System-language name → code. Some codes are not the language's ISO country; they stay as they
    // are, since saved countries and the server's lists already use them.
    static const std::map<std::string, std::string> COUTRY_CODES;
    // Waits of one second for the location service to find its fix before the lookup gives up.
    static constexpr int maxWaits = 20;

    std::string nameVarCodeCountry = "CodeCountry";

    // The code of the language, or the code of "Unknown" ("Null") for a language not in the table.
    static std::string ToCountryCode(const std::string& language);
    // The country's short name in a reverse-geocoding reply, or nothing when the reply is not "OK", has
    // no country component, or names it with anything but two capital letters.
    static std::optional<std::string> CountryOfReply(const std::string& xml);

    void Start() override;
    Routine getGeographicalCoordinatesCoroutine();
};

}  // namespace vantrek
