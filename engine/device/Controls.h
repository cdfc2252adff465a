#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vantrek {

// The moves a player binds to keys, in the order the settings dialog lists them.
enum class ControlAction { left, right, jump, roll, hoverboard, pause };

// The keyboard's bindings and the game controller in use, shared by the front end that reads the keys
// and the controller and the settings dialog that shows and changes them. Keys are named as the
// desktop's keyboard layer names them ("Left", "A", "Space"), so that saved bindings are readable and
// do not depend on the layer's key codes.
class Controls {
  public:
    static constexpr size_t kActionCount = 6;
    static constexpr std::array<ControlAction, kActionCount> kActions = {
        ControlAction::left, ControlAction::right,      ControlAction::jump,
        ControlAction::roll, ControlAction::hoverboard, ControlAction::pause};

    // The action's name in one word ("Left", "Hoverboard"), as saved bindings are keyed.
    static const char* Name(ControlAction action);

    // The keys bound to an action; the defaults are the arrows and WASD, Space and P.
    static const std::vector<std::string>& Keys(ControlAction action);
    static const std::vector<std::string>& DefaultKeys(ControlAction action);
    static void Bind(ControlAction action, std::vector<std::string> keys);
    // The action a key is bound to, if any.
    static std::optional<ControlAction> ActionOf(const std::string& key);
    // The keys as one saved text and back; an empty or blank text gives the defaults.
    static std::string KeysText(ControlAction action);
    static void BindText(ControlAction action, const std::string& text);

    // Waiting for the key that the settings dialog will bind to `action`: the front end hands the next
    // key to Capture instead of playing it.
    static void StartCapture(ControlAction action) { state().capturing = action; }
    static void CancelCapture() { state().capturing.reset(); }
    static std::optional<ControlAction> capturing() { return state().capturing; }
    // Binds the key to the action waited for (taking it from any other action); false when none is.
    static bool Capture(const std::string& key);

    // The name of the game controller in use, empty while none is connected.
    static const std::string& controllerName() { return state().controller; }
    static void SetControllerName(std::string name) { state().controller = std::move(name); }

    // The defaults, no capture, no controller.
    static void Reset();

  private:
    struct State {
        std::array<std::vector<std::string>, kActionCount> keys;
        std::optional<ControlAction> capturing;
        std::string controller;
        State();
    };
    static State& state();
};

}  // namespace vantrek
