#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

namespace taiga {

/// What a camera clears the picture to before drawing.
enum class ClearMode { Skybox, SolidColor, DepthOnly };

/// The camera a frame is drawn from: pose, projection, what it clears to and which layers it sees.
struct CameraView {
  Vector3 position;
  Quaternion rotation;             ///< looks along its +Z
  float fieldOfView = 60.0f;       ///< vertical, degrees (1..179)
  float nearClip = 0.3f;           ///< metres
  float farClip = 1000.0f;         ///< metres
  ClearMode clear = ClearMode::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  ///< SolidColor clears, and Skybox without a sky
  uint32_t cullingMask = 0xFFFFFFFFu;                ///< bit per layer (0..31) drawn
  /// Per-layer culling distances in metres: objects of that layer farther than this are skipped;
  /// 0 uses farClip.
  std::array<float, 32> layerCullDistances{};

  Matrix4x4 ViewMatrix() const;
  Matrix4x4 ProjectionMatrix(float aspect) const;
};

}  // namespace taiga
