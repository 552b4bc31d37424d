#pragma once

#include "platform/nav/NavGeometry.h"

namespace taiga::test {

/// A 40 x 40 m floor with a 6 x 2 x 6 m block in the middle: paths across it bend round the block.
inline NavGeometry FloorWithBlock() {
  NavGeometry g;
  g.AddBox({0, -0.5f, 0}, {40, 1, 40});
  g.AddBox({0, 1, 0}, {6, 2, 6});
  return g;
}

}  // namespace taiga::test
