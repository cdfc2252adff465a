#include "render/Shaders.h"

namespace vantrek::shaders {

// The bend: everything ahead of the camera is pushed sideways and up by the square of its distance
// ahead (after the bias), so the straight track seems to curve away over a hill or round a corner
// while the near part, where the runner plays, stays straight.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uBend;  // horizontal bend, vertical bend, horizontal bias, vertical bias
uniform float uBendScale;
out vec3 vNormal;
out vec2 vUv;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    float ahead = world.z - uCameraPosition.z;
    float ax = max(ahead - uBend.z, 0.0);
    float ay = max(ahead - uBend.w, 0.0);
    world.x += uBend.x * ax * ax * uBendScale;
    world.y += uBend.y * ay * ay * uBendScale;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vDistance = length(world.xyz - uCameraPosition);
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in float vDistance;
uniform vec4 uColor;
uniform bool uTextured;
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 base = uColor;
    if (uTextured) base *= texture(uTexture, vUv);
    float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
    if (uFog) {
        float amount = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
        lit = mix(lit, uFogColor, amount);
    }
    fragColor = vec4(lit, base.a);
}
)";

const char* const kSkyVertex = R"(#version 330 core
out float vHeight;
void main() {
    // One triangle covering the screen, made from the vertex index alone.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)); }
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    // UI coordinates run from the top-left corner downwards, in pixels.
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;  // 0 plain colour, 1 texture, 2 alpha mask (text)
out vec4 fragColor;
void main() {
    if (uMode == 1) fragColor = vColor * texture(uTexture, vUv);
    else if (uMode == 2) fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
    else fragColor = vColor;
}
)";

}  // namespace vantrek::shaders
