#pragma once

#include <string>
#include <unordered_map>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/ShaderProperties.h"

namespace taiga {

/// A linked GL program with uniform locations looked up once by name. Sources are written in the
/// common subset of GLSL 3.30 and GLSL ES 3.00; the right version line is put in front here.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// Compiles and links; false with the compiler's log in the engine log on failure.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  void Use() const;
  bool valid() const { return program_ != 0; }

  /// Location of a uniform, -1 when the program has none of that name (setting -1 is a no-op in GL).
  int Location(const std::string& uniform);
  void Set(const std::string& uniform, int value);
  void Set(const std::string& uniform, float value);
  void Set(const std::string& uniform, Vector3 value);
  void Set(const std::string& uniform, Color value);
  void Set(const std::string& uniform, Vector4 value);
  void Set(const std::string& uniform, const Matrix4x4& value);
  /// Sets every colour, float and vector of `values` whose name the program uses; textures are bound
  /// from `firstUnit` on, and "u_has<Name>" is set to 1 for each bound texture.
  void Apply(const ShaderProperties& values, int firstUnit = 0);

 private:
  unsigned program_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace taiga
