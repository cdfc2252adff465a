#pragma once

namespace vantrek::shaders {

// The lit, fogged and bent pass of scene meshes, flat-coloured or textured.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kMeshTexturedFragment;
// Particles, blob shadows and glows: world-space quads, bent and fogged like the meshes, a soft dot
// or a texture, blended by alpha or added.
extern const char* const kSpriteVertex;
const char* SpriteFragment(bool textured, bool additive);
// The sky behind everything: a screen-covering triangle shaded as a gradient, or tiles of the screen
// shaded as the turning dome.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSkyTileVertex;
extern const char* const kSkyDomeFragment;
// Screen-space quads of the UI, one fragment shader per QuadMode: plain colour, images and render
// textures, text (alpha-only atlas pages).
extern const char* const kUiVertex;
const char* UiFragment(int mode);

}  // namespace vantrek::shaders
