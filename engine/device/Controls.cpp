/*
 * Keeps one process-wide set of key bindings, which starts with the defaults. Key presses are
 * looked up through ActionOf. Changes go through Bind, whether they come from saved text
 * (BindText) or from a captured key (Capture), so its rule that no action is left without a key
 * holds for both. Capture acts only after StartCapture has named an action.
 */
#include "engine/device/Controls.h"

#include <algorithm>

namespace vantrek {

namespace {

// Saved bindings join their key names with a tab, which no key name holds.
constexpr char kKeySeparator = '\t';

// The enumerator's value is the array index, so the tables in Name and DefaultKeys must keep the
// order of ControlAction.
size_t IndexOf(ControlAction action) {
    return static_cast<size_t>(action);
}

}  // namespace

Controls::State::State() {
    for (ControlAction action : kActions)
        keys[IndexOf(action)] = DefaultKeys(action);
}

Controls::State& Controls::state() {
    static State s;
    return s;
}

const char* Controls::Name(ControlAction action) {
    static const std::array<const char*, kActionCount> names = {"Left", "Right",      "Jump",
                                                                "Roll", "Hoverboard", "Pause"};
    return names[IndexOf(action)];
}

const std::vector<std::string>& Controls::DefaultKeys(ControlAction action) {
    static const std::array<std::vector<std::string>, kActionCount> defaults = {{
        {"Left", "A"},
        {"Right", "D"},
        {"Up", "W"},
        {"Down", "S"},
        {"Space"},
        {"P"},
    }};
    return defaults[IndexOf(action)];
}

const std::vector<std::string>& Controls::Keys(ControlAction action) {
    return state().keys[IndexOf(action)];
}

// Empty names are dropped first, so a list holding nothing else also falls back to the defaults.
// Keys held by other actions are not checked here.
void Controls::Bind(ControlAction action, std::vector<std::string> keys) {
    std::erase(keys, std::string());
    state().keys[IndexOf(action)] = keys.empty() ? DefaultKeys(action) : std::move(keys);
}

// If two actions hold the same key, the earlier one in kActions wins.
std::optional<ControlAction> Controls::ActionOf(const std::string& key) {
    for (ControlAction action : kActions) {
        const auto& keys = Keys(action);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return action;
    }
    return std::nullopt;
}

std::string Controls::KeysText(ControlAction action) {
    std::string text;
    for (const std::string& key : Keys(action)) {
        if (!text.empty()) text += kKeySeparator;
        text += key;
    }
    return text;
}

void Controls::BindText(ControlAction action, const std::string& text) {
    std::vector<std::string> keys;
    size_t start = 0;
    // With "<=" an empty text still yields one empty name, which Bind discards. For "A", tab,
    // "Left" (6 characters) the pieces start at 0 and 2, then start becomes 7 and the loop ends.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(kKeySeparator, start), text.size());
        keys.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    Bind(action, std::move(keys));
}

bool Controls::Capture(const std::string& key) {
    const std::optional<ControlAction> action = state().capturing;
    if (!action || key.empty()) return false;
    state().capturing.reset();
    // A key acts for one action only: it leaves the one it had, and an action left with no key takes
    // the keys this one had, so that the two swap.
    const std::vector<std::string> previous = Keys(*action);
    for (ControlAction other : kActions) {
        if (other == *action) continue;
        std::vector<std::string> keys = Keys(other);
        // With the defaults, capturing "Space" for jump empties hoverboard, which takes "Up" and
        // "W"; jump then holds only "Space".
        if (std::erase(keys, key) > 0) Bind(other, keys.empty() ? previous : std::move(keys));
    }
    Bind(*action, {key});
    return true;
}

void Controls::Reset() {
    state() = State();
}

}  // namespace vantrek
