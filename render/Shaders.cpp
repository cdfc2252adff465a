#include "render/Shaders.h"

#include <array>
#include <string>

namespace vantrek::shaders {

namespace {

// Every shader starts with this line; a build for another GL flavour changes it here alone.
constexpr const char* kVersion = "#version 330 core\n";

// The bend: everything ahead of the camera is pushed sideways and up by the square of its distance
// ahead (after the bias), so the straight track seems to curve away over a hill or round a corner
// while the near part, where the runner plays, stays straight.
constexpr const char* kBend = R"(
uniform vec3 uCameraPosition;
uniform vec4 uBend;  // horizontal bend, vertical bend, horizontal bias, vertical bias
uniform float uBendScale;
vec4 Bend(vec4 world) {
    float ahead = world.z - uCameraPosition.z;
    float ax = max(ahead - uBend.z, 0.0);
    float ay = max(ahead - uBend.w, 0.0);
    world.x += uBend.x * ax * ax * uBendScale;
    world.y += uBend.y * ay * ay * uBendScale;
    return world;
}
)";

// Distance fog, then the camera's height fog over it: low and far things sink into a haze. The
// amounts are worked out at the vertices (meshes come cut into short segments along z, so they vary
// smoothly enough), which leaves the pixels only a mix to do: software rasterisers feel every
// instruction of a pixel.
constexpr const char* kFogAmounts = R"(
uniform bool uFog;
uniform vec2 uFogRange;
uniform bool uHeightFog;
uniform vec4 uHeightFogShape;  // start and end distance, base and top height
uniform float uHeightFogDensity;
float DistanceFog(float away) {
    if (!uFog) return 0.0;
    return clamp((away - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
}
float HeightFog(float away, float height) {
    if (!uHeightFog) return 0.0;
    vec4 s = uHeightFogShape;
    float distant = clamp((away - s.x) / max(s.y - s.x, 0.001), 0.0, 1.0);
    float low = clamp((s.w - height) / max(s.w - s.z, 0.001), 0.0, 1.0);
    return clamp(uHeightFogDensity, 0.0, 1.0) * distant * low;
}
// Both amounts for a point of the world before and after the bend.
vec2 FogAt(vec4 world, vec4 bent) {
    float away = length(bent.xyz - uCameraPosition);
    return vec2(DistanceFog(away), HeightFog(away, world.y));
}
)";

constexpr const char* kFogColours = R"(
uniform vec3 uFogColor;
uniform vec3 uHeightFogColor;
vec3 Fogged(vec3 colour, vec2 fog) {
    return mix(mix(colour, uFogColor, fog.x), uHeightFogColor, fog.y);
}
)";

std::string Assemble(std::initializer_list<const char*> parts) {
    std::string source = kVersion;
    for (const char* part : parts)
        source += part;
    return source;
}

// The world is flat-faced and low-poly, so light worked out at the vertices looks the same as per
// pixel on every flat face.
// Vertices come already in the world, each with its item's colour (see MeshBatch).
const std::string meshVertex = Assemble({kBend, kFogAmounts, R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aLit;  // 0 for things with their own light: drawn in their colour, unlit
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vShade;
flat out float vAlpha;
out vec2 vUv;
out vec2 vFog;
void main() {
    vec4 world = vec4(aPosition, 1.0);
    vec4 bent = Bend(world);
    float diffuse = max(dot(normalize(aNormal), uToLight), 0.0);
    vShade = aColor.rgb * mix(vec3(1.0), uAmbient + uLightColor * diffuse, aLit);
    vAlpha = aColor.a;
    vUv = aUv;
    vFog = FogAt(world, bent);
    gl_Position = uViewProjection * bent;
}
)"});

// Variants are chosen by #define rather than by uniform: a software rasteriser runs both sides of a
// branch for every pixel, a texture fetch included.
constexpr const char* kMeshFragmentBody = R"(
in vec3 vShade;
flat in float vAlpha;
in vec2 vUv;
in vec2 vFog;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 base = vec4(vShade, vAlpha);
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
    fragColor = vec4(Fogged(base.rgb, vFog), base.a);
}
)";

constexpr const char* kTextured = "#define TEXTURED\n";
constexpr const char* kAdditive = "#define ADDITIVE\n";

const std::string meshFragment = Assemble({kFogColours, kMeshFragmentBody});
const std::string meshTexturedFragment = Assemble({kTextured, kFogColours, kMeshFragmentBody});

const std::string spriteVertex = Assemble({kBend, kFogAmounts, R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vFog;  // distance fog, height fog
void main() {
    vec4 world = vec4(aPosition, 1.0);
    vec4 bent = Bend(world);
    vFog = FogAt(world, bent);
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * bent;
}
)"});

constexpr const char* kSpriteFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vFog;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 colour = vColor;
#ifdef TEXTURED
    colour *= texture(uTexture, vUv);
#else
    // A soft round dot: full in the middle, nothing at the rim.
    float edge = clamp(1.0 - length(vUv * 2.0 - 1.0), 0.0, 1.0);
    colour.a *= edge * edge * (3.0 - 2.0 * edge);
#endif
#ifdef ADDITIVE
    // Added light simply fades in fog: it must not add the fog's colour.
    colour.rgb *= (1.0 - vFog.x) * (1.0 - vFog.y);
#else
    colour.rgb = Fogged(colour.rgb, vFog);
#endif
    fragColor = colour;
}
)";

const std::array<std::string, 4> spriteFragments{
    Assemble({kFogColours, kSpriteFragmentBody}), Assemble({kAdditive, kFogColours, kSpriteFragmentBody}),
    Assemble({kTextured, kFogColours, kSpriteFragmentBody}),
    Assemble({kTextured, kAdditive, kFogColours, kSpriteFragmentBody})};

// One triangle covering the screen, made from the vertex index alone, at the far end of the depth
// range: drawn after the solid meshes it only shades what they left uncovered.
constexpr const char* kScreenTriangle = R"(
out vec2 vScreen;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vScreen = corner * 2.0 - 1.0;
    gl_Position = vec4(vScreen, 1.0, 1.0);
}
)";

const std::string skyVertex = Assemble({kScreenTriangle});

// One tile of the screen as a strip of four corners, also at the far end of the depth range.
const std::string skyTileVertex = Assemble({R"(
uniform vec4 uTile;  // left, bottom, right, top in clip space
out vec2 vScreen;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vScreen = mix(uTile.xy, uTile.zw, corner);
    gl_Position = vec4(vScreen, 1.0, 1.0);
}
)"});

const std::string skyFragment = Assemble({R"(
in vec2 vScreen;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vScreen.y * 0.5 + 0.5, 0.0, 1.0)); }
)"});

const std::string skyDomeFragment = Assemble({R"(
in vec2 vScreen;
uniform vec3 uEyeRight;  // scaled by the half-width of the view at distance 1
uniform vec3 uEyeUp;     // scaled by the half-height
uniform vec3 uEyeForward;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec4 uCloud;
uniform vec3 uToSun;
uniform vec3 uSunColor;
// Each puff as a ramp of the cosine to its middle, from 0 at its rim to 1 where it is solid: the
// direction scaled by the ramp's steepness, and its offset.
uniform vec4 uPuffs[36];
uniform int uPuffCount;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(uEyeForward + vScreen.x * uEyeRight + vScreen.y * uEyeUp);
    vec3 sky = mix(uHorizon, uTop, pow(clamp(dir.y, 0.0, 1.0), 0.6));
    // The glow is the 12th power of the sun's cosine and the disc the 600th, by squaring: pow() costs
    // a logarithm and an exponential per pixel.
    float sun = max(dot(dir, uToSun), 0.0);
    float sun4 = sun * sun;
    sun4 *= sun4;
    float sun8 = sun4 * sun4;
    float sun64 = sun8 * sun8;
    sun64 *= sun64;
    float sun512 = sun64 * sun64;
    sun512 *= sun512;
    sun512 *= sun512;
    float sun12 = sun8 * sun4;
    sky += uSunColor * (0.25 * sun12 + 0.6 * sun512 * sun64 * sun12 * sun12);
    // The thickest puff wins; smoothing the largest ramp is smoothing each and taking the largest.
    float ramp = 0.0;
    for (int i = 0; i < uPuffCount; ++i)
        ramp = max(ramp, dot(dir, uPuffs[i].xyz) + uPuffs[i].w);
    float cover = dir.y > -0.05 ? smoothstep(0.0, 1.0, ramp) : 0.0;
    // Clouds are a little greyer underneath.
    vec3 cloud = uCloud.rgb * mix(0.86, 1.0, clamp(dir.y * 4.0, 0.0, 1.0));
    fragColor = vec4(mix(sky, cloud, cover * uCloud.a), 1.0);
}
)"});

const std::string uiVertex = Assemble({R"(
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
)"});

constexpr const char* kUiFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#if defined(TEXTURED)
    fragColor = vColor * texture(uTexture, vUv);
#elif defined(TEXT)
    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    fragColor = vColor;
#endif
}
)";

// One variant per quad mode: plain colour, texture, alpha mask (text).
const std::array<std::string, 3> uiFragments{Assemble({kUiFragmentBody}),
                                             Assemble({kTextured, kUiFragmentBody}),
                                             Assemble({"#define TEXT\n", kUiFragmentBody})};

}  // namespace

const char* const kMeshVertex = meshVertex.c_str();
const char* const kMeshFragment = meshFragment.c_str();
const char* const kMeshTexturedFragment = meshTexturedFragment.c_str();
const char* const kSpriteVertex = spriteVertex.c_str();
const char* const kSkyVertex = skyVertex.c_str();
const char* const kSkyTileVertex = skyTileVertex.c_str();
const char* const kSkyFragment = skyFragment.c_str();
const char* const kSkyDomeFragment = skyDomeFragment.c_str();
const char* const kUiVertex = uiVertex.c_str();

const char* SpriteFragment(bool textured, bool additive) {
    return spriteFragments[(textured ? 2 : 0) + (additive ? 1 : 0)].c_str();
}

const char* UiFragment(int mode) {
    return uiFragments[static_cast<size_t>(mode)].c_str();
}

}  // namespace vantrek::shaders
