#pragma once

namespace taiga {

/// GLSL sources of the built-in shaders, in the common subset of GLSL 3.30 core and GLSL ES 3.00
/// (ShaderProgram adds the version line). Attribute locations follow GpuMesh. The mesh shaders come in
/// variants by the defines TEXTURE (a material texture), LIGHTS (point and spot lights) and SHADOWS (the
/// sun's shadow picture); without them that work is not compiled in at all, which the software
/// rasteriser repays per pixel.
struct ShaderSource {
  static const char* const kMeshVertex;
  static const char* const kMeshFragment;
  static const char* const kShadowVertex;  ///< depth only, for the sun's shadow picture
  static const char* const kShadowFragment;
  static const char* const kSkyVertex;
  static const char* const kSkyFragment;
  static const char* const kSpriteVertex;
  static const char* const kSpriteFragment;
  static const char* const kRainVertex;  ///< streaks made from gl_VertexID, no vertex data
  static const char* const kRainFragment;
};

}  // namespace taiga
