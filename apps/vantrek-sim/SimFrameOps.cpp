// Scenes and time: load, boot, frames, run, until, seed, quit.
#include <cmath>
#include <limits>
#include <string>

#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/core/FieldPath.h"
#include "engine/core/Random.h"

namespace vantrek {

namespace {

// Compared against the unscaled clock. The timeout message and the usage text of "boot" spell out
// the 30 s by hand, so change them together.
constexpr double kBootLimitSeconds = 30;

// Seconds of frames that one command may run: as many frames as "frames" may.
double RequireSeconds(const SimSession& s, const Json& c, const char* field) {
    // The limit follows the frame length: at 0.5 s per frame, the most seconds allowed is half of
    // kMostFrames.
    return RequireNumberIn(c, field, 0, static_cast<double>(SimSession::kMostFrames) * s.options().frameDt,
                           std::to_string(SimSession::kMostFrames) + " frames at most");
}

Json Load(SimSession& s, const Json& c) {
    std::string scene = RequireString(c, "scene");
    s.LoadScene(scene);
    s.RunFrames(1);
    // Read back from the world after the frame, so the answer names the current scene rather than
    // echoing the request.
    return {{"scene", s.world().sceneName()}};
}

Json Boot(SimSession& s, const Json&) {
    std::string first = s.content().firstScene();
    std::string main = s.content().mainScene();
    if (first.empty() || main.empty()) throw ContentError("project.json names no firstScene and mainScene");
    s.LoadScene(first);
    // Counted in real time: a loading screen that stops the game clock must not hold the boot for ever.
    double start = s.world().clock().unscaledTime;
    // When firstScene and mainScene are the same, the loop below is skipped and the scene runs two
    // frames in all.
    s.RunFrames(1);
    // Wait for the main scene, then give it one frame of its own.
    while (s.world().sceneName() != main) {
        // Tested before the timeout, so a game that quits is reported as such at once instead of
        // running on to the limit.
        if (s.quitRequested())
            throw ContentError("the game quit before the main scene '" + main + "' was loaded");
        if (s.world().clock().unscaledTime - start > kBootLimitSeconds)
            throw ContentError("timeout: the main scene '" + main + "' was not loaded within 30 s");
        s.RunFrames(1);
    }
    s.RunFrames(1);
    return {{"scene", s.world().sceneName()}, {"time", s.world().clock().time}};
}

Json Frames(SimSession& s, const Json& c) {
    // Zero is allowed: no frame runs and the answer just reports the present state.
    s.RunFrames(RequireWhole(c, "n", 0, SimSession::kMostFrames));
    return s.FrameAnswer();
}

Json Run(SimSession& s, const Json& c) {
    double seconds = RequireSeconds(s, c, "seconds");
    // Rounds to the nearest frame, because a quotient just below a whole number would lose a frame
    // if truncated. At 1/60 s per frame, 0.1 s gives 6 frames and 0.005 s gives none.
    s.RunFrames(static_cast<int64_t>(std::llround(seconds / s.options().frameDt)));
    return s.FrameAnswer();
}

Json Until(SimSession& s, const Json& c) {
    std::string path = RequireString(c, "path");
    const Json& expected = Require(c, "equals");
    double timeout = c.contains("timeout") ? RequireSeconds(s, c, "timeout") : 10;
    double waited = 0;
    // Compares before running anything, so a value that already matches costs no frame. The path
    // is resolved anew each round and thus follows objects that are replaced meanwhile.
    while (GetFieldPath(s.world(), path) != expected) {
        // Time is counted in frames run, not by a clock: 10 s at 1/60 s is about 600 frames. A
        // timeout of 0 makes a single comparison.
        if (waited >= timeout || s.quitRequested()) throw ContentError("timeout");
        s.RunFrames(1);
        waited += s.options().frameDt;
    }
    return s.FrameAnswer();
}

Json Seed(SimSession&, const Json& c) {
    Random::InitState(
        static_cast<uint32_t>(RequireWhole(c, "value", 0, std::numeric_limits<uint32_t>::max())));
    return Json::object();
}

Json Quit(SimSession& s, const Json&) {
    // The world shuts down first, while the session is still whole; only then is the session told
    // to end.
    s.world().Shutdown();
    s.RequestQuit();
    return Json::object();
}

}  // namespace

// Each line registers its op during static initialisation. The macro names its variable after
// __LINE__, so two registrations cannot share a line.
VANTREK_SIM_OP("load", Load, "scene", "loads the scene and runs one frame there");
VANTREK_SIM_OP("boot", Boot, "",
               "loads the first scene, runs until the main scene has run a frame (30 s at most)");
VANTREK_SIM_OP("frames", Frames, "n", "runs n frames");
VANTREK_SIM_OP("run", Run, "seconds", "runs frames for that many seconds of unscaled time");
VANTREK_SIM_OP("until", Until, "path equals timeout",
               "runs frames until the value at path equals, else fails (timeout 10 s)");
VANTREK_SIM_OP("seed", Seed, "value", "reseeds the random generator");
VANTREK_SIM_OP("quit", Quit, "", "writes the saved data and ends");

}  // namespace vantrek
