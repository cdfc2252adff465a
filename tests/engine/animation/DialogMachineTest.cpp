/*
 * Runs the shipped Dialog machine on a bare object and checks that it scales the object up, scales
 * it down and finally switches it off. Open activates the object and sets TriOpen, tests set
 * TriClose themselves, and Run supplies the frames between. The timings asserted here follow the
 * content file, so changing that file can break them.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/World.h"

namespace vantrek {
namespace {

// The game's own dialog machine, as every dialog layout uses it.
class DialogMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.SetContent(&content);
        dialog = world.CreateObject("Dialog");
        dialog->SetActive(false);
        animator = dialog->AddComponent<Animator>();
        animator->machine = "Dialog";
    }
    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
            world.Frame(1.0 / 60);
    }
    void Open() {
        dialog->SetActive(true);
        // Must come after SetActive, because a machine that becomes enabled clears the triggers
        // set before.
        animator->SetTrigger("TriOpen");
    }

    // Declared before the world, so it is destroyed after the world that was given its address.
    ContentLibrary content{VANTREK_CONTENT_DIR};
    World world;
    GameObject* dialog = nullptr;
    Animator* animator = nullptr;
};

TEST_F(DialogMachineTest, OpensFromNothingAndClosesIntoSwitchingItselfOff) {
    Open();
    Run(1.0 / 60);
    EXPECT_LT(dialog->transform.localScale.x, 0.5f);
    Run(0.3);
    EXPECT_FLOAT_EQ(dialog->transform.localScale.x, 1);
    EXPECT_TRUE(animator->IsInState("Open"));

    animator->SetTrigger("TriClose");
    Run(0.1);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_LT(dialog->transform.localScale.y, 1);
    // A quarter of a second after TriClose, the machine must have shrunk the dialog to nothing and
    // deactivated its own object.
    Run(0.15);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FLOAT_EQ(dialog->transform.localScale.z, 0);
}

TEST_F(DialogMachineTest, OpensAgainAfterClosingAndWhileTheGameIsPaused) {
    Open();
    Run(0.5);
    animator->SetTrigger("TriClose");
    animator->SetTrigger("TriClose");  // a second tap on the close button
    Run(0.5);
    ASSERT_FALSE(dialog->activeSelf());

    world.clock().timeScale = 0;  // the pause box stops the game clock
    Open();
    // No game time passes here, so reaching Open shows that the machine runs on real time.
    Run(0.5);
    EXPECT_TRUE(animator->IsInState("Open")) << "the extra close was forgotten when it switched off";
    EXPECT_FLOAT_EQ(dialog->transform.localScale.x, 1);
}

TEST_F(DialogMachineTest, ReopeningWhileClosingOpensAgain) {
    Open();
    Run(0.5);
    animator->SetTrigger("TriClose");
    Run(0.1);
    // Only the trigger is set, since the object is still active 0.1 s into closing and needs no
    // waking.
    animator->SetTrigger("TriOpen");
    Run(0.5);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_TRUE(animator->IsInState("Open"));
}

}  // namespace
}  // namespace vantrek
