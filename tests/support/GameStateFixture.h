#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempContent.h"

namespace vantrek::test {

// A fresh session for game-state tests: every Modules field at its initial value, the scrambling key
// not chosen yet, an empty preference store in a temporary data folder, and a device with a known
// identifier, English as its language and a clock standing at 2026-12-23 10:00:00.
class GameStateFixture : public testing::Test {
  public:
    // Every Modules field back to the value it has when the game starts.
    static void ResetModules();

  protected:
    static constexpr const char* deviceIdentifier = "a1b2c3d4e5f60718";
    static constexpr const char* deviceKey = "a1b2c";

    GameStateFixture();
    ~GameStateFixture() override;

    // A new launch on the same device and store: a fresh session, then the loading scene's boot step.
    void Launch();
    void SetClock(int year, int month, int day, int hour, int minute, int second);

    TempContent dataDir{};
    World world;
    Device* device = nullptr;
    PreferenceStore* prefs = nullptr;
};

}  // namespace vantrek::test
