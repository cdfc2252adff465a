/*
 * Checks the everyday contract of the preference store: typed values, defaults, deletion, and the
 * moment at which changes reach the file. Changes gather in the store that made them until a
 * commit, a save or its destruction. The tests therefore open a second store on the same directory
 * to see what is really on file.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

class PreferenceStoreTest : public ::testing::Test {
  protected:
    test::TempDirectory directory;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopening) {
    {
        PreferenceStore store(directory.path());
        store.SetString("SaveCoin", "120");
        store.SetString("SaveCoinmh", "x7Q");
        store.SetInt("SaveTotalUseGame", 1000);
        store.SetInt("SavePoint", -1250);
        store.SetString("Gone", "soon");
        store.Commit();
        // Gone is already in the file here, so the deletion has to be written as well; dropping a
        // pending change would not be enough.
        store.DeleteKey("Gone");
        store.SetString("SaveCoin", "150");
        store.Save();
    }
    PreferenceStore reopened(directory.path());
    EXPECT_EQ(reopened.GetString("SaveCoin"), "150");
    EXPECT_EQ(reopened.GetString("SaveCoinmh"), "x7Q");
    EXPECT_EQ(reopened.GetInt("SaveTotalUseGame"), 1000);
    EXPECT_EQ(reopened.GetInt("SavePoint"), -1250);
    EXPECT_FALSE(reopened.HasKey("Gone"));
}

TEST_F(PreferenceStoreTest, TextAndIntegersStayApart) {
    PreferenceStore store(directory.path());
    store.SetInt("SaveVersionCode", 2);
    store.SetString("SaveScore", "100");
    store.SetString("Empty", "");

    // Reading with the wrong type gives the caller's default and converts nothing: the text "100"
    // does not become the integer 100. ReadRaw shows the type that was stored.
    EXPECT_EQ(store.GetString("SaveVersionCode", "none"), "none");
    EXPECT_EQ(store.GetInt("SaveScore", -1), -1);
    EXPECT_EQ(store.ReadRaw("SaveVersionCode"), PreferenceValue(2));
    EXPECT_EQ(store.ReadRaw("SaveScore"), PreferenceValue(std::string("100")));
    EXPECT_EQ(PreferenceTypeName(*store.ReadRaw("SaveVersionCode")), "int");
    EXPECT_EQ(PreferenceTypeName(*store.ReadRaw("SaveScore")), "string");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "default"), "");

    // Setting a key with the other type replaces the old value, so the integer 2 is no longer
    // there to be read.
    store.SetString("SaveVersionCode", "two");
    EXPECT_EQ(store.GetString("SaveVersionCode"), "two");
    EXPECT_EQ(store.GetInt("SaveVersionCode", 7), 7);
}

TEST_F(PreferenceStoreTest, MissingKeysGiveTheDefault) {
    PreferenceStore store(directory.path());
    EXPECT_FALSE(store.HasKey("SaveKey"));
    EXPECT_EQ(store.GetString("SaveKey", "0"), "0");
    EXPECT_EQ(store.GetInt("SaveKey", 5), 5);
    EXPECT_EQ(store.ReadRaw("SaveKey"), std::nullopt);
    store.DeleteKey("SaveKey");
    // Deleting an absent key changes nothing, so it must not leave work for the next commit.
    EXPECT_FALSE(store.HasUncommittedChanges());
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileTogetherAtTheCommit) {
    PreferenceStore store(directory.path());
    store.SetString("SaveCoin", "10");
    store.SetString("SaveKey", "3");
    store.SetInt("GetKeyYear", 2026);
    // The temporary store sees the file alone, and the three changes are still pending in the
    // first store.
    EXPECT_FALSE(PreferenceStore(directory.path()).HasKey("SaveCoin"));

    store.Commit();
    PreferenceStore other(directory.path());
    EXPECT_EQ(other.GetString("SaveCoin"), "10");
    EXPECT_EQ(other.GetString("SaveKey"), "3");
    EXPECT_EQ(other.GetInt("GetKeyYear"), 2026);
    EXPECT_FALSE(store.HasUncommittedChanges());
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreStoredAsGiven) {
    // The last text is built with its length, 8, because a constructor without it would stop at
    // the zero byte and keep just "nul".
    const std::string awkward[] = {"it's", "\"; DROP TABLE entries; --", "Ёжик 🙂",
                                   std::string("nul\0byte", 8)};
    {
        PreferenceStore store(directory.path());
        for (const std::string& text : awkward)
            store.SetString(text, text);
    }
    PreferenceStore reopened(directory.path());
    for (const std::string& text : awkward)
        EXPECT_EQ(reopened.GetString(text), text);
}

}  // namespace
}  // namespace vantrek
