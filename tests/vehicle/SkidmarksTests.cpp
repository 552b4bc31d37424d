#include <gtest/gtest.h>

#include "platform/render/components/MeshFilter.h"
#include "support/EngineFixture.h"
#include "vehicle/VdxSkidmarks.h"

namespace taiga {
namespace {

constexpr Vector3 kUp{0, 1, 0};
constexpr float kHalfWidth = 0.275f / 2;

/// A "game" scene with one mark mesh of `maxMarks` slots, placed away from the origin as content might.
class SkidmarksTest : public test::EngineFixture {
 protected:
  void Load(int maxMarks) {
    WriteContent("scenes/marks.json", R"({"objects": [{"name": "Skidmarks", "position": [3, 0, 1],
      "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "blend": "Alpha"},
                     {"type": "VdxSkidmarks", "maxMarks": )" + std::to_string(maxMarks) + "}]}]}");
    ASSERT_TRUE(engine().LoadSceneNow("marks"));
    marks = engine().FindObjectOfType<VdxSkidmarks>();
    ASSERT_NE(marks, nullptr);
  }
  /// A strip of `count` sections one metre apart along +Z from z0; returns the last running index.
  int Strip(int count, float z0 = 0, float intensity = 1) {
    int last = -1;
    for (int i = 0; i < count; ++i) last = marks->AddSkidMark({0, 0, z0 + float(i)}, kUp, intensity, last);
    return last;
  }
  const Mesh& mesh() const { return *marks->markMesh(); }

  VdxSkidmarks* marks = nullptr;
};

TEST_F(SkidmarksTest, CreatedWithFreshBufferDrawingIntoItsFilterAtTheOrigin) {
  Load(8);
  EXPECT_EQ(marks->skidmarks.size(), 8u);
  EXPECT_EQ(marks->GetComponent<MeshFilter>()->sharedMesh(), marks->markMesh());
  Frames(1);
  EXPECT_EQ(marks->transform().position(), Vector3::zero());  // sections are world positions
}

TEST_F(SkidmarksTest, IntensityIsClampedAndNegativeAddsNothing) {
  Load(8);
  struct Case {
    float intensity;
    int expectedIndex;
    float stored;
  } cases[] = {{0.4f, 0, 0.4f}, {1.7f, 1, 1.0f}, {-0.1f, -1, 0}, {0.0f, 2, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(marks->AddSkidMark({1, 2, 3}, kUp, c.intensity, -1), c.expectedIndex) << c.intensity;
    if (c.expectedIndex >= 0) {
      EXPECT_FLOAT_EQ(marks->skidmarks[size_t(c.expectedIndex)].intensity, c.stored);
    }
  }
  EXPECT_EQ(marks->numMarks, 3);
  EXPECT_EQ(marks->skidmarks[0].pos, Vector3(1, 2.02f, 3));  // lifted by groundOffset along the normal
}

TEST_F(SkidmarksTest, StripStartsWithZeroLengthQuadAcrossTheTravel) {
  Load(8);
  const int first = marks->AddSkidMark({0, 0, 0}, kUp, 0.25f, -1);
  marks->AddSkidMark({0, 0, 1}, kUp, 0.75f, first);
  Frames(1);
  ASSERT_EQ(mesh().vertexCount(), 4);
  ASSERT_EQ(mesh().triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));
  // Driving along +Z on flat ground: cross(+Z, +Y) = -X, so the left edge lies at -X.
  const auto& v = mesh().vertices();
  EXPECT_EQ(v[2], Vector3(-kHalfWidth, 0.02f, 1));
  EXPECT_EQ(v[3], Vector3(kHalfWidth, 0.02f, 1));
  EXPECT_EQ(v[0], v[2]);  // the first section took the second one's edge points
  EXPECT_EQ(v[1], v[3]);
  // Opacity is the intensity, the colour black.
  const auto& c = mesh().colors();
  EXPECT_EQ(c[0], Color(0, 0, 0, 0.25f));
  EXPECT_EQ(c[1], Color(0, 0, 0, 0.25f));
  EXPECT_EQ(c[2], Color(0, 0, 0, 0.75f));
  EXPECT_EQ(c[3], Color(0, 0, 0, 0.75f));
  EXPECT_EQ(mesh().uv()[3], Vector2(1, 1));
  EXPECT_EQ(mesh().tangents()[0], Vector4(-1, 0, 0, 1));
}

TEST_F(SkidmarksTest, BrokenStripLeavesNoQuadBetweenTheTwoParts) {
  Load(16);
  Strip(3, 0);   // quads 0-1, 1-2
  Strip(2, 10);  // a wheel that stopped slipping passed -1: quad 3-4 only
  Frames(1);
  ASSERT_EQ(mesh().vertexCount(), 12);
  for (const Vector3& v : mesh().vertices()) EXPECT_FALSE(v.z > 2.5f && v.z < 9.5f) << v.z;
}

TEST_F(SkidmarksTest, RingBufferReusesOldestSlotsAndDropsQuadsOfOverwrittenPredecessors) {
  Load(4);
  Strip(6);  // indices 0..5 in slots 0,1,2,3,0,1
  EXPECT_EQ(marks->numMarks, 6);
  EXPECT_EQ(marks->skidmarks[0].pos.z, 4.0f);  // index 4 took the oldest slot
  EXPECT_EQ(marks->skidmarks[1].pos.z, 5.0f);
  // A quad needs a predecessor above numMarks - maxMarks = 2: index 2 still sits in slot 2 but no longer
  // counts, so only 3-4 and 4-5 draw.
  const bool expected[] = {true, true, false, false};
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(marks->SlotFormsQuad(slot), expected[slot]) << slot;
  Frames(1);
  EXPECT_EQ(mesh().vertexCount(), 8);
  EXPECT_EQ(mesh().triangleCount(), 4);
}

TEST_F(SkidmarksTest, PredecessorThatIsNoLongerLiveStartsANewStrip) {
  Load(4);
  Strip(5);  // indices 0..4; 0 was overwritten by 4
  const int stale[] = {0, -7, 7, 99};  // overwritten, negative, the slot being written, future
  for (int lastIndex : stale) {
    const int index = marks->AddSkidMark({5, 0, 5}, kUp, 1, lastIndex);
    EXPECT_EQ(marks->skidmarks[size_t(index % 4)].lastIndex, -1) << lastIndex;
  }
}

TEST_F(SkidmarksTest, MeshIsRebuiltOnlyInFramesWithNewMarks) {
  Load(16);
  Strip(3);
  EXPECT_TRUE(marks->updated);
  Frames(1);
  EXPECT_FALSE(marks->updated);
  const uint64_t built = mesh().version();
  Frames(5);
  EXPECT_EQ(mesh().version(), built);
  Strip(2, 20);
  Frames(1);
  EXPECT_GT(mesh().version(), built);
  EXPECT_EQ(mesh().vertexCount(), 12);
}

}  // namespace
}  // namespace taiga
