/*
 * Runs a text label as an on-screen log: each frame updates a smoothed frame time, and two
 * repeating timers append an FPS line and drop the oldest lines. The label is shared through
 * Modules, so lines from elsewhere are trimmed along with its own.
 */
#include "game/session/DebugController.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "game/session/Modules.h"

namespace vantrek {

VANTREK_REGISTER_COMPONENT(DebugController);

void DebugController::Reflect(ClassBuilder<DebugController>& t) {
    t.Field("textDebug", &DebugController::textDebug).Field("checkFPS", &DebugController::checkFPS);
    t.Method("ShowFPS", &DebugController::ShowFPS).Method("TrimLines", &DebugController::TrimLines);
}

void DebugController::Awake() {
    Modules::textDebug = textDebug;
}

void DebugController::Start() {
    if (checkFPS) InvokeRepeating("ShowFPS", 1, 1);
    InvokeRepeating("TrimLines", 3, 3);
}

void DebugController::Update() {
    // The same smoothing as a frame-time average over about ten frames.
    const float frame = Time::unscaledDeltaTime();
    // The first frame seeds the average, which would otherwise climb slowly from 0. After that a
    // tenth of the difference is added: 0.020 followed by a frame of 0.030 gives 0.021.
    smoothDeltaTime_ = smoothDeltaTime_ <= 0 ? frame : smoothDeltaTime_ + (frame - smoothDeltaTime_) * 0.1f;
    if (Input::GetKeyDown(Input::kDebugKey) && textDebug) {
        GameObject& overlay = textDebug->gameObject();
        overlay.SetActive(!overlay.activeSelf());
    }
}

void DebugController::ShowFPS() {
    if (!textDebug || smoothDeltaTime_ <= 0) return;
    textDebug->text += "\nFPS:" + std::to_string(static_cast<int>(std::floor(1.0f / smoothDeltaTime_)));
}

void DebugController::TrimLines() {
    if (!textDebug) return;
    std::vector<std::string> lines;
    std::istringstream in(textDebug->text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    if (lines.size() <= maxLines) return;
    const size_t first = lines.size() - maxLines;
    std::string kept = lines[first];
    for (size_t i = first + 1; i < lines.size(); ++i)
        kept += "\n" + lines[i];
    textDebug->text = kept;
}

}  // namespace vantrek
