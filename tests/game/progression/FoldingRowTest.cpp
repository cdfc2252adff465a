/*
 * Checks how a folding row moves its own height and the scroll view it shares with its neighbour.
 * The fixture builds two rows in one list and keeps pointers to their buttons and layout elements.
 * The test then clicks, runs a counted number of fixed steps and reads the heights, because a
 * click starts a movement that takes several steps to finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/LayoutElement.h"
#include "game/progression/ButtonDownItem.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// A list of two rows nested as the shop's layout nests them: row (layout element) > "AllElements" >
// "ButDown" (the folding button), with the list's scroll view.
class FoldingRowTest : public test::GameStateFixture {
  protected:
    FoldingRowTest() {
        GameObject* list = world.CreateObject("ListItems");
        scroll = list->AddComponent<ScrollRect>();
        for (int i = 0; i < 2; ++i) {
            // The row is filled while detached, so its height and the button's references are set
            // before it joins the list. Attach takes ownership, so later code uses the pointer it
            // returns.
            std::unique_ptr<GameObject> detached = world.CreateDetached("Row" + std::to_string(i));
            detached->AddComponent<LayoutElement>()->preferredHeight = 80;
            GameObject* elements = world.CreateObject("AllElements", detached.get());
            auto* fold = world.CreateObject("ButDown", elements)->AddComponent<ButtonDownItem>();
            fold->listItems = list;
            fold->myScrollrect = scroll;
            GameObject* row = world.Attach(std::move(detached), list);
            rows[i] = fold;
            heights[i] = row->GetComponent<LayoutElement>();
        }
    }

    // Runs frames until `count` more fixed steps have been made.
    void Steps(int count) {
        // Frames of a quarter step let the loop stop on the wanted count instead of running past
        // it.
        const int64_t until = world.fixedStepCount() + count;
        while (world.fixedStepCount() < until)
            world.Frame(Clock::kFixedDeltaTime / 4);
    }

    ScrollRect* scroll = nullptr;
    ButtonDownItem* rows[2] = {};
    LayoutElement* heights[2] = {};
};

TEST_F(FoldingRowTest, ARowUnfoldsInTenStepsHoldingTheScrollStillAndFoldsTheOneOpenBefore) {
    const float elasticity = scroll->elasticity;
    rows[0]->ButtonClick();
    EXPECT_EQ(scroll->elasticity, 0);
    // Five steps add 40, which is 8 a step, so the full 80 takes ten; the later waits allow
    // eleven.
    Steps(5);
    EXPECT_FLOAT_EQ(heights[0]->preferredHeight, 120);
    rows[0]->ButtonClick();  // while it moves: ignored
    Steps(6);
    EXPECT_TRUE(rows[0]->statusOpen);
    EXPECT_FLOAT_EQ(heights[0]->preferredHeight, 160);
    EXPECT_FLOAT_EQ(scroll->elasticity, elasticity);

    rows[1]->ButtonClick();
    Steps(11);
    EXPECT_TRUE(rows[1]->statusOpen);
    EXPECT_FALSE(rows[0]->statusOpen);
    EXPECT_FLOAT_EQ(heights[0]->preferredHeight, 80);
    EXPECT_FLOAT_EQ(heights[1]->preferredHeight, 160);

    rows[1]->ButtonClick();
    Steps(11);
    EXPECT_FALSE(rows[1]->statusOpen);
    EXPECT_FLOAT_EQ(heights[1]->preferredHeight, 80);
}

}  // namespace
}  // namespace vantrek
