// The player's hands: press, move, release, swipe, tap, double tap, keys.
#include <limits>

#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/device/Input.h"

namespace vantrek {

namespace {

Vector2 Centre(const SimSession& s) {
    return {s.options().screenWidth / 2.0f, s.options().screenHeight / 2.0f};
}

Vector2 PointOf(const SimSession& s, const Json& c) {
    Vector2 centre = Centre(s);
    return {static_cast<float>(NumberOr(c, "x", centre.x)), static_cast<float>(NumberOr(c, "y", centre.y))};
}

void Tap(SimSession& s, Vector2 at) {
    Input::FeedPointerDown(at);
    s.RunFrames(1);
    Input::FeedPointerUp();
    s.RunFrames(1);
}

Json Press(SimSession& s, const Json& c) {
    Input::FeedPointerDown(
        {static_cast<float>(RequireNumber(c, "x")), static_cast<float>(RequireNumber(c, "y"))});
    s.RunFrames(1);
    return s.FrameAnswer();
}

Json Move(SimSession& s, const Json& c) {
    Input::FeedPointerMove(
        {static_cast<float>(RequireNumber(c, "x")), static_cast<float>(RequireNumber(c, "y"))});
    s.RunFrames(1);
    return s.FrameAnswer();
}

Json Release(SimSession& s, const Json&) {
    Input::FeedPointerUp();
    s.RunFrames(1);
    return s.FrameAnswer();
}

Json Swipe(SimSession& s, const Json& c) {
    std::string dir = RequireString(c, "dir");
    float length = static_cast<float>(NumberOr(c, "length", 100)) * s.ReferenceScale();
    Vector2 d;
    if (dir == "left")
        d = {-length, 0};
    else if (dir == "right")
        d = {length, 0};
    else if (dir == "up")
        d = {0, length};
    else if (dir == "down")
        d = {0, -length};
    else
        throw ContentError("\"dir\" must be left, right, up or down");
    Vector2 start = Centre(s);
    Input::FeedPointerDown(start);
    s.RunFrames(1);
    Input::FeedPointerMove(start + d * 0.5f);
    s.RunFrames(1);
    Input::FeedPointerMove(start + d);
    s.RunFrames(1);
    Input::FeedPointerUp();
    s.RunFrames(1);
    return s.FrameAnswer();
}

Json TapOp(SimSession& s, const Json& c) {
    Tap(s, PointOf(s, c));
    return s.FrameAnswer();
}

Json DoubleTap(SimSession& s, const Json&) {
    constexpr double kGap = 0.1;
    double first = s.world().clock().unscaledTime;
    Tap(s, Centre(s));
    while (s.world().clock().unscaledTime - first < kGap - 1e-9)
        s.RunFrames(1);
    Tap(s, Centre(s));
    return s.FrameAnswer();
}

Json Key(SimSession& s, const Json& c) {
    Input::FeedKey(static_cast<int>(
        RequireWhole(c, "code", std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    s.RunFrames(1);
    return s.FrameAnswer();
}

}  // namespace

VANTREK_SIM_OP("press", Press);
VANTREK_SIM_OP("move", Move);
VANTREK_SIM_OP("release", Release);
VANTREK_SIM_OP("swipe", Swipe);
VANTREK_SIM_OP("tap", TapOp);
VANTREK_SIM_OP("doubletap", DoubleTap);
VANTREK_SIM_OP("key", Key);

}  // namespace vantrek
