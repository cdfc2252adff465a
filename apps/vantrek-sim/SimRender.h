#pragma once

namespace vantrek {

class SimSession;

// --render: every frame of the session is drawn through the desktop renderer (in a window, under
// Xvfb, or with SDL's offscreen driver when there is no display), and "screenshot" saves the last
// frame. Builds without the renderer refuse --render.
void AttachSimRenderer(SimSession& session);

// The screenshot op as the usage shows it, whether or not the build has the renderer.
inline constexpr const char* kScreenshotFields = "file";
inline constexpr const char* kScreenshotMeaning = "saves the last drawn frame as a PNG (needs --render)";

}  // namespace vantrek
