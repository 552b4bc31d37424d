#pragma once

#include <memory>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/CameraView.h"
#include "platform/render/LightSource.h"
#include "platform/render/Material.h"
#include "platform/render/SceneEnvironment.h"

namespace taiga {

class Mesh;
class Texture;

/// One mesh drawn once with a material.
struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4x4 model;                 ///< mesh space to world
  int layer = 0;                   ///< 0..31
  Color tint = Color::white();     ///< multiplies the material colour
};

/// Many copies of one mesh in one draw call (trees, fence posts); culled per copy.
struct InstanceBatch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  std::vector<Matrix4x4> models;
  int layer = 0;
};

/// A vertex of camera-facing or screen geometry (particles, lines, 3D text).
struct SpriteVertex {
  Vector3 position;
  Color color = Color::white();
  Vector2 uv;
};

/// How sprite pixels get their shape.
enum class SpriteShape {
  Solid,        ///< vertex colour only (lines)
  SoftDisc,     ///< round, soft-edged by uv (particles without a texture)
  AlphaTexture, ///< texture's red channel is coverage (text from the font atlas)
  Texture,      ///< texture colour times vertex colour
};

/// Triangles of sprite geometry in world space, drawn after opaque meshes by sorting order.
struct SpriteBatch {
  std::vector<SpriteVertex> vertices;  ///< three per triangle
  SpriteShape shape = SpriteShape::Solid;
  BlendMode blend = BlendMode::Alpha;
  std::shared_ptr<const Texture> texture;
  int sortingOrder = 0;  ///< larger draws later (on top)
  int layer = 0;
  bool fog = true;
};

/// A lens flare: a glow sprite on screen where a light's world position projects.
struct FlareSprite {
  Vector3 worldPosition;
  Color color = Color::white();
  float brightness = 1.0f;  ///< 0 hides it
  float size = 0.15f;       ///< fraction of the picture height at brightness 1
};

/// Everything drawn in one frame, filled by the render system (or a test) and handed to the renderer.
struct RenderFrame {
  CameraView camera;
  SceneEnvironment environment;
  std::vector<LightSource> lights;
  std::vector<DrawItem> draws;
  std::vector<InstanceBatch> batches;
  std::vector<SpriteBatch> sprites;
  std::vector<FlareSprite> flares;
  float time = 0.0f;  ///< seconds, for swaying leaves ("_Time")
  float distanceScale = 1.0f;  ///< the graphics quality's scale of draw distances of instanced copies
  float lodScale = 1.0f;       ///< the graphics quality's scale of the distances where cheaper meshes start
  int uploadBudget = 1 << 30;  ///< GPU copies of on-demand meshes this frame may still make (LodResidency)
};

}  // namespace taiga
