#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

TEST(PrefsTest, WorksOnTheBoundStore) {
    test::TempDirectory directory;
    PreferenceStore store(directory.path());
    Prefs::Bind(&store);
    Prefs::SetString("SaveCoin", "120");
    Prefs::SetInt("SaveTotalUseGame", 3);
    Prefs::DeleteKey("SaveTotalUseGame");
    Prefs::Save();
    Prefs::Bind(nullptr);

    EXPECT_EQ(store.GetString("SaveCoin"), "120");
    EXPECT_FALSE(store.HasKey("SaveTotalUseGame"));
    EXPECT_FALSE(store.HasUncommittedChanges());
}

TEST(PrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    Prefs::Bind(nullptr);
    Prefs::SetString("SaveCoin", "120");
    EXPECT_FALSE(Prefs::HasKey("SaveCoin"));
    EXPECT_EQ(Prefs::GetString("SaveCoin", "0"), "0");
    EXPECT_EQ(Prefs::GetInt("SaveKey", 4), 4);
    Prefs::Save();
}

}  // namespace
}  // namespace vantrek
