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
    unsigned texture = 0;  // a GL texture name, 0 for flat colour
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
    BendSetup bend;
    std::vector<DrawItem> items;
};

}  // namespace vantrek
