/*
 * Start schedules Tick by a string, so the text "Tick" there and the name registered in Reflect
 * must stay equal; the first count comes one interval after the start, not at once.
 */
#include "game/demo/DemoCounter.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(DemoCounter);

void DemoCounter::Reflect(ClassBuilder<DemoCounter>& t) {
    t.Field("interval", &DemoCounter::interval)
        .Field("ticks", &DemoCounter::ticks)
        .Field("message", &DemoCounter::message)
        .Field("target", &DemoCounter::target);
    t.Method("Tick", &DemoCounter::Tick).Method("Say", &DemoCounter::Say).Method("Add", &DemoCounter::Add);
}

void DemoCounter::Start() {
    InvokeRepeating("Tick", interval, interval);
}

void DemoCounter::Tick() {
    ++ticks;
}

void DemoCounter::Say(std::string text) {
    message = std::move(text);
}

}  // namespace vantrek
