#include <functional>

#include "engine/ui/UIBody2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace vantrek {
namespace {

using test::UiFixture;

// The timer panels' stack: a container 300 wide, and 100 x 60 panels (pivot in the middle) in two
// columns on its floor, placed by their local position as the game places them.
class PanelDrop : public UiFixture {
  protected:
    PanelDrop() {
        SetScreen(1080, 1920);  // the drop works in reference pixels on any screen
        GameObject* canvas = MakeCanvas();
        stack = Element(canvas, "ContainMesItems", {0, -200}, {300, 400});
        auto* rect = stack->GetComponent<RectTransform>();
        rect->pivot = {0.5f, 0};
    }

    UIBody2D* Panel(const std::string& name, float column, float height) {
        GameObject* panel = Element(stack, name, {}, {100, 60});
        auto* rect = panel->GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0};
        panel->transform.localPosition = {column, height + 30, 0};
        return panel->AddComponent<UIBody2D>();
    }

    // The height of the panel's lower edge above the floor, in reference pixels.
    static float Height(const UIBody2D* body) { return body->gameObject().transform.localPosition.y - 30; }

    void Settle(int frames = 120) { Frames(frames); }

    GameObject* stack;
};

TEST_F(PanelDrop, APushedPanelFallsAndComesToRestOnThePanelBelow) {
    UIBody2D* bottom = Panel("Slot0", -100, 0);
    UIBody2D* top = Panel("Slot2", -100, 180);
    UIBody2D* otherColumn = Panel("Slot1", 100, 0);
    top->AddForce({1, -7000});
    Frame();
    Frame();
    EXPECT_NEAR(top->velocity.y, -140, 1);
    Settle();
    EXPECT_NEAR(Height(top), 60, 1e-3);
    EXPECT_EQ(top->velocity, (Vector2{0, 0}));
    EXPECT_NEAR(Height(bottom), 0, 1e-3);
    EXPECT_NEAR(Height(otherColumn), 0, 1e-3);
    EXPECT_NEAR(top->gameObject().transform.localPosition.x, -100,
                0.05);  // the push sideways is a mere drift
}

TEST_F(PanelDrop, WhenTheLowestPanelGoesThePanelsAboveDropOneRowEach) {
    const std::pair<const char*, std::function<void(World&, GameObject&)>> removals[] = {
        {"destroyed", [](World& w, GameObject& panel) { w.Destroy(&panel); }},
        {"shrunk by its closing animation",
         [](World&, GameObject& panel) { panel.transform.localScale = {}; }},
    };
    for (const auto& [how, remove] : removals) {
        SCOPED_TRACE(how);
        UIBody2D* lowest = Panel("Slot1", 100, 0);
        UIBody2D* middle = Panel("Slot3", 100, 60);
        UIBody2D* upper = Panel("Slot5", 100, 120);
        UIBody2D* beside = Panel("Slot2", -100, 60);  // the other column holds nobody up
        beside->gravityScale = 0;
        Settle(10);
        remove(world, lowest->gameObject());
        Frame();
        middle->AddForce({1, -7000});
        upper->AddForce({1, -7000});
        Settle();
        EXPECT_NEAR(Height(middle), 0, 1e-3);
        EXPECT_NEAR(Height(upper), 60, 1e-3);
        EXPECT_NEAR(Height(beside), 60, 1e-3);
        for (GameObject* panel : stack->children())
            world.Destroy(panel);
        Frame();
    }
}

}  // namespace
}  // namespace vantrek
