#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "render/ShaderProgram.h"

namespace vantrek {

enum class QuadMode { colour = 0, texture = 1, alphaMask = 2 };

// A screen-space quad in pixels from the top-left corner; colours may differ top and bottom
// (the vertical gradient of labels).
struct UiQuad {
    float x0, y0, x1, y1;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Color top = Color::white();
    Color bottom = Color::white();
};

struct UiVertex {
    float x, y, u, v;
    Color color;
};

// Collects UI quads and draws them in as few calls as their textures allow, in the order given.
class UiBatch {
  public:
    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    void Begin(int screenWidth, int screenHeight);
    void Add(const UiQuad& quad, QuadMode mode, unsigned texture = 0);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, QuadMode mode,
                     unsigned texture = 0);
    // Quads outside the rectangle are cut away (scroll views).
    void SetClip(float x0, float y0, float x1, float y1);
    void ClearClip();
    void End();

  private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void Flush();
    void Switch(QuadMode mode, unsigned texture);
    void Push(const UiVertex& v);

    std::array<std::unique_ptr<ShaderProgram>, 3> shaders_;  // by QuadMode
    const ShaderProgram* used_ = nullptr;
    unsigned vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    QuadMode mode_ = QuadMode::colour;
    unsigned texture_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}  // namespace vantrek
