/*
 * Pins the table that turns a system language name into the game's country code, including its
 * unusual rows and the answer for names it does not know.
 */
#include <gtest/gtest.h>

#include "game/online/GetCountryPlayer.h"

namespace vantrek {
namespace {

TEST(CountryCodeTest, MapsSystemLanguagesToTheGamesCodes) {
    // The size guards the rows that are not tried one by one below.
    EXPECT_EQ(GetCountryPlayer::COUTRY_CODES.size(), 43u);
    const std::pair<const char*, const char*> cases[] = {
        {"Russian", "RU"},
        {"English", "US"},
        {"French", "FR"},
        {"Japanese", "JP"},
        {"Arabic", "SA"},
        {"Catalan", "ES"},
        {"Vietnamese", "VN"},
        {"Chinese (traditional)", "CN"},
        // Rows that are not the language's ISO country code are kept as the saved data uses them.
        {"Bulgarian", "BJ"},
        {"Czech", "HK"},
        {"Faroese", "FU"},
        {"Greek", "JR"},
        {"Serbo-Croatian", "SP"},
        {"Basque", "US"},
    };
    for (const auto& [language, code] : cases)
        EXPECT_EQ(GetCountryPlayer::ToCountryCode(language), code) << language;
}

TEST(CountryCodeTest, AnUnlistedLanguageGivesTheUnknownCode) {
    // The answer is the text "Null", not an empty string or a null pointer.
    EXPECT_EQ(GetCountryPlayer::ToCountryCode("Unknown"), "Null");
    EXPECT_EQ(GetCountryPlayer::ToCountryCode("Klingon"), "Null");
    // Names are compared with their case, so the lower-case form is not found.
    EXPECT_EQ(GetCountryPlayer::ToCountryCode("russian"), "Null");
}

}  // namespace
}  // namespace vantrek
