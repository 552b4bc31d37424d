#include <gtest/gtest.h>

#include "progression/hud/TargetMarker.h"

namespace taiga {
namespace {

// A camera at the origin looking along +Z with a 60 degree view onto a 1280x720 canvas, margins of 240
// at the sides and 150 at the top and bottom.
TEST(TargetMarker, PlacesTheZoneOnScreenOrHoldsItInsideTheMargins) {
  struct Row {
    const char* what;
    Vector3 point;
    Vector2 expected;
    bool onScreen;
  } rows[] = {
      {"straight ahead", {0, 0, 50}, {640, 360}, true},
      {"far to the left", {-500, 0, 50}, {240, 360}, false},
      {"far above", {0, 500, 50}, {640, 150}, false},
      {"straight behind", {0, 0, -50}, {640, 570}, false},
  };
  for (const Row& r : rows) {
    bool onScreen = true;
    const Vector2 at =
        TargetMarker::Place(r.point, Vector3::zero(), Quaternion::identity(), 60, {1280, 720}, {240, 150}, onScreen);
    EXPECT_NEAR(at.x, r.expected.x, 0.5f) << r.what;
    EXPECT_NEAR(at.y, r.expected.y, 0.5f) << r.what;
    EXPECT_EQ(onScreen, r.onScreen) << r.what;
  }
}

}  // namespace
}  // namespace taiga
