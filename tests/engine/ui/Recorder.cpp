/*
 * Registers the recorder as a component and reflects its hit counter and handlers by name, so that
 * a UI call can name "Recorder" and "Say" as strings.
 */
#include "tests/engine/ui/Recorder.h"

namespace vantrek::test {

VANTREK_REGISTER_COMPONENT(Recorder);

void Recorder::Reflect(ClassBuilder<Recorder>& t) {
    t.Field("hits", &Recorder::hits)
        .Method("Hit", &Recorder::Hit)
        .Method("CountBy", &Recorder::CountBy)
        .Method("Say", &Recorder::Say)
        .Method("Value", &Recorder::Value)
        .Method("InputButtonDown", &Recorder::InputButtonDown)
        .Method("InputButtonStay", &Recorder::InputButtonStay)
        .Method("InputButtonUp", &Recorder::InputButtonUp);
}

}  // namespace vantrek::test
