/*
 * Answers time queries from the clock of the current world, looked up on each call and narrowed
 * from double to float; a world must exist.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace vantrek {

namespace {
Clock& Current() {
    return World::Current()->clock();
}
}  // namespace

float Time::time() {
    return static_cast<float>(Current().time);
}
float Time::deltaTime() {
    const Clock& c = Current();
    // Fixed updates see the constant step of 0.02, however long the frame was.
    return static_cast<float>(c.inFixedStep ? Clock::kFixedDeltaTime : c.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Current().unscaledDeltaTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Current().unscaledTime);
}
float Time::timeScale() {
    return static_cast<float>(Current().timeScale);
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so game time can stop but not run backwards.
    Current().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::frameCount() {
    return Current().frameCount;
}

}  // namespace vantrek
