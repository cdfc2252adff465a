#pragma once

namespace vantrek::shaders {

// The lit, fogged and bent pass of scene meshes.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky gradient behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Screen-space quads of the UI: images, render textures and text (alpha-only atlas pages).
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace vantrek::shaders
