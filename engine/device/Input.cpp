#include "engine/device/Input.h"

#include <algorithm>

namespace vantrek {

Input::State& Input::state() {
    static State s;
    return s;
}

std::vector<Input::Event>& Input::queue() {
    static std::vector<Event> q;
    return q;
}

void Input::FeedPointerDown(Vector2 position) {
    queue().push_back({Event::Kind::down, position});
}
void Input::FeedPointerMove(Vector2 position) {
    queue().push_back({Event::Kind::move, position});
}
void Input::FeedPointerUp() {
    queue().push_back({Event::Kind::up, {}});
}
void Input::FeedKey(int code) {
    queue().push_back({Event::Kind::key, {}, code});
}

void Input::FeedText(const std::string& utf8) {
    queue().push_back({Event::Kind::text, {}, 0, utf8});
}

bool Input::GetKeyDown(int code) {
    const auto& keys = state().keys;
    return std::find(keys.begin(), keys.end(), code) != keys.end();
}

void Input::Sample() {
    State& s = state();
    s.down = false;
    s.up = false;
    s.keys.clear();
    s.typed.clear();
    for (const Event& e : queue()) {
        switch (e.kind) {
            case Event::Kind::down:
                s.down = true;
                s.held = true;
                s.position = e.position;
                break;
            case Event::Kind::move:
                s.position = e.position;
                break;
            case Event::Kind::up:
                s.up = true;
                s.held = false;
                break;
            case Event::Kind::key:
                s.keys.push_back(e.code);
                break;
            case Event::Kind::text:
                s.typed += e.text;
                break;
        }
    }
    queue().clear();
}

void Input::Reset() {
    state() = State{};
    queue().clear();
}

}  // namespace vantrek
