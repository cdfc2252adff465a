/*
 * Checks what a launch reads from the preference store into Modules and what the save functions
 * write back. Protected values are kept as a plain entry and a twin, under the same key with "mh"
 * added, that holds the text enciphered with the device's key; a launch accepts the entry if the
 * two agree and otherwise uses the default. Tests follow one pattern: fill the store or change
 * Modules, call Launch, then compare. Modules is static, so a test has to launch again to see
 * stored values rather than those it has just set.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/persistence/SaveLoadData.h"
#include "game/session/LoadDataGame.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// Adds a way to plant stored values to the shared fixture, whose clock, device and store the tests
// change to stand for another day, phone or version.
class SavedDataTest : public test::GameStateFixture {
  protected:
    // Writes a protected value as the game would on this device.
    void Store(const std::string& key, const std::string& value) {
        prefs->SetString(key, value);
        // The twin must be enciphered with the key of the current device, or the next launch takes
        // the entry for a foreign one.
        prefs->SetString(key + "mh", SaveLoadData::MaHoaVigenere(value, deviceKey));
    }
};

TEST_F(SavedDataTest, AFreshInstallStartsWithTheStarterStockAndDefaultSettings) {
    Launch();
    // With an empty store every value below is a default, so a change to a default shows up here
    // first.
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::totalScore, 100);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, (TextList{"001"}));
    EXPECT_EQ(Modules::listSkisUnlock, (TextList{"001"}));
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(Modules::reducedEffect, 0);
    EXPECT_EQ(Modules::countryEnemy, 1);
    EXPECT_EQ(Modules::curvedWorld, 1);
    EXPECT_EQ(Modules::bonusFacebook, "No");
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    // The launch takes the device's key before it reads protected values, since their twins are
    // checked with it.
    EXPECT_EQ(SaveLoadData::khoaBiMat, deviceKey);
    EXPECT_EQ(prefs->GetInt("SaveTotalUseGame"), 1);
    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_EQ(prefs->GetInt("SaveVersionCode"), 2);
    // The day is stored as day;month;year, here from the fixture's clock.
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "23;12;2026");
}

TEST_F(SavedDataTest, TheFirstLaunchWritesBothClaimDatesAndLaterLaunchesKeepThem) {
    Launch();
    // The time the fixture's clock shows at the first launch.
    const LocalDateTime boot{2026, 12, 23, 10, 0, 0};
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), boot);
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), boot);
    // The default of -1 tells a stored minute of 0 from a missing one.
    EXPECT_EQ(prefs->GetInt("GetKeyMinute", -1), 0);

    // Nearly a day later and with other minutes and seconds, so a date written anew could not pass
    // for the old one.
    SetClock(2026, 12, 24, 8, 30, 15);
    Launch();
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), boot);
    EXPECT_EQ(prefs->GetInt("SaveTotalUseGame"), 2);
}

TEST_F(SavedDataTest, AMissingClaimDateReadsAsNow) {
    // Just the year is stored. Each missing part is filled from the clock by itself, which gives
    // 2025 with the month, day and time of 2026-01-02 03:04:05.
    prefs->SetInt("GetKeyYear", 2025);
    SetClock(2026, 1, 2, 3, 4, 5);
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), (LocalDateTime{2025, 1, 2, 3, 4, 5}));
    // Saving writes every part, so the year moves to 2026 as well.
    Modules::SaveNewDateTime("GetKey");
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), (LocalDateTime{2026, 1, 2, 3, 4, 5}));
}

TEST_F(SavedDataTest, TheLaunchCountReachesPermanentStorageAtOnce) {
    LoadDataGame::CountLaunch();
    // Counting must commit by itself: an app that is killed right after starting would otherwise
    // lose the launch and the claim dates.
    EXPECT_FALSE(prefs->HasUncommittedChanges());
    // A second store over the same directory sees what reached the disk, not what the first one
    // holds in memory.
    PreferenceStore reopened(dataDir.root());
    EXPECT_EQ(reopened.GetInt("SaveTotalUseGame"), 1);
    EXPECT_EQ(reopened.GetInt("GetSkisDay"), 23);
}

TEST_F(SavedDataTest, TheLaunchCounterStopsAtAThousand) {
    // One below the limit: the first launch reaches 1000 and the second stays there.
    prefs->SetInt("SaveTotalUseGame", 999);
    Launch();
    EXPECT_EQ(prefs->GetInt("SaveTotalUseGame"), 1000);
    Launch();
    EXPECT_EQ(prefs->GetInt("SaveTotalUseGame"), 1000);
    EXPECT_EQ(Modules::totalUseGame, 1000);
    // Claim dates are written on the very first launch. This store already counts 999, so none are
    // added.
    EXPECT_FALSE(prefs->HasKey("GetSkisYear"));
}

TEST_F(SavedDataTest, TheBootStepHandsOverTheResourceHolder) {
    GameObject* resources = world.CreateObject("ListResources");
    GameObject* boot = world.CreateObject("Boot");
    // Kept inactive while the component is added, so that listResources is set before activation
    // runs the boot step. On an active object the step could run with no holder to hand over.
    boot->SetActive(false);
    boot->AddComponent<LoadDataGame>()->listResources = resources;
    boot->SetActive(true);
    EXPECT_EQ(Modules::listResources.Get(), resources);
    // The same step also counts the launch.
    EXPECT_EQ(Modules::totalUseGame, 1);
}

// One save operation: what it reads from the session, the key it writes and the text it writes.
struct SaveCase {
    // Also becomes the test's name, so it must be unique in the list and made of letters, digits
    // and underscores.
    const char* name;
    // Sets the session value that the save function will read.
    std::function<void()> change;
    void (*save)();
    // The plain entry's key; the test adds "mh" to reach the twin.
    const char* key;
    // The exact text expected in the store, which shows rounding and scaling that a round trip
    // alone could hide.
    const char* text;
    // Asked after a further launch. It may differ from the value set by `change`, because rounding
    // on saving is not undone.
    std::function<bool()> loadedBack;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the bytes of
// the struct.
void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the parameter to the existing fixture, so each save case runs with its own fresh store.
class SaveOperationTest : public SavedDataTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveOperationTest, WritesThePlainEntryAndItsTwinAndLoadsBack) {
    Launch();
    // Comes after the launch, which would overwrite the value with the stored or default one.
    GetParam().change();
    GetParam().save();
    EXPECT_EQ(prefs->GetString(GetParam().key), GetParam().text);
    EXPECT_EQ(prefs->GetString(std::string(GetParam().key) + "mh"),
              SaveLoadData::MaHoaVigenere(GetParam().text, deviceKey));
    // Reads the store again, through the check of the twin, so a wrong twin would bring back the
    // default.
    Launch();
    EXPECT_TRUE(GetParam().loadedBack());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SaveOperationTest,
    testing::Values(
        SaveCase{"Score", [] { Modules::totalScore = 1234.5f; }, Modules::SaveScore, "SaveScore", "1234",
                 [] { return Modules::totalScore == 1234; }},
        SaveCase{"ScoreRoundsHalvesToEven", [] { Modules::totalScore = 1235.5f; }, Modules::SaveScore,
                 "SaveScore", "1236", [] { return Modules::totalScore == 1236; }},
        SaveCase{"ScoreAbove2To31", [] { Modules::totalScore = 3e9f; }, Modules::SaveScore, "SaveScore",
                 "3000000000", [] { return Modules::totalScore == 3e9f; }},
        SaveCase{"Coin", [] { Modules::totalCoin = 5120; }, Modules::SaveCoin, "SaveCoin", "5120",
                 [] { return Modules::totalCoin == 5120; }},
        SaveCase{"Key", [] { Modules::totalKey = 7; }, Modules::SaveKey, "SaveKey", "7",
                 [] { return Modules::totalKey == 7; }},
        SaveCase{"Skis", [] { Modules::totalSkis = 0; }, Modules::SaveSkis, "SaveSkis", "0",
                 [] { return Modules::totalSkis == 0; }},
        SaveCase{"HeadStart", [] { Modules::totalHeadStart = 10; }, Modules::SaveHeadStart, "SaveHeadStart",
                 "10", [] { return Modules::totalHeadStart == 10; }},
        SaveCase{"ScoreBooster", [] { Modules::totalScoreBooster = 2; }, Modules::SaveScoreBooster,
                 "SaveScoreBooster", "2", [] { return Modules::totalScoreBooster == 2; }},
        SaveCase{"BodyHero", [] { Modules::codeHeroUse = "004"; }, Modules::SaveBodyHero, "SaveBodyHero",
                 "004", [] { return Modules::codeHeroUse == "004"; }},
        SaveCase{"SkisHero", [] { Modules::codeSkisUse = "010"; }, Modules::SaveSkisHero, "SaveSkisHero",
                 "010", [] { return Modules::codeSkisUse == "010"; }},
        SaveCase{"LevelRocket", [] { Modules::levelUpgradeRocket = 3; }, Modules::SaveLevelRocket,
                 "SaveLevelRocket", "3", [] { return Modules::levelUpgradeRocket == 3; }},
        SaveCase{"LevelPower", [] { Modules::levelUpgradePower = 4; }, Modules::SaveLevelPower,
                 "SaveLevelPower", "4", [] { return Modules::levelUpgradePower == 4; }},
        SaveCase{"LevelMagnet", [] { Modules::levelUpgradeMagnet = 5; }, Modules::SaveLevelMagnet,
                 "SaveLevelMagnet", "5", [] { return Modules::levelUpgradeMagnet == 5; }},
        SaveCase{"LevelXPoint", [] { Modules::levelUpgradeXPoint = 6; }, Modules::SaveLevelXPoint,
                 "SaveLevelXPoint", "6", [] { return Modules::levelUpgradeXPoint == 6; }},
        SaveCase{"LevelCable", [] { Modules::levelUpgradeCable = 7; }, Modules::SaveLevelCable,
                 "SaveLevelCable", "7", [] { return Modules::levelUpgradeCable == 7; }},
        SaveCase{"LevelSkis", [] { Modules::levelUpgradeSkis = 10; }, Modules::SaveLevelSkis, "SaveLevelSkis",
                 "10", [] { return Modules::levelUpgradeSkis == 10; }},
        SaveCase{"HeroUnlock",
                 [] {
                     // Lists are joined with semicolons in their order, so a code must not contain
                     // one.
                     Modules::listHeroUnlock = {"001", "003"};
                 },
                 Modules::SaveListHeroUnlock, "SaveHeroUnlock", "001;003",
                 [] {
                     return Modules::listHeroUnlock == TextList{"001", "003"};
                 }},
        SaveCase{"SkisUnlock",
                 [] {
                     Modules::listSkisUnlock = {"001", "002", "009"};
                 },
                 Modules::SaveListSkisUnlock, "SaveSkisUnlock", "001;002;009",
                 [] {
                     return Modules::listSkisUnlock == TextList{"001", "002", "009"};
                 }},
        SaveCase{"BonusFacebook", [] { Modules::bonusFacebook = "Yes"; }, Modules::SaveBonusFacebook,
                 "SaveBonusFacebook", "Yes", [] { return Modules::bonusFacebook == "Yes"; }},
        SaveCase{"RateGame", [] { Modules::clickRate = 1; }, Modules::SaveRateGame, "SaveRateGame", "1",
                 [] { return Modules::clickRate == 1; }},
        SaveCase{"CheckInviteFB", [] { Modules::coinMaxInvite = 4400; }, Modules::SaveCheckInviteFB,
                 "SaveCheckInviteFB", "4400", [] { return Modules::coinMaxInvite == 4400; }},
        SaveCase{"IndexTypeTerrain", [] { Modules::indexTypeTerrain = 3; }, Modules::SaveIndexTypeTerrain,
                 "SaveIndexTypeTerrain", "3", [] { return Modules::indexTypeTerrain == 3; }},
        SaveCase{"IndexRunTerrain", [] { Modules::indexRunTerrain = 12; }, Modules::SaveIndexRunTerrain,
                 "SaveIndexRunTerrain", "12", [] { return Modules::indexRunTerrain == 12; }},
        SaveCase{"NegativePointRunTerrain", [] { Modules::pointRunTerrain = -1.25f; },
                 Modules::SavePointRunTerrain, "SavePointRunTerrain", "-1250",
                 [] { return Modules::pointRunTerrain == -1.25f; }},
        SaveCase{"PointHeroTerrain", [] { Modules::pointHeroTerrain = 1.25f; }, Modules::SavePointHeroTerrain,
                 "SavePointHeroTerrain", "1250", [] { return Modules::pointHeroTerrain == 1.25f; }},
        SaveCase{"NegativePointHeroTerrain", [] { Modules::pointHeroTerrain = -0.0404f; },
                 Modules::SavePointHeroTerrain, "SavePointHeroTerrain", "-40",
                 [] { return Modules::pointHeroTerrain == -0.04f; }},
        SaveCase{"CodeRunTerrain", [] { Modules::listCodeTerrain = "A1;B2;C3"; }, Modules::SaveCodeRunTerrain,
                 "SaveCodeRunTerrain", "A1;B2;C3", [] { return Modules::listCodeTerrain == "A1;B2;C3"; }},
        SaveCase{"GameGuide", [] { Modules::gameGuide = "NO"; }, Modules::SaveGameGuide, "SaveGameGuide",
                 "NO", [] { return Modules::gameGuide == "NO"; }},
        SaveCase{"DataMissions", [] { Modules::dataMissionsUse = "1;5;0"; }, Modules::SaveDataMissions,
                 "SaveDataMissions", "1;5;0", [] { return Modules::dataMissionsUse == "1;5;0"; }},
        SaveCase{"DataChallenge", [] { Modules::dataChallengeUse = "RUN"; }, Modules::SaveDataChallenge,
                 "SaveDataChallenge", "RUN", [] { return Modules::dataChallengeUse == "RUN"; }},
        SaveCase{"DataMissionsOld", [] { Modules::dataMissionsOld = "2;3"; }, Modules::SaveDataMissionsOld,
                 "SaveDataMissionsOld", "2;3", [] { return Modules::dataMissionsOld == "2;3"; }},
        SaveCase{"DataChallengeOld", [] { Modules::dataChallengeOld = "JUMP"; },
                 Modules::SaveDataChallengeOld, "SaveDataChallengeOld", "JUMP",
                 [] { return Modules::dataChallengeOld == "JUMP"; }},
        SaveCase{"NetworkNamePlay", [] { Modules::namePlayOnline = "Kezo"; }, Modules::SaveNetworkNamePlay,
                 "NetworkNamePlay", "Kezo", [] { return Modules::namePlayOnline == "Kezo"; }},
        SaveCase{"NetworkNameRoom", [] { Modules::nameRoomOnline = "Room7"; }, Modules::SaveNetworkNameRoom,
                 "NetworkNameRoom", "Room7", [] { return Modules::nameRoomOnline == "Room7"; }},
        SaveCase{
            "BonusWinFirst",
            [] {
                // Three values share one entry in the order first, win, total; distinct numbers
                // would reveal a swap.
                Modules::bonusFirst = 1;
                Modules::bonusWin = 3;
                Modules::totalWin = 7;
            },
            Modules::SaveBonusWinFirst, "SaveBonusWinFirst", "1;3;7",
            [] { return Modules::bonusFirst == 1 && Modules::bonusWin == 3 && Modules::totalWin == 7; }}),
    [](const testing::TestParamInfo<SaveCase>& c) { return c.param.name; });

TEST_F(SavedDataTest, TheSettingsAreSavedTogetherAndTheLanguageAsItsCode) {
    Launch();
    // Saved as the language's code, not its number: index 7 is stored as "JP" and turned back into
    // 7 on loading.
    Modules::indexLanguage = 7;
    // From here on the values differ from the defaults, such as 0 against a volume of 1 and 85
    // against a sensitivity of 60, so a setting that fails to load cannot pass unnoticed.
    Modules::volumeBackground = 0;
    Modules::volumeAction = 0;
    Modules::reducedEffect = 2;
    Modules::skyEffect = 1;
    Modules::valueSensitivity = 85;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;
    Modules::SaveSettingValue();
    // One call to SaveSettingValue has to write all eight entries.
    const std::pair<const char*, const char*> expected[] = {
        {"SaveSetLanguage", "JP"},  {"SaveSetVolumeBG", "0"}, {"SaveSetVolumeAT", "0"},
        {"SaveReducedEffect", "2"}, {"SaveSkyEffect", "1"},   {"SaveSensitivity", "85"},
        {"SaveCountryEnemy", "0"},  {"SaveCurvedWorld", "0"},
    };
    for (const auto& [key, text] : expected)
        EXPECT_EQ(SaveLoadData::LoadData(key, true), text) << key;

    Launch();
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::reducedEffect, 2);
    EXPECT_EQ(Modules::valueSensitivity, 85);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
    // The sky flag is saved but not read back.
    EXPECT_EQ(Modules::skyEffect, 0);
}

TEST_F(SavedDataTest, TamperedOrForeignValuesLoadAsTheirDefaults) {
    Store("SaveCoin", "900");
    // The plain entry now says 90000 while its twin still stands for 900, so neither number is
    // used and the coins load as 0.
    prefs->SetString("SaveCoin", "90000");
    Store("SaveSkis", "40");
    // An entry without a twin counts as altered too: the 40 skis give way to the starting 5.
    prefs->DeleteKey("SaveSkismh");
    prefs->SetString("SaveKey", "9");
    // Here the twin exists and fits the text, but it was made with another key.
    prefs->SetString("SaveKeymh", SaveLoadData::MaHoaVigenere("9", "zzzzz"));
    // This entry and the next are left intact, to show that one rejected value does not spoil its
    // neighbours.
    Store("SaveGameGuide", "NO");
    Store("SaveHeadStart", "1");
    Launch();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Modules::totalHeadStart, 1);

    // The same store on a device with another identifier.
    device->SetUniqueIdentifier("ffff0000");
    // The identifier decides the key, so twins made on the former device no longer match and the
    // two values that loaded a moment ago fall back to their defaults.
    Launch();
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::totalHeadStart, 3);
}

TEST_F(SavedDataTest, TheBestScoreLoadsWholeFromEverySavedFormAndNeverBelowZero) {
    // 2147483648 is 2 to the power of 31, one more than an int can hold, and a float represents it
    // exactly. A negative or unreadable best gives way to the starting 100.
    const std::pair<const char*, float> cases[] = {
        {"4321", 4321},                 // an int, as every version wrote it
        {"2147483648", 2147483648.0f},  // beyond an int
        {"-2147483648", 100},           // a best wrapped below zero by an older version
        {"12x", 100},                   // no number
    };
    for (const auto& [text, best] : cases) {
        Store("SaveScore", text);
        // Put back for each case, so the best loaded by the case before cannot be mistaken for
        // this one's result.
        Modules::totalScore = 100;
        Launch();
        EXPECT_EQ(Modules::totalScore, best) << text;
    }
}

TEST_F(SavedDataTest, AVersionChangeForgetsTheTrackPositionButNotTheGroundHeight) {
    Launch();
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 9;
    Modules::pointRunTerrain = 31.5f;
    Modules::pointHeroTerrain = -2.5f;
    Modules::listCodeTerrain = "A1;A2";
    // Each value has a save function of its own, so all five must run before the next launch.
    for (auto save :
         {Modules::SaveIndexTypeTerrain, Modules::SaveIndexRunTerrain, Modules::SavePointRunTerrain,
          Modules::SavePointHeroTerrain, Modules::SaveCodeRunTerrain})
        save();

    // The version is unchanged here, so the position survives; this is the counterpart to the
    // reset below.
    Launch();
    EXPECT_EQ(Modules::indexRunTerrain, 9);
    EXPECT_EQ(Modules::listCodeTerrain, "A1;A2");

    // Makes the store look as if another version had written it last.
    prefs->SetInt("SaveVersionCode", 1);
    Launch();
    EXPECT_EQ(prefs->GetInt("SaveVersionCode"), 2);
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    // The twin has to go along with the plain entry.
    EXPECT_FALSE(prefs->HasKey("SaveCodeRunTerrainmh"));
    // The hero's height is left out of the reset and keeps its saved -2.5.
    EXPECT_EQ(Modules::pointHeroTerrain, -2.5f);
}

TEST_F(SavedDataTest, ANewCalendarDaySetsTheDailyFlagsAndRestoresTheInviteAllowance) {
    Launch();
    // Below the full 5000, so the launches below show whether the allowance is kept or restored.
    Modules::coinMaxInvite = 600;
    Modules::SaveCheckInviteFB();

    // The last second of the same day: hours passing do not make a new day.
    SetClock(2026, 12, 23, 23, 59, 59);
    Launch();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 600);

    // The same day and month a year later. A comparison that left out the year would take it for
    // the same day.
    SetClock(2027, 12, 23, 0, 0, 1);
    Launch();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // The restored allowance is written back at once, together with the new date, so another
    // launch that day starts from it.
    EXPECT_EQ(SaveLoadData::LoadData("SaveCheckInviteFB", true), "5000");
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "23;12;2027");
}

TEST_F(SavedDataTest, UnlockListsKeepTheirOrderAndEmptyPieces) {
    Store("SaveHeroUnlock", "001;003");
    // The two semicolons in a row enclose an empty piece, which stays as an element of its own;
    // dropping it would move "004" to another position.
    Store("SaveSkisUnlock", "001;;004");
    Launch();
    EXPECT_EQ(Modules::listHeroUnlock, (TextList{"001", "003"}));
    EXPECT_EQ(Modules::listSkisUnlock, (TextList{"001", "", "004"}));
}

TEST_F(SavedDataTest, OnlineNamesAreGeneratedWhenMissingOrRejectedAndNotSaved) {
    // Written with a matching twin, as Store would do, yet the launch does not take this name and
    // generates one.
    prefs->SetString("NetworkNamePlay", "Big Max");
    prefs->SetString("NetworkNamePlaymh", SaveLoadData::MaHoaVigenere("Big Max", deviceKey));
    Store("NetworkNameRoom", "Lobby");
    Launch();
    ASSERT_TRUE(Modules::namePlayOnline.starts_with("Play"));
    // Skips the four letters of "Play". The rest must be a number from 0 to 999; std::stoi throws
    // if no digits follow, which fails the test too.
    const int number = std::stoi(Modules::namePlayOnline.substr(4));
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 1000);
    // The room name is judged separately and stays as saved.
    EXPECT_EQ(Modules::nameRoomOnline, "Lobby");
    // The generated name lives in the session alone; the stored entry is left as it was.
    EXPECT_EQ(prefs->GetString("NetworkNamePlay"), "Big Max");
}

}  // namespace
}  // namespace vantrek
