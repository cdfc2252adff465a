/*
 * Checks that a save from an older game still loads and that saving it again gives the same texts.
 * The table kOldSave goes into the preference store, each value as plain text with its twin beside
 * it, and Launch then reads the store into the static fields of Modules. One test compares those
 * fields with what the table holds; the next goes the other way, from the fields through
 * SavedValues::Write back to the store. The store has to be filled before Launch, because the
 * fields are compared right after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/persistence/SaveLoadData.h"
#include "game/persistence/SavedValues.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// One protected entry as the game wrote it on the fixture's device: the plain text and its twin.
struct StoredEntry {
    const char* key;
    const char* plain;
    const char* twin;
};

// A save written by the game before its saved values were kept in one table, entry for entry, with
// every value away from its default. The twins pin the scrambling: an installed game has them on disk.
constexpr StoredEntry kOldSave[] = {
    {"SaveScore", "48210", "ElIEQ"},
    {"SaveCoin", "5120", "GOIY"},
    {"SaveKey", "7", "1"},
    {"SaveSkis", "12", "VE"},
    {"SaveHeadStart", "1", "V"},
    {"SaveScoreBooster", "2", "v"},
    {"SaveBodyHero", "004", "tK9"},
    {"SaveSkisHero", "003", "tKJ"},
    {"SaveLevelRocket", "3", "D"},
    {"SaveLevelPower", "4", "E"},
    {"SaveLevelMagnet", "5", "G"},
    {"SaveLevelXPoint", "6", "A"},
    {"SaveLevelCable", "7", "1"},
    {"SaveLevelSkis", "10", "VK"},
    {"SaveHeroUnlock", "001;004", "tK0JQtg"},
    {"SaveSkisUnlock", "001;002;003", "tK0JQtESYQD"},
    {"SaveBonusFacebook", "Yes", "u3c"},
    {"SaveWinNow", "2", "v"},
    {"SaveLoseNow", "1", "V"},
    {"SaveFailNow", "3", "D"},
    {"SaveCheckLanguage", "0", "t"},
    {"SaveSetLanguage", "JP", "RI"},
    {"SaveSetVolumeBG", "0", "t"},
    {"SaveSetVolumeAT", "0", "t"},
    {"SaveReducedEffect", "2", "v"},
    {"SaveSkyEffect", "1", "V"},
    {"SaveSensitivity", "85", "F7"},
    {"SaveCountryEnemy", "0", "t"},
    {"SaveCurvedWorld", "0", "t"},
    {"SaveRateGame", "1", "V"},
    {"SaveCheckInviteFB", "4400", "Eg8Y"},
    {"SaveIndexTypeTerrain", "2", "v"},
    {"SaveIndexRunTerrain", "9", "Y"},
    {"SavePointRunTerrain", "31500", "DOyYQ"},
    {"SavePointHeroTerrain", "-1250", "dOIFQ"},
    {"SaveCodeRunTerrain", "A1;A2", "/OSmR"},
    {"SaveGameGuide", "NO", "gT"},
    {"SaveOldDay", "23;12;2026", "v5SERcE8Me"},
    {"SaveDataMissions", "1;5;0", "VhyJQ"},
    {"SaveDataChallenge", "RUN", "NCp"},
    {"SaveDataMissionsOld", "2;3", "vhJ"},
    {"SaveDataChallengeOld", "JUMP", "RCBt"},
    {"NetworkNamePlay", "Kezo", "B3Lw"},
    {"NetworkNameRoom", "Room7", "NzE8h"},
    {"SaveBonusWinFirst", "1;3;7", "VhJJh"},
};

class SavedValuesTest : public test::GameStateFixture {
  protected:
    // Writes to the store directly and not through SavedValues, so what the loader meets comes
    // from the table and not from the code being tested.
    void StoreOldSave() {
        for (const StoredEntry& entry : kOldSave) {
            prefs->SetString(entry.key, entry.plain);
            // The twin has its own key, the plain one with "mh" at the end: SaveCoin holds "5120"
            // and SaveCoinmh holds "GOIY".
            prefs->SetString(std::string(entry.key) + "mh", entry.twin);
        }
        // Stored as an integer without a twin, and not part of kOldSave.
        prefs->SetInt("SaveVersionCode", 2);
    }
};

// The expected values are written out by hand. If loading and writing made opposite mistakes, the
// round trip in the next test would still match, but this one would fail.
TEST_F(SavedValuesTest, AnOldSaveLoadsTheSameValues) {
    StoreOldSave();
    Launch();
    EXPECT_EQ(Modules::totalScore, 48210);
    EXPECT_EQ(Modules::totalCoin, 5120);
    EXPECT_EQ(Modules::totalKey, 7);
    EXPECT_EQ(Modules::totalSkis, 12);
    EXPECT_EQ(Modules::totalHeadStart, 1);
    EXPECT_EQ(Modules::totalScoreBooster, 2);
    EXPECT_EQ(Modules::codeHeroUse, "004");
    EXPECT_EQ(Modules::codeSkisUse, "003");
    EXPECT_EQ(Modules::levelUpgradeRocket, 3);
    EXPECT_EQ(Modules::levelUpgradePower, 4);
    EXPECT_EQ(Modules::levelUpgradeMagnet, 5);
    EXPECT_EQ(Modules::levelUpgradeXPoint, 6);
    EXPECT_EQ(Modules::levelUpgradeCable, 7);
    EXPECT_EQ(Modules::levelUpgradeSkis, 10);
    // List values are one text split at the semicolons: "001;004" becomes two codes.
    EXPECT_EQ(Modules::listHeroUnlock, (TextList{"001", "004"}));
    EXPECT_EQ(Modules::listSkisUnlock, (TextList{"001", "002", "003"}));
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(Modules::winNow, 2);
    EXPECT_EQ(Modules::loseNow, 1);
    EXPECT_EQ(Modules::failNow, 3);
    EXPECT_EQ(Modules::autoCheckLang, 0);
    // The language is saved as a code and held as an index: "JP" loads as 7.
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::reducedEffect, 2);
    EXPECT_EQ(Modules::skyEffect, 0);  // saved, never read back
    EXPECT_EQ(Modules::valueSensitivity, 85);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
    EXPECT_EQ(Modules::clickRate, 1);
    EXPECT_EQ(Modules::coinMaxInvite, 4400);
    EXPECT_EQ(Modules::indexTypeTerrain, 2);
    EXPECT_EQ(Modules::indexRunTerrain, 9);
    // Terrain points are saved as whole thousandths, so "31500" loads as 31.5 and "-1250" as
    // -1.25. Both are exact in a float, which is why plain equality works here.
    EXPECT_EQ(Modules::pointRunTerrain, 31.5f);
    EXPECT_EQ(Modules::pointHeroTerrain, -1.25f);
    // Unlike the unlock lists, this text is kept whole, semicolon included.
    EXPECT_EQ(Modules::listCodeTerrain, "A1;A2");
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_EQ(Modules::dataMissionsUse, "1;5;0");
    EXPECT_EQ(Modules::dataChallengeUse, "RUN");
    EXPECT_EQ(Modules::dataMissionsOld, "2;3");
    EXPECT_EQ(Modules::dataChallengeOld, "JUMP");
    EXPECT_EQ(Modules::namePlayOnline, "Kezo");
    EXPECT_EQ(Modules::nameRoomOnline, "Room7");
    // The three bonus fields share the single entry SaveBonusWinFirst: "1;3;7" is split in the
    // order first, win, total.
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 3);
    EXPECT_EQ(Modules::totalWin, 7);
}

// What the loader read, written again by the table, is the old save byte for byte; and the old save
// holds every value of the table, so a new value needs its entry there.
TEST_F(SavedValuesTest, SavingWhatWasLoadedWritesTheOldSaveAgain) {
    StoreOldSave();
    Launch();
    // Keyed by std::string so that the lookup compares the characters of a key and not the address
    // of its literal.
    std::map<std::string, StoredEntry> old;
    for (const StoredEntry& entry : kOldSave)
        old.emplace(entry.key, entry);
    for (const SavedValue& value : SavedValues::All()) {
        // An assertion and not an expectation: it ends the test here, before old.at below could
        // throw for a key the table lacks.
        ASSERT_TRUE(old.contains(value.key)) << value.key;
        // For a value without a fallback only the presence of its key is checked; it is not
        // written back.
        if (!value.fallback) continue;
        // StoreOldSave left the expected texts under both keys. Without deleting them first, a
        // Write that did nothing would pass.
        prefs->DeleteKey(value.key);
        prefs->DeleteKey(std::string(value.key) + "mh");
        SavedValues::Write(value);
        EXPECT_EQ(prefs->GetString(value.key), old.at(value.key).plain) << value.key;
        EXPECT_EQ(prefs->GetString(std::string(value.key) + "mh"), old.at(value.key).twin) << value.key;
    }
}

TEST_F(SavedValuesTest, EveryKeyIsSavedOnce) {
    std::set<std::string> keys;
    // The second member of insert's result is false when the key is already in the set, so a
    // repeated key fails and is named. Two values under one key would overwrite each other's text.
    for (const SavedValue& value : SavedValues::All())
        EXPECT_TRUE(keys.insert(value.key).second) << value.key;
}

}  // namespace
}  // namespace vantrek
