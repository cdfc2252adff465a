/*
 * Generates the vertices and indices of the basic shapes, each fitting a unit cube centred on the
 * origin so that an object's scale gives its size. Build picks the builder. Box, plane and wedge
 * are cut into segments along z, because the mesh shader works out bend and fog at the vertices;
 * cylinder and sphere have a fixed resolution and ignore the count. Triangles are wound so that
 * the cross product of their edges points outwards, and new faces must keep to that.
 */
#include "render/ShapeMeshes.h"

#include <cmath>
#include <numbers>

namespace vantrek {

namespace {

constexpr int kRoundSides = 20;
constexpr int kSphereRings = 12;

// Radius 0.5, with the angle running from +x towards +z.
Vector3 OnCircle(float angle, float y) {
    return {0.5f * std::cos(angle), y, 0.5f * std::sin(angle)};
}

}  // namespace

MeshData ShapeMeshes::Build(MeshShape shape, int segments) {
    switch (shape) {
        case MeshShape::box:
            return Box(segments);
        case MeshShape::cylinder:
            return Cylinder();
        case MeshShape::sphere:
            return Sphere();
        case MeshShape::wedge:
            return Wedge(segments);
        case MeshShape::plane:
            return Plane(segments);
    }
    // Reached when the value is none of the enumerators; it falls back to a box.
    return Box(segments);
}

MeshData ShapeMeshes::Box(int segments) {
    MeshData mesh;
    const int n = segments;
    // The four faces along z get n segments; the two end caps are single quads.
    mesh.AddGrid({-0.5f, 0.5f, 0.5f}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1, n);    // top
    // As in the other grid calls, the first edge crossed with the second gives the normal: x cross
    // z is -y here. Swapping the edges would turn the face inside out.
    mesh.AddGrid({-0.5f, -0.5f, -0.5f}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 1, n);  // bottom
    mesh.AddGrid({0.5f, -0.5f, -0.5f}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 1, n);    // right
    mesh.AddGrid({-0.5f, -0.5f, 0.5f}, {0, 1, 0}, {0, 0, -1}, {-1, 0, 0}, 1, n);  // left
    mesh.AddGrid({-0.5f, -0.5f, 0.5f}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 1);    // far end
    mesh.AddGrid({0.5f, -0.5f, -0.5f}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1, 1);  // near end
    return mesh;
}

MeshData ShapeMeshes::Plane(int segments) {
    MeshData mesh;
    mesh.AddGrid({-0.5f, 0, 0.5f}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1, segments);
    return mesh;
}

MeshData ShapeMeshes::Wedge(int segments) {
    // A ramp rising towards +z, the way the runner meets it.
    MeshData mesh;
    const Vector3 a{-0.5f, -0.5f, -0.5f}, b{0.5f, -0.5f, -0.5f};  // low front edge
    const Vector3 c{-0.5f, 0.5f, 0.5f}, d{0.5f, 0.5f, 0.5f};      // high back edge
    const Vector3 e{-0.5f, -0.5f, 0.5f}, f{0.5f, -0.5f, 0.5f};    // back feet
    // The slope's edges are (0, 1, 1) and (1, 0, 0), whose cross product (0, 1, -1) normalises to
    // about (0, 0.71, -0.71): up and towards the low edge. The segments run along the first edge,
    // up the slope.
    mesh.AddGrid(a, c - a, b - a, Vector3::Cross(c - a, b - a).normalized(), segments, 1);
    mesh.AddGrid(a, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 1, segments);
    mesh.AddGrid(e, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, 1);
    mesh.AddTriangle(a, e, c);
    mesh.AddTriangle(b, d, f);
    return mesh;
}

MeshData ShapeMeshes::Cylinder() {
    MeshData mesh;
    // 20 sides make a step of 18 degrees.
    const float step = 2 * std::numbers::pi_v<float> / kRoundSides;
    for (int i = 0; i < kRoundSides; ++i) {
        float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        Vector3 p0 = OnCircle(a0, -0.5f), p1 = OnCircle(a1, -0.5f);
        // Taken anew for each side, since the sides before it have already added vertices.
        auto base = static_cast<uint32_t>(mesh.vertices.size());
        // Radial normals, equal where neighbouring sides meet, make the wall shade as round rather
        // than faceted.
        Vector3 n0{std::cos(a0), 0, std::sin(a0)}, n1{std::cos(a1), 0, std::sin(a1)};
        mesh.vertices.push_back({p0, n0, {0, 0}});
        mesh.vertices.push_back({p1, n1, {1, 0}});
        mesh.vertices.push_back({p1 + Vector3{0, 1, 0}, n1, {1, 1}});
        mesh.vertices.push_back({p0 + Vector3{0, 1, 0}, n0, {0, 1}});
        mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        // Growing angles run clockwise seen from above, so the top cap takes a1 before a0 and the
        // bottom cap p0 before p1.
        mesh.AddTriangle({0, 0.5f, 0}, OnCircle(a1, 0.5f), OnCircle(a0, 0.5f));
        mesh.AddTriangle({0, -0.5f, 0}, p0, p1);
    }
    return mesh;
}

MeshData ShapeMeshes::Sphere() {
    MeshData mesh;
    const float pi = std::numbers::pi_v<float>;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        float polar = pi * static_cast<float>(ring) / kSphereRings;
        // The inclusive bound repeats the first column at a full turn, so u reaches 1 at the seam
        // instead of jumping back to 0. That makes 13 rings of 21 vertices.
        for (int side = 0; side <= kRoundSides; ++side) {
            float azimuth = 2 * pi * static_cast<float>(side) / kRoundSides;
            Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                      std::sin(polar) * std::sin(azimuth)};
            mesh.vertices.push_back(
                {n * 0.5f,
                 n,
                 {static_cast<float>(side) / kRoundSides, static_cast<float>(ring) / kSphereRings}});
        }
    }
    const uint32_t stride = kRoundSides + 1;
    for (uint32_t ring = 0; ring < kSphereRings; ++ring) {
        for (uint32_t side = 0; side < kRoundSides; ++side) {
            // Ring 1, side 2 gives 23, with 24 beside it and 44 and 45 on the ring below. At the
            // poles one triangle of each pair shrinks to practically nothing.
            uint32_t i = ring * stride + side;
            mesh.indices.insert(mesh.indices.end(),
                                {i, i + 1, i + stride + 1, i, i + stride + 1, i + stride});
        }
    }
    return mesh;
}

}  // namespace vantrek
