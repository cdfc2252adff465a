/*
 * Builds the ad page as a tree of UI objects under one root and runs it until it goes away. Build
 * sets the time and wires the button, Update counts down and fires onFinished, and both CloseClick
 * and OnDestroy end in ReportClosed. The caller has to set the callbacks on the page that Build
 * returns, before the next update.
 */
#include "engine/services/HouseAdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(HouseAdScreen);

void HouseAdScreen::Reflect(ClassBuilder<HouseAdScreen>& t) {
    t.Field("secondsLeft", &HouseAdScreen::secondsLeft)
        .Field("countdown", &HouseAdScreen::countdown)
        .Method("CloseClick", &HouseAdScreen::CloseClick);
}

namespace {

// Above every page of the game.
constexpr int kScreenOrder = 1000;

RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                     Vector2 position) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return *rect;
}

Text& Label(World& world, GameObject* parent, const std::string& name, Vector2 position, int size) {
    GameObject* object = world.CreateObject(name, parent);
    Place(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 120}, position);
    auto* text = object->AddComponent<Text>();
    text->fontSize = size;
    text->alignment = TextAnchor::middleCenter;
    return *text;
}

}  // namespace

HouseAdScreen& HouseAdScreen::Build(World& world, double seconds) {
    GameObject* root = world.CreateObject("HouseAd");
    root->AddComponent<Canvas>()->sortingOrder = kScreenOrder;
    root->AddComponent<CanvasScaler>();
    auto* page = root->AddComponent<HouseAdScreen>();
    page->secondsLeft = seconds;

    // The backdrop takes every press, so nothing behind the ad is touched.
    GameObject* backdrop = world.CreateObject("Backdrop", root);
    // Anchors from corner to corner with no added size stretch it over the whole page.
    Place(*backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop->AddComponent<Image>()->color = Color{0.05f, 0.07f, 0.12f, 0.96f};

    // The house's own card: the game's colours behind its name.
    GameObject* card = world.CreateObject("Card", root);
    Place(*card, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 420}, {0, 40});
    card->AddComponent<Image>()->color = Color{1, 0.6f, 0.12f, 1};
    Label(world, root, "Title", {0, 140}, 56).text = "VANTREK";
    // A card gets no counter, so countdown stays unset and Update returns at once.
    if (seconds > 0) {
        Text& count = Label(world, root, "Countdown", {0, -40}, 72);
        page->countdown = &count;
        count.text = std::to_string(static_cast<int>(std::ceil(seconds)));
    }

    GameObject* close = world.CreateObject("Close", root);
    Place(*close, {1, 1}, {1, 1}, {72, 72}, {-56, -56});
    close->AddComponent<Image>()->color = Color{1, 1, 1, 0.2f};
    // The press is bound by names, so these strings must match the registered component and the
    // method listed in Reflect.
    close->AddComponent<Button>()->onClick.calls.push_back({root, "HouseAdScreen", "CloseClick", {}});
    Text& cross = Label(world, close, "Cross", {0, 0}, 40);
    // Label makes a box of 400 by 120; this cuts it to the size of the button.
    cross.gameObject().GetComponent<RectTransform>()->sizeDelta = {72, 72};
    cross.text = "X";
    return *page;
}

void HouseAdScreen::Update() {
    // This also keeps onFinished to one call: after the update that crosses zero, later ones stop
    // here.
    if (secondsLeft <= 0) return;
    secondsLeft -= Time::unscaledDeltaTime();
    if (Text* count = countdown.Get())
        count->text = secondsLeft > 0 ? std::to_string(static_cast<int>(std::ceil(secondsLeft))) : "";
    // Tested after the subtraction: with 0.01 seconds left and a frame of 0.02, this same update
    // clears the label and reports.
    if (secondsLeft <= 0 && onFinished) onFinished();
}

// The close is reported before the page is destroyed; OnDestroy then finds closed set and stays
// silent.
void HouseAdScreen::CloseClick() {
    ReportClosed();
    world().Destroy(&gameObject());
}

void HouseAdScreen::OnDestroy() {
    ReportClosed();
}

void HouseAdScreen::ReportClosed() {
    if (closed) return;
    // Set before the callback runs, so a handler that leads back here cannot cause a second
    // report.
    closed = true;
    if (onClosed) onClosed();
}

}  // namespace vantrek
