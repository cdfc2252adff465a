#include <gtest/gtest.h>

#include "engine/device/Haptics.h"
#include "game/hero/HeroController.h"
#include "game/session/Modules.h"
#include "game/session/PageMainGame.h"
#include "tests/support/RealGame.h"

namespace vantrek::test {
namespace {

struct EffectsCase {
    int reducedEffect;
    bool felt;
};

// The real main scene: a run's crash is felt in the hand (a phone's vibrator, a controller's rumble),
// unless the player turned the effects down to low.
class CrashFeel : public RealGame, public ::testing::WithParamInterface<EffectsCase> {
  protected:
    CrashFeel() { Modules::gameGuide = "NO"; }
};

TEST_P(CrashFeel, ACrashPulsesTheDeviceUnlessTheEffectsAreLow) {
    Modules::reducedEffect = GetParam().reducedEffect;
    Run(1);
    PageMainGame::OnMainCamera()->ClickPlayGame(false);
    for (int i = 0; i < 600 && Modules::statusGame != StatusGame::play; ++i)
        world.Frame(kFrame);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    int felt = 0;
    const int motor = Haptics::AddMotor([&](int) { ++felt; });
    Modules::mainCharacter->GetComponent<HeroController>()->ColliderWithBarrier(TypeFalling::front);
    Haptics::RemoveMotor(motor);
    EXPECT_EQ(felt, GetParam().felt ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EffectsLevels, CrashFeel,
                         ::testing::Values(EffectsCase{0, true}, EffectsCase{1, true},
                                           EffectsCase{2, false}));

}  // namespace
}  // namespace vantrek::test
