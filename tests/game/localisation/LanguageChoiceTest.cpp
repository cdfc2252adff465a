/*
 * Checks which language the game starts in, given the device's language and what earlier launches
 * saved. While autoCheckLang is 1 a launch may take the device's language. Taking one saves its
 * code and sets the flag to 0, after which the saved choice counts. Each test launches one or more
 * times over the same saved data, so the order of the launches is part of what it checks.
 */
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
    // The device language must be set before the launch, because that is when it is read.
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
    // English on the device settles nothing: index 0 is a fallback here, and the question stays
    // open.
    EXPECT_EQ(Modules::autoCheckLang, 1);

    // A saved index of 3 with the check still open. The English device does not replace it, so
    // German remains.
    Modules::indexLanguage = 3;
    Modules::SaveSettingValue();
    LaunchSpeaking("en_US.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 3);
}

TEST_F(LanguageChoiceTest, AnUnsupportedDeviceLanguageKeepsBeingAskedOnLaterLaunches) {
    LaunchSpeaking("it_IT.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1);
    // Nothing is written for the check, so the next launch asks the device again and can take
    // Japanese, index 7.
    EXPECT_EQ(SaveLoadData::LoadData("SaveCheckLanguage", true), "");

    LaunchSpeaking("ja_JP.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(Modules::autoCheckLang, 0);
}

TEST_F(LanguageChoiceTest, ALaunchThatTakesANewDeviceLanguageKeepsEverySetting) {
    // An unsupported language keeps the check open, so the later French launch takes the device
    // language and saves while the settings are already stored.
    LaunchSpeaking("it_IT.UTF-8");
    Modules::volumeBackground = 0;
    Modules::volumeAction = 0;
    Modules::reducedEffect = 1;
    Modules::valueSensitivity = 20;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;
    Modules::SaveSettingValue();

    LaunchSpeaking("fr_FR.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 2);
    // The first round looks at the launch that took French. The launch at the end of that round
    // reloads everything from storage, and the second round looks at the result.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch == 0 ? "the launch that takes French" : "the launch after it");
        EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "FR");
        EXPECT_EQ(Modules::volumeBackground, 0);
        EXPECT_EQ(Modules::volumeAction, 0);
        EXPECT_EQ(Modules::reducedEffect, 1);
        EXPECT_EQ(Modules::valueSensitivity, 20);
        EXPECT_EQ(Modules::countryEnemy, 0);
        EXPECT_EQ(Modules::curvedWorld, 0);
        LaunchSpeaking("it_IT.UTF-8");
    }
}

TEST_F(LanguageChoiceTest, ALanguageSwitchedOffIsNotTakenFromTheDevice) {
    AllLanguages::listSupport[1] = false;
    LaunchSpeaking("ru_RU.UTF-8");
    // The list is static and shared with other tests, so it is restored right after the launch,
    // before any check can fail.
    AllLanguages::listSupport[1] = true;
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1);
}

TEST_F(LanguageChoiceTest, ASavedUnknownCodeGivesEnglish) {
    // The first launch prepares the saved data, so that the unknown code overwrites it afterwards.
    Launch();
    SaveLoadData::SaveData("SaveSetLanguage", "XX", true);
    // An English device does not supply a choice of its own, so the saved code is really the one
    // that gets looked up.
    LaunchSpeaking("en_US.UTF-8");
    EXPECT_EQ(Modules::indexLanguage, 0);
}

TEST_F(LanguageChoiceTest, AMissingDisplayNameBecomesNoNameInTheChosenLanguage) {
    LaunchSpeaking("de_DE.UTF-8");
    EXPECT_EQ(Modules::fbName, AllLanguages::topNoName[3]);

    Modules::fbName = "Max";
    // Loading again must fill in a missing name only and leave an existing one alone.
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::fbName, "Max");
}

}  // namespace
}  // namespace vantrek
