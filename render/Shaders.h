#pragma once

namespace vantrek::shaders {

// The lit, fogged and bent pass of scene meshes.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Particles, blob shadows and glows: world-space quads, bent and fogged like the meshes.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
// The sky behind everything: a screen-covering triangle, shaded as a gradient or as the turning dome.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSkyDomeFragment;
// Screen-space quads of the UI: images, render textures and text (alpha-only atlas pages).
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace vantrek::shaders
