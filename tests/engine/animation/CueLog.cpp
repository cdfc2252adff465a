/*
 * Registers CueLog and publishes the member names that the animation files use.
 */
#include "AnimationFixture.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(CueLog);

void CueLog::Reflect(ClassBuilder<CueLog>& t) {
    t.Field("alpha", &CueLog::alpha).Field("size", &CueLog::size).Method("OnCue", &CueLog::OnCue);
}

}  // namespace vantrek
