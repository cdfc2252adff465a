/*
 * Checks how a locale name becomes a language name, and which environment variable supplies the
 * locale. The first test runs a table of names straight through the mapping and touches no
 * environment. The second changes variables of the whole process, so a guard object first saves
 * and clears them and restores them when the test ends.
 */
#include "engine/device/LocaleLanguage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <optional>

namespace vantrek {
namespace {

TEST(LocaleLanguageTest, MapsLocalesToTheNamesOfTheCountryTable) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The rows cover upper case, hyphens for underscores, and encodings and modifiers that must be
    // ignored. Chinese is split by territory or script, so zh_HK is traditional, zh_SG simplified
    // and a bare zh neither. The older codes iw and in give the same languages as he and id.
    const Case cases[] = {
        {"ru_RU.UTF-8", "Russian"},
        {"ru", "Russian"},
        {"RU", "Russian"},
        {"en_US.UTF-8", "English"},
        {"en", "English"},
        {"en_GB.ISO-8859-1@euro", "English"},
        {"fr_CA", "French"},
        {"de_AT.utf8", "German"},
        {"es-MX", "Spanish"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"ar_EG.UTF-8", "Arabic"},
        {"ja_JP.UTF-8", "Japanese"},
        {"ko_KR.UTF-8", "Korean"},
        {"vi_VN", "Vietnamese"},
        {"zh_CN.UTF-8", "Chinese (simplified)"},
        {"zh_SG", "Chinese (simplified)"},
        {"zh-Hans-CN", "Chinese (simplified)"},
        {"zh_TW.UTF-8", "Chinese (traditional)"},
        {"zh_HK", "Chinese (traditional)"},
        {"zh-Hant", "Chinese (traditional)"},
        {"zh", "Chinese"},
        {"el_GR.UTF-8", "Greek"},
        {"cs_CZ", "Czech"},
        {"bg_BG", "Bulgarian"},
        {"fo_FO", "Faroese"},
        {"eu_ES", "Basque"},
        {"he_IL", "Hebrew"},
        {"iw_IL", "Hebrew"},
        {"id_ID", "Indonesian"},
        {"in_ID", "Indonesian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"nn_NO", "Norwegian"},
        {"sr_RS@latin", "Serbo-Croatian"},
        {"hr_HR", "Serbo-Croatian"},
        {"uk_UA.UTF-8", "Ukrainian"},
        {"sv_SE", "Swedish"},
        {"C", "Unknown"},
        {"POSIX", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"", "Unknown"},
        {"hi_IN", "Unknown"},
        {"xx", "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleLanguage::FromLocale(c.locale), c.language) << c.locale;
}

// Sets the locale variables of this process for one test and puts the old ones back afterwards.
class LocaleEnvironment {
  public:
    // Only these variables are saved and restored. A test that sets another one must add it here,
    // or the value leaks into later tests.
    static constexpr const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleEnvironment() {
        for (const char* name : names) {
            const char* value = getenv(name);
            // Keeps an unset variable apart from one set to nothing, so that the destructor can
            // bring back either state.
            saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

  private:
    std::map<std::string, std::optional<std::string>> saved;
};

TEST(LocaleLanguageTest, ReadsTheVariablesInGettextsOrder) {
    LocaleEnvironment environment;
    EXPECT_EQ(LocaleLanguage::FromEnvironment(), "Unknown");
    // Variables set earlier stay set from here on, so each new answer proves that the newest
    // variable outranks them: LANG, then LC_MESSAGES, LC_ALL and LANGUAGE.
    environment.Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(LocaleLanguage::FromEnvironment(), "German");
    environment.Set("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(LocaleLanguage::FromEnvironment(), "French");
    environment.Set("LC_ALL", "it_IT.UTF-8");
    EXPECT_EQ(LocaleLanguage::FromEnvironment(), "Italian");
    // LANGUAGE may list several languages split by colons; the first, ru, decides.
    environment.Set("LANGUAGE", "ru:en_GB:en");
    EXPECT_EQ(LocaleLanguage::FromEnvironment(), "Russian");
    environment.Set("LANGUAGE", "");
    EXPECT_EQ(LocaleLanguage::FromEnvironment(), "Italian");
}

}  // namespace
}  // namespace vantrek
