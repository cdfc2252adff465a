#pragma once

#include "render/MeshData.h"

namespace vantrek {

// A mesh uploaded to the GPU with its own vertex array (a core profile draws nothing without one).
class GpuMesh {
  public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

  private:
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    int indexCount_ = 0;
};

}  // namespace vantrek
