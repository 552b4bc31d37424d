#include <gtest/gtest.h>

#include "platform/physics/TerrainData.h"

namespace taiga {
namespace {

// A 100 x 200 m terrain with a 4 x 2 weight map of three layers; cell (x, z) carries layer (x + z) % 3.
TerrainData MixTerrain() {
  TerrainData t(17, {100, 20, 200}, 4, 2, 3);
  for (int z = 0; z < 2; ++z)
    for (int x = 0; x < 4; ++x)
      for (int l = 0; l < 3; ++l) t.SetWeight(x, z, l, l == (x + z) % 3 ? 1.0f : 0.0f);
  t.SetWeight(1, 1, 0, 0.25f);
  return t;
}

struct MixCase {
  float x, z;
  std::vector<float> expected;
};

TEST(TerrainData, TextureMixReadsTheCellUnderThePosition) {
  TerrainData t = MixTerrain();
  const MixCase cases[] = {
      {0, 0, {1, 0, 0}},           // cell (0, 0)
      {24.9f, 99.9f, {1, 0, 0}},   // still cell (0, 0): integer part
      {25, 0, {0, 1, 0}},          // cell (1, 0)
      {30, 150, {0.25f, 0, 1}},    // cell (1, 1)
      {99.9f, 199.9f, {0, 1, 0}},  // cell (3, 1)
      {150, 500, {0, 1, 0}},       // beyond the far corner: the edge cell
      {-10, -10, {1, 0, 0}},       // before the origin: the first cell
  };
  for (const MixCase& c : cases) EXPECT_EQ(t.TextureMix(c.x, c.z), c.expected) << c.x << "," << c.z;
}

TEST(TerrainData, HeightEditsDoNotChangeABuiltShape) {
  TerrainData t(3, {10, 4, 10}, 1, 1, 1);
  auto built = t.shape();
  t.SetHeight(1, 1, 0.5f);
  EXPECT_EQ(built->heights[4], 0.0f);
  EXPECT_EQ(t.shape()->heights[4], 0.5f);
  EXPECT_NEAR(t.SampleHeight(5, 5), 2.0f, 1e-5f);
  EXPECT_NEAR(t.SampleHeight(2.5f, 5), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace taiga
