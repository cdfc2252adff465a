#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/localisation/AllLanguages.h"
#include "game/persistence/SaveLoadData.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

class LanguageChoiceTest : public test::GameStateFixture {
  protected:
    void LaunchSpeaking(const char* locale) {
        device->SetSystemLanguage(locale);
        Launch();
    }
};

TEST_F(LanguageChoiceTest, ASupportedDeviceLanguageIsTakenOnceAndSavedAsItsCode) {
    LaunchSpeaking("ru_RU.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 1);
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "RU");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage", true), "0");

    // From now on the saved choice counts, whatever the device says.
    LaunchSpeaking("fr_FR.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 1);
}

TEST_F(LanguageChoiceTest, EnglishHasNoLanguageCodeOfItsOwnAndFallsToTheSavedOne) {
    LaunchSpeaking("en_GB.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1);

    Modules::indexLanguage = 3;
    Modules::SaveSettingValue();
    LaunchSpeaking("en_US.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 3);
}

TEST_F(LanguageChoiceTest, AnUnsupportedDeviceLanguageKeepsBeingAskedOnLaterLaunches) {
    LaunchSpeaking("it_IT.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage", true), "");

    LaunchSpeaking("ja_JP.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(Modules::autoCheckLang, 0);
}

TEST_F(LanguageChoiceTest, ALanguageSwitchedOffIsNotTakenFromTheDevice) {
    AllLanguages::listSupport[1] = false;
    LaunchSpeaking("ru_RU.UTF-8");
    AllLanguages::listSupport[1] = true;
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1);
}

TEST_F(LanguageChoiceTest, ASavedUnknownCodeGivesEnglish) {
    Launch();
    SaveLoadData::SaveData("SaveSetLanguage", "XX", true);
    LaunchSpeaking("en_US.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 0);
}

TEST_F(LanguageChoiceTest, AMissingDisplayNameBecomesNoNameInTheChosenLanguage) {
    LaunchSpeaking("de_DE.UTF-8");
    EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[3]);

    Modules::fbName = "Max";
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::fbName, "Max");
}

}  // namespace
}  // namespace vantrek
