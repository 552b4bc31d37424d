#pragma once

namespace taiga {

/// GLSL sources of the built-in shaders, in the common subset of GLSL 3.30 core and GLSL ES 3.00
/// (ShaderProgram adds the version line). Attribute locations follow GpuMesh.
struct ShaderSource {
  static const char* const kMeshVertex;
  static const char* const kMeshFragment;
  static const char* const kSkyVertex;
  static const char* const kSkyFragment;
  static const char* const kSpriteVertex;
  static const char* const kSpriteFragment;
};

}  // namespace taiga
