/*
 * Gathers fed events in a queue and turns them into the state the game reads during a frame.
 * Feeding only appends; what the pointer and key readers return changes when Sample replays the
 * queue in order. The state, the queue and the events last taken are process-wide statics, so they
 * outlive a World until Reset empties them.
 */
#include "engine/device/Input.h"

#include <algorithm>

namespace vantrek {

Input::State& Input::state() {
    static State s;
    return s;
}

std::vector<InputEvent>& Input::queue() {
    static std::vector<InputEvent> q;
    return q;
}

std::vector<InputEvent>& Input::taken() {
    static std::vector<InputEvent> t;
    return t;
}

const std::vector<InputEvent>& Input::sampled() {
    return taken();
}

void Input::FeedPointerDown(Vector2 position) {
    queue().push_back({InputEvent::Kind::down, position});
}
void Input::FeedPointerMove(Vector2 position) {
    queue().push_back({InputEvent::Kind::move, position});
}
void Input::FeedPointerUp() {
    queue().push_back({InputEvent::Kind::up, {}});
}
void Input::FeedKey(int code) {
    queue().push_back({InputEvent::Kind::key, {}, code});
}

void Input::FeedText(const std::string& utf8) {
    queue().push_back({InputEvent::Kind::text, {}, 0, utf8});
}

void Input::Feed(const InputEvent& event) {
    queue().push_back(event);
}

bool Input::GetKeyDown(int code) {
    const auto& keys = state().keys;
    return std::find(keys.begin(), keys.end(), code) != keys.end();
}

void Input::Sample() {
    State& s = state();
    // Presses, releases, keys and text last one frame; `held` and `position` carry over.
    s.down = false;
    s.up = false;
    s.keys.clear();
    s.typed.clear();
    for (const InputEvent& e : queue()) {
        switch (e.kind) {
            case InputEvent::Kind::down:
                // A tap within one frame still shows: down then up leaves both flags true and
                // `held` false.
                s.down = true;
                s.held = true;
                s.position = e.position;
                break;
            case InputEvent::Kind::move:
                s.position = e.position;
                break;
            case InputEvent::Kind::up:
                s.up = true;
                s.held = false;
                break;
            case InputEvent::Kind::key:
                s.keys.push_back(e.code);
                break;
            case InputEvent::Kind::text:
                s.typed += e.text;
                break;
        }
    }
    // Swapped rather than cleared, so the events stay readable until the next frame's sample.
    taken().swap(queue());
    // After the swap this holds the previous frame's events, which the next Sample would otherwise
    // replay.
    queue().clear();
}

void Input::Reset() {
    state() = State{};
    queue().clear();
    taken().clear();
}

}  // namespace vantrek
