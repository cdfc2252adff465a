/*
 * Tallies or stores what each handler receives, so a test can fire UI events and then compare the
 * public fields directly. No handler clears them, so counts and lists build up over the
 * component's life.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace vantrek::test {

// Remembers the calls that UI events make on it.
class Recorder : public Component {
    VANTREK_COMPONENT(Recorder)
    static void Reflect(ClassBuilder<Recorder>& t);

    int hits = 0;
    int downs = 0, holds = 0, ups = 0;
    std::vector<std::string> said;
    std::vector<float> values;

    void Hit() { ++hits; }
    void CountBy(int n) { hits += n; }
    void Say(std::string text) { said.push_back(std::move(text)); }
    void Value(float v) { values.push_back(v); }
    void InputButtonDown() { ++downs; }
    void InputButtonStay() { ++holds; }
    void InputButtonUp() { ++ups; }
};

}  // namespace vantrek::test
