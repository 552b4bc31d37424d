#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodec.h"
#include "platform/render/CameraView.h"

namespace taiga {

TAIGA_ENUM(ClearMode, Skybox, SolidColor, DepthOnly)

/// How a camera lights the scene. The renderer draws forward only: deferred lighting is accepted and
/// drawn forward (same picture, every light per pixel).
enum class RenderingPath { Forward, DeferredLighting };
TAIGA_ENUM(RenderingPath, Forward, DeferredLighting)

/// A camera looking along its object's +Z. The render system draws from the enabled camera whose object is
/// tagged "MainCamera" (or, lacking one, the first enabled camera).
class Camera : public Component {
  TAIGA_COMPONENT(Camera)
 public:
  float fieldOfView = 60.0f;    ///< vertical, degrees
  float nearClipPlane = 0.3f;   ///< metres
  float farClipPlane = 1000.0f; ///< metres
  ClearMode clearFlags = ClearMode::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  int cullingMask = -1;         ///< layer bits drawn; -1 all
  /// Per-layer culling distances in metres (index = layer, 0 = the far plane); shorter lists leave the
  /// other layers at 0.
  std::vector<float> layerCullDistances;
  RenderingPath renderingPath = RenderingPath::Forward;

  static void Reflect(TypeBuilder<Camera>& t);
  /// The camera the scene is drawn from, or nullptr.
  static Camera* main();
  CameraView ToView() const;
};

}  // namespace taiga
