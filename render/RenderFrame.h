#pragma once

#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/graphics/MeshShape.h"

namespace vantrek {

// What one camera sees, gathered from the scene before any GL call: the renderer draws only this.
struct DrawItem {
    Matrix4x4 model;
    MeshShape shape = MeshShape::box;
    Color color;
    unsigned texture = 0;   // a GL texture name, 0 for flat colour
    bool emissive = false;  // its own light: drawn in its colour, unlit
};

// A corner of a flat quad drawn after the meshes (particles, shadows, glows), in world space.
struct SpriteVertex {
    Vector3 position;
    float u = 0, v = 0;
    Color color;
};

enum class SpriteBlend { alpha, additive };

// Quads of one material, four corners each, drawn in one call: blended by alpha or added, a soft
// round dot (texture 0) or a texture.
struct SpriteBatch {
    SpriteBlend blend = SpriteBlend::alpha;
    unsigned texture = 0;
    std::vector<SpriteVertex> corners;
};

struct ViewSetup {
    // The eye matrix of a camera placed in the world (which looks along +z, left-handed).
    static Matrix4x4 EyeMatrix(Vector3 position, Quaternion rotation);

    Matrix4x4 view;  // world to eye space, looking down -z as OpenGL does
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Vector3 position;
    bool skyGradient = false;
    Color clearColor{0.2f, 0.3f, 0.5f, 1};
    Color skyTop{0.3f, 0.5f, 0.9f, 1};
    Color skyBottom{0.8f, 0.9f, 1, 1};
};

struct LightSetup {
    Vector3 direction{0.3f, -1, 0.5f};  // the way the light travels
    Color color = Color::white();
    float intensity = 1;
    Color ambient{0.4f, 0.4f, 0.45f, 1};
};

struct FogSetup {
    bool enabled = false;
    Color color{0.8f, 0.9f, 1, 1};
    float start = 50;
    float end = 200;
};

// Fog by distance and height (ChangeHeightFog on the camera), over the distance fog.
struct HeightFogSetup {
    bool enabled = false;
    Color color{0.87f, 0.91f, 0.95f, 1};
    float start = 20;
    float end = 160;
    float baseHeight = 0;
    float topHeight = 12;
    float density = 0.85f;
};

// The turning sky dome (SkyDome on the camera): colours and the cloud puffs already turned, each
// a direction and the cosine of its radius.
struct SkySetup {
    bool enabled = false;
    Color top;
    Color horizon;
    Color cloud;
    std::vector<Vector4> puffs;
};

// The four curved-world values as the vertex shader reads them.
struct BendSetup {
    float horizontalBend = 0;
    float verticalBend = 0;
    float horizontalBias = 0;
    float verticalBias = 0;
};

struct RenderFrame {
    ViewSetup view;
    LightSetup light;
    FogSetup fog;
    HeightFogSetup heightFog;
    SkySetup sky;
    BendSetup bend;
    std::vector<DrawItem> items;
    // Drawn after every mesh, in this order: shadows, then see-through, then added light.
    std::vector<SpriteBatch> sprites;
};

}  // namespace vantrek
