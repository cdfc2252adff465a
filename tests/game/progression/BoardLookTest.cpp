/*
 * Checks that a board's deck takes its shape and colour from the entry matching the selected board
 * code, and keeps its own look when there is no such entry. Each case sets the code first and then
 * builds a new deck, because the look is chosen when the deck becomes active.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/progression/ChangeMeshHoverboard.h"
#include "game/session/Modules.h"
#include "tests/support/GameStateFixture.h"

namespace vantrek {
namespace {

// A board model whose deck follows the selected board: a switcher added under it by AddChangeMesh knows
// the look of board "002" only.
class BoardLookTest : public test::GameStateFixture {
  protected:
    BoardLookTest() {
        GameObject* templates = world.CreateObject("Templates");
        templates->SetActive(false);
        look = world.CreateObject("Look", templates);
        look->AddComponent<ChangeMeshHoverboard>()->listHoverboard = {
            {"002", MeshShape::cylinder, {1, 0, 0, 1}}};
    }

    MeshRenderer* Deck() {
        GameObject* deck = world.CreateObject("Deck");
        // Kept inactive until objectCheck is set, since activation starts the component that needs
        // it.
        deck->SetActive(false);
        auto* renderer = deck->AddComponent<MeshRenderer>();
        deck->AddComponent<AddChangeMesh>()->objectCheck = look;
        deck->SetActive(true);
        return renderer;
    }

    GameObject* look = nullptr;
};

TEST_F(BoardLookTest, TheDeckTakesTheLookOfTheSelectedBoardOnlyWhenItHasOne) {
    struct Case {
        const char* selected;
        MeshShape shape;
        Color color;
    };
    // "003" has no entry in the list, so the renderer keeps the box and the white it began with.
    for (const Case& c :
         {Case{"002", MeshShape::cylinder, {1, 0, 0, 1}}, Case{"003", MeshShape::box, Color::white()}}) {
        Modules::codeSkisUse = c.selected;
        const MeshRenderer* deck = Deck();
        EXPECT_EQ(deck->shape, c.shape) << c.selected;
        EXPECT_EQ(deck->color, c.color) << c.selected;
    }
}

}  // namespace
}  // namespace vantrek
