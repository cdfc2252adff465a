/*
 * Checks that the static Prefs calls act on the PreferenceStore of the running World, and that a
 * frame and a shutdown each commit what is pending. Tests that need a store call AddStore first;
 * the last one leaves it out to see the fallback.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempDirectory.h"

namespace vantrek {
namespace {

class PrefsTest : public ::testing::Test {
  protected:
    // Declared before the world, so the world and the store it owns are destroyed while the
    // directory still exists.
    test::TempDirectory directory;
    World world;
    PreferenceStore& AddStore() {
        world.AddSystem(std::make_unique<PreferenceStore>(directory.path()));
        return *world.GetSystem<PreferenceStore>();
    }
};

TEST_F(PrefsTest, WorksOnTheStoreOfTheRunningWorld) {
    PreferenceStore& store = AddStore();
    Prefs::SetString("SaveCoin", "120");
    Prefs::SetInt("SaveTotalUseGame", 3);
    Prefs::SetString("Gone", "x");
    Prefs::DeleteKey("Gone");

    EXPECT_EQ(store.GetString("SaveCoin"), "120");
    EXPECT_EQ(Prefs::GetInt("SaveTotalUseGame"), 3);
    EXPECT_FALSE(Prefs::HasKey("Gone"));
    Prefs::Save();
    EXPECT_FALSE(store.HasUncommittedChanges());
}

TEST_F(PrefsTest, AFrameCommitsWhatChangedDuringIt) {
    AddStore();
    Prefs::SetString("SaveCoin", "120");
    // A second store reads the file alone, so it shows that the change was still pending before
    // the frame ran.
    EXPECT_FALSE(PreferenceStore(directory.path()).HasKey("SaveCoin"));
    world.Frame(1.0 / 60);
    EXPECT_EQ(PreferenceStore(directory.path()).GetString("SaveCoin"), "120");
}

TEST_F(PrefsTest, ShutdownCommitsTheLastChanges) {
    AddStore();
    Prefs::SetInt("SaveTotalUseGame", 7);
    world.Shutdown();
    EXPECT_EQ(PreferenceStore(directory.path()).GetInt("SaveTotalUseGame"), 7);
}

TEST_F(PrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDropped) {
    Prefs::SetString("SaveCoin", "120");
    EXPECT_FALSE(Prefs::HasKey("SaveCoin"));
    EXPECT_EQ(Prefs::GetString("SaveCoin", "0"), "0");
    EXPECT_EQ(Prefs::GetInt("SaveKey", 4), 4);
    Prefs::Save();
}

}  // namespace
}  // namespace vantrek
