// The player's hands: press, move, release, swipe, tap, double tap, keys.
#include <limits>

#include "SimCommand.h"
#include "SimOps.h"
#include "SimSession.h"
#include "engine/device/Input.h"

namespace vantrek {

namespace {

// Dividing by 2.0f keeps half pixels: a width of 481 gives 240.5, not 240.
Vector2 Centre(const SimSession& s) {
    return {s.options().screenWidth / 2.0f, s.options().screenHeight / 2.0f};
}

// Each coordinate falls back on its own, so giving only x keeps the vertical centre.
Vector2 PointOf(const SimSession& s, const Json& c) {
    Vector2 centre = Centre(s);
    return {FloatOr(c, "x", centre.x), FloatOr(c, "y", centre.y)};
}

// Down and up go to separate frames, so the game gets one frame with the pointer held. Fed
// together, the press could pass unnoticed.
void Tap(SimSession& s, Vector2 at) {
    Input::FeedPointerDown(at);
    s.RunFrames(1);
    Input::FeedPointerUp();
    s.RunFrames(1);
}

Json Press(SimSession& s, const Json& c) {
    Input::FeedPointerDown({RequireFloat(c, "x"), RequireFloat(c, "y")});
    s.RunFrames(1);
    return s.FrameAnswer();
}

Json Move(SimSession& s, const Json& c) {
    Input::FeedPointerMove({RequireFloat(c, "x"), RequireFloat(c, "y")});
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
    // The length comes in reference pixels and is scaled to the screen: at a scale of 2, the
    // default 100 covers 200 screen pixels.
    float length = FloatOr(c, "length", 100) * s.ReferenceScale();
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
    // The direction has been checked by now, so a misspelt one fails before any pointer event is
    // fed.
    Vector2 start = Centre(s);
    Input::FeedPointerDown(start);
    s.RunFrames(1);
    // The way is covered in two steps with the pointer down, then released on a frame of its own.
    // On a 480x800 screen at scale 1, "right" goes from x 240 to 290 to 340.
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
    // Taken before the first press, so the gap runs from press to press and includes the two
    // frames the first tap uses.
    double first = s.world().clock().unscaledTime;
    Tap(s, Centre(s));
    // At 1/60 s per frame, four more frames follow the tap's two, making 0.1 s. The 1e-9 absorbs
    // rounding in the summed clock, which could otherwise cost a seventh frame. With frames of
    // 0.05 s or longer there is practically nothing left to wait for.
    while (s.world().clock().unscaledTime - first < kGap - 1e-9)
        s.RunFrames(1);
    Tap(s, Centre(s));
    return s.FrameAnswer();
}

Json Key(SimSession& s, const Json& c) {
    // The bounds are those of int, so the cast keeps the value; which codes mean something is not
    // checked here.
    Input::FeedKey(static_cast<int>(
        RequireWhole(c, "code", std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    s.RunFrames(1);
    return s.FrameAnswer();
}

}  // namespace

VANTREK_SIM_OP("press", Press, "x y", "pointer down at screen pixels, y upwards; runs one frame");
VANTREK_SIM_OP("move", Move, "x y", "pointer moved; runs one frame");
VANTREK_SIM_OP("release", Release, "", "pointer up; runs one frame");
VANTREK_SIM_OP("swipe", Swipe, "dir length",
               "swipes left, right, up or down by length reference pixels (100); 4 frames");
VANTREK_SIM_OP("tap", TapOp, "x y", "press and release on two frames (at the centre by default)");
VANTREK_SIM_OP("doubletap", DoubleTap, "", "two taps at the centre, 0.1 s apart");
VANTREK_SIM_OP("key", Key, "code", "key pressed this frame (27: back); runs one frame");

}  // namespace vantrek
