/*
 * Samples the pointer at the start of each frame and keeps running counts and the latest positions
 * in static fields, which reflection exposes by name. The system does all the writing and the
 * probe class only holds the values. Nothing here resets them, so a reader compares counts before
 * and after a gesture.
 */
#include "apps/vantrek/browser/test/InputProbe.h"

#include "engine/core/ClassRegistry.h"
#include "engine/device/Input.h"

namespace vantrek {

VANTREK_REGISTER_STATIC(InputProbe);

void InputProbe::Reflect(ClassBuilder<InputProbe>& t) {
    t.Field("pointerDowns", &InputProbe::pointerDowns)
        .Field("pointerUps", &InputProbe::pointerUps)
        .Field("framesHeld", &InputProbe::framesHeld)
        .Field("downX", &InputProbe::downX)
        .Field("downY", &InputProbe::downY)
        .Field("lastX", &InputProbe::lastX)
        .Field("lastY", &InputProbe::lastY)
        .Field("upX", &InputProbe::upX)
        .Field("upY", &InputProbe::upY);
}

void InputProbeSystem::OnFrameBegin() {
    Vector2 at = Input::pointerPosition();
    if (Input::GetPointerDown()) {
        ++InputProbe::pointerDowns;
        InputProbe::downX = at.x;
        InputProbe::downY = at.y;
    }
    // Independent of the two other tests, so one frame may count in several. After a release the
    // last held position stays.
    if (Input::GetPointer()) {
        ++InputProbe::framesHeld;
        InputProbe::lastX = at.x;
        InputProbe::lastY = at.y;
    }
    if (Input::GetPointerUp()) {
        ++InputProbe::pointerUps;
        InputProbe::upX = at.x;
        InputProbe::upY = at.y;
    }
}

}  // namespace vantrek
