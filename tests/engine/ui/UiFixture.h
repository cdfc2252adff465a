#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace vantrek::test {

// A world that routes the pointer to its UI, on a screen of the given size (restored after), with
// helpers to build elements and to press, drag and tap as a player would.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture();
    ~UiFixture() override;

    void SetScreen(int width, int height);
    // A root with a Canvas and a CanvasScaler for the 480 x 800 reference screen.
    GameObject* MakeCanvas(const std::string& name = "Canvas");
    // A child with a RectTransform: `size` in reference pixels at `position` from the parent's
    // centre, pivot at its own centre.
    GameObject* Element(GameObject* parent, const std::string& name, Vector2 position, Vector2 size);
    // A child stretched over its whole parent.
    GameObject* Stretched(GameObject* parent, const std::string& name);
    static UICall CallOf(GameObject* target, const std::string& component, const std::string& method,
                         Json argument = nullptr);

    void Frame() { world.Frame(1.0 / 60); }
    void Frames(int n);
    void Tap(Vector2 at);
    // Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(Vector2 from, Vector2 to, int steps);
    static Vector2 Centre(const GameObject* object);

    World world;
};

}  // namespace vantrek::test
