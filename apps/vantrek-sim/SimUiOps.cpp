// The player's hands on the user interface: click a button by its path, type into a text input.
#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITree.h"

namespace vantrek {

namespace {

// Why a player could not click the button there, or "" when one could.
std::string Unclickable(SimSession& s, const GameObject& object, const Button& button, Vector2 centre) {
    if (!object.activeInHierarchy()) return object.Path() + " is not active";
    if (!button.enabled()) return object.Path() + " has its Button disabled";
    if (!button.interactable) return object.Path() + " is not interactable";
    if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(s.options().screenWidth) ||
        centre.y > static_cast<float>(s.options().screenHeight))
        return object.Path() + " is off the screen";
    const Graphic* hit = UITree::Raycast(s.world(), centre);
    if (!hit) return object.Path() + " has nothing under its centre that takes the pointer";
    if (UIInput::PressTargetAt(s.world(), centre) != &button)
        return object.Path() + " is covered by " + hit->gameObject().Path();
    return "";
}

// A press and a release at the button's centre, fed through the pointer in one frame, so the
// click travels the same way a player's does and answers after exactly one frame.
Json Click(SimSession& s, const Json& c) {
    std::string path = RequireString(c, "path");
    GameObject* object = s.world().Find(path);
    if (!object) throw ContentError("no object at '" + path + "'");
    auto* button = object->GetComponent<Button>();
    if (!button) throw ContentError(path + " has no Button");
    if (!s.world().GetSystem<UIInput>()) throw ContentError("this world routes no pointer to the UI");
    UILayout::Rebuild(s.world());
    Vector2 centre = RectTransform::PlacementOf(*object).rect.center();
    if (std::string why = Unclickable(s, *object, *button, centre); !why.empty()) throw ContentError(why);
    Input::FeedPointerDown(centre);
    Input::FeedPointerUp();
    s.RunFrames(1);
    return s.FrameAnswer();
}

Json Type(SimSession& s, const Json& c) {
    Input::FeedText(RequireString(c, "text"));
    s.RunFrames(1);
    return s.FrameAnswer();
}

}  // namespace

VANTREK_SIM_OP("click", Click, "path", "clicks the button at path as a player would; runs one frame");
VANTREK_SIM_OP("type", Type, "text", "types text into the focused input; runs one frame");

}  // namespace vantrek
