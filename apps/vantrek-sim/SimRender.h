#pragma once

namespace vantrek {

class SimSession;

// --render: every frame of the session is drawn through the desktop renderer (in a window, under
// Xvfb, or with SDL's offscreen driver when there is no display), and "screenshot" saves the last
// frame. Builds without the renderer refuse --render.
void AttachSimRenderer(SimSession& session);

}  // namespace vantrek
