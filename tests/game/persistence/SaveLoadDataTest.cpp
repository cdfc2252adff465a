/*
 * Checks how a protected value is stored twice, as plain text under its key and scrambled under
 * the key plus "mh", and when it is accepted again. The scrambling tests cover the alphabet, the
 * shifts drawn from a secret key and the way back. The storing tests save a value, alter an entry
 * or the key, and read it: a protected read gives the text only if both entries agree, otherwise
 * an empty one.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Settings.h"
#include "game/persistence/SaveLoadData.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

class SaveLoadDataTest : public test::GameStateFixture {
  protected:
    // Set by hand because these tests run no launch; with an empty key, the first save would fall
    // back to the initial key from the settings.
    SaveLoadDataTest() { SaveLoadData::khoaBiMat = deviceKey; }
};

TEST_F(SaveLoadDataTest, AlphabetHoldsDigitsLettersAndFiveMarksEachOnce) {
    std::set<std::string> symbols(SaveLoadData::banKyTu.begin(), SaveLoadData::banKyTu.end());
    EXPECT_EQ(SaveLoadData::banKyTu.size(), 67u);
    // The set drops duplicates, so 67 in both counts means that no symbol occurs twice: 10 digits,
    // 52 letters and 5 marks.
    EXPECT_EQ(symbols.size(), 67u);
    for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ;-.,/"))
        EXPECT_TRUE(symbols.contains(std::string(1, c))) << c;
}

// Stored values depend on the alphabet order and the initial key: these pin both, so that a change
// that would make every player's saved data unreadable fails here first.
TEST_F(SaveLoadDataTest, ScramblingMatchesTheFormatPlayersHaveStored) {
    EXPECT_EQ(Settings::GetString("prefsInitialKey"), "q7Rm2K");
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("120", "q7Rm2K"), "o4n");
    // Seven symbols meet a key of five, so the key has to start over for the last two.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("001;003", "a1b2c"), "tK0JQt5");
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("-1250", "a1b2c"), "dOIFQ");
}

TEST_F(SaveLoadDataTest, ShiftSequenceStretchesTheKeyAndSkipsItsForeignSymbols) {
    // The key is first stretched to the eight symbols of the text, "a b!ca b". The spaces and the
    // "!" are then skipped, a, b, c, a, b give 61, 38, 63, 61, 38, and the three places left over
    // stay 0.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("1;1;2000", "a b!c"),
              (std::vector<int>{61, 38, 63, 61, 38, 0, 0, 0}));
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("12", "a1b2c"), (std::vector<int>{61, 56}));
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("", "a1b2c"), std::vector<int>{});
}

TEST_F(SaveLoadDataTest, UnscramblingGivesBackEverySymbolOfTheAlphabet) {
    const std::string all = "Gf;-oW5uZnBDmYpqK3,9/tCQIsA0ekHL6UTPrgbMSiENyOxv4RVjX2lJ1whFza7cd8.";
    for (const std::string key : {"a1b2c", "q7Rm2K", "zz"})
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(SaveLoadData::MaHoaVigenere(all, key), key), all) << key;
    // The space and the colon are outside the alphabet and are dropped, which leaves three of five
    // symbols.
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("a b:c", "a1b2c").size(), 3u);
}

TEST_F(SaveLoadDataTest, AProtectedValueReadsBackOnTheSameDevice) {
    SaveLoadData::SaveData("SaveCoin", "120", true);
    EXPECT_EQ(prefs->GetString("SaveCoin"), "120");
    EXPECT_EQ(prefs->GetString("SaveCoinmh"), SaveLoadData::MaHoaVigenere("120", deviceKey));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "120");
}

struct TamperCase {
    const char* name;
    std::function<void(PreferenceStore&)> tamper;
};

// GoogleTest finds this function through the namespace of its argument and prints the name instead
// of the raw bytes of the struct.
void PrintTo(const TamperCase& c, std::ostream* out) {
    *out << c.name;
}

class TamperTest : public SaveLoadDataTest, public testing::WithParamInterface<TamperCase> {};

TEST_P(TamperTest, ReadsAsAbsent) {
    // A valid pair is written first, so the alteration alone can cause the rejection.
    SaveLoadData::SaveData("SaveCoin", "120", true);
    GetParam().tamper(*prefs);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
}

INSTANTIATE_TEST_SUITE_P(
    Tampering, TamperTest,
    testing::Values(TamperCase{"HandEditedPlainEntry",
                               [](PreferenceStore& p) { p.SetString("SaveCoin", "999"); }},
                    TamperCase{"MissingTwin", [](PreferenceStore& p) { p.DeleteKey("SaveCoinmh"); }},
                    TamperCase{"MissingPlainEntry", [](PreferenceStore& p) { p.DeleteKey("SaveCoin"); }},
                    TamperCase{"TwinFromAnotherDevice",
                               [](PreferenceStore& p) {
                                   p.SetString("SaveCoinmh", SaveLoadData::MaHoaVigenere("120", "zz9yy"));
                               }}),
    [](const testing::TestParamInfo<TamperCase>& c) { return c.param.name; });

TEST_F(SaveLoadDataTest, AValueWithASymbolOutsideTheAlphabetReadsAsAbsent) {
    // The twin loses the space and unscrambles to "Play7", which does not equal the plain "Play
    // 7".
    SaveLoadData::SaveData("NetworkNamePlay", "Play 7", true);
    EXPECT_EQ(prefs->GetString("NetworkNamePlay"), "Play 7");
    EXPECT_EQ(SaveLoadData::LoadData("NetworkNamePlay", true), "");
    SaveLoadData::SaveData("SaveOldDay", "23:12", true);
    EXPECT_EQ(SaveLoadData::LoadData("SaveOldDay", true), "");
}

TEST_F(SaveLoadDataTest, TheEmptyValueReadsAsAbsentAndUnprotectedReadsSkipTheCheck) {
    // A caller cannot tell a stored empty text from a missing entry.
    SaveLoadData::SaveData("SaveDataMissions", "", true);
    EXPECT_EQ(SaveLoadData::LoadData("SaveDataMissions", true), "");
    prefs->SetString("SaveCoin", "77");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "77");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
}

TEST_F(SaveLoadDataTest, DeleteVarRemovesBothEntries) {
    SaveLoadData::SaveData("SaveKey", "4", true);
    SaveLoadData::DeleteVar("SaveKey");
    EXPECT_FALSE(prefs->HasKey("SaveKey"));
    EXPECT_FALSE(prefs->HasKey("SaveKeymh"));
}

TEST_F(SaveLoadDataTest, BeforeTheDeviceKeyIsSetTheInitialKeyFromTheSettingsScrambles) {
    // With no key set, the save itself takes the initial key and keeps it in khoaBiMat.
    SaveLoadData::khoaBiMat.clear();
    SaveLoadData::SaveData("SaveCoin", "120", true);
    EXPECT_EQ(SaveLoadData::khoaBiMat, "q7Rm2K");
    EXPECT_EQ(prefs->GetString("SaveCoinmh"), "o4n");
}

}  // namespace
}  // namespace vantrek
