/*
 * Builds a world whose pointer input reaches the UI and steps it frame by frame. Screen size and
 * input are shared by the whole process, so they are reset both before and after each test. The
 * pointer helpers feed a change and then run a frame, so the world handles one change at a time.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIInput.h"

namespace vantrek::test {

UiFixture::UiFixture() {
    SetScreen(480, 800);
    Input::Reset();
    world.AddSystem(std::make_unique<UIInput>());
}

UiFixture::~UiFixture() {
    SetScreen(480, 800);
    Input::Reset();
}

void UiFixture::SetScreen(int width, int height) {
    Screen::Set(width, height);
}

GameObject* UiFixture::MakeCanvas(const std::string& name) {
    GameObject* canvas = world.CreateObject(name);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    return canvas;
}

GameObject* UiFixture::Element(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* object = world.CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

GameObject* UiFixture::Stretched(GameObject* parent, const std::string& name) {
    GameObject* object = Element(parent, name, {}, {});
    auto* rect = object->GetComponent<RectTransform>();
    // Anchors on the parent's opposite corners with a zero sizeDelta make the element exactly as
    // large as its parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    return object;
}

UICall UiFixture::CallOf(GameObject* target, const std::string& component, const std::string& method,
                         Json argument) {
    return UICall{Ref<GameObject>(target), component, method, std::move(argument)};
}

void UiFixture::Frames(int n) {
    for (int i = 0; i < n; ++i)
        Frame();
}

void UiFixture::Tap(Vector2 at) {
    // Press and release get a frame each, so both have been handled when the helper returns.
    Input::FeedPointerDown(at);
    Frame();
    Input::FeedPointerUp();
    Frame();
}

void UiFixture::Drag(Vector2 from, Vector2 to, int steps) {
    Input::FeedPointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        // Dividing as floats matters, since i / steps in integers would stay 0 until the last
        // step. From y 500 to 400 in 5 steps the pointer passes 480, 460, 440 and 420 and ends on
        // 400.
        Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    Input::FeedPointerUp();
    Frame();
}

Vector2 UiFixture::Centre(const GameObject* object) {
    return RectTransform::PlacementOf(*object).rect.center();
}

}  // namespace vantrek::test
