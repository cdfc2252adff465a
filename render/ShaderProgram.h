#pragma once

#include <string>
#include <unordered_map>

namespace vantrek {

// A linked GLSL program with its uniform locations looked up once.
class ShaderProgram {
  public:
    ShaderProgram(const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    int Uniform(const char* name);

  private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace vantrek
