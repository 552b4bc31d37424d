#pragma once

#include <string>

#include "platform/math/Vector3.h"

namespace taiga {

/// A generated mesh as content describes it: {"shape": "box", "size": [2, 1, 4]}. Sizes in metres; each
/// generator reads the fields that apply to it (box: size; cylinder, cone, capsule: radius, height;
/// sphere: radius; plane: size.x by size.z).
struct ShapeDesc {
  std::string shape = "box";       ///< box, cylinder, cone, capsule, sphere, plane
  Vector3 size = Vector3::one();   ///< box edges; plane width (x) and depth (z)
  float radius = 0.5f;             ///< cylinder, cone, capsule, sphere (m)
  float height = 1.0f;             ///< cylinder, cone, capsule: full height along Y (m)
  int segments = 16;               ///< around the Y axis (3..256)
  int subdivisions = 1;            ///< plane cells per side (1..256)
};

}  // namespace taiga
