/*
 * Pins down the conventions and edge values of the math types: degrees for angles, the direction
 * each axis turns, the order in which Euler angles combine, clamping, rounding and tolerant
 * equality. Most tests are tables or single calls with known results; the others go there and back
 * through an inverse or repeat a seeded random sequence. Other code that works with rotations
 * rests on these conventions, so a changed expectation here means changed behaviour there.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"

namespace taiga {
namespace {

// Compares through DeltaAngle, so 359.999 and 0 count as close although the plain difference is
// almost 360.
void ExpectAngles(Vector3 actual, Vector3 expected, float tolerance = 0.01f) {
  for (int i = 0; i < 3; ++i) {
    float d = std::fabs(Mathf::DeltaAngle(actual[i], expected[i]));
    EXPECT_LT(d, tolerance) << "axis " << i << ": " << actual[i] << " vs " << expected[i];
  }
}

struct EulerCase {
  Vector3 in;
  Vector3 out;
};

TEST(Quaternion, EulerReadOutTable) {
  const EulerCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 0, 0}, {30, 0, 0}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{100, 0, 0}, {80, 180, 180}},  // a pitch past vertical reads back turned by 180
      {{0, 270, 0}, {0, 270, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{0, 0, -45}, {0, 0, 315}},
      {{90, 45, 0}, {90, 45, 0}},  // gimbal lock: roll folds into yaw
  };
  for (const auto& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    SCOPED_TRACE(testing::Message() << "in " << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectAngles(e, c.out, 0.05f);
    // ExpectAngles would accept -30 for 330, so the range has to be checked separately: angles
    // read out from 0 up to but not including 360.
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
  }
}

TEST(Quaternion, RotationDirectionsFollowTheConventions) {
  // +Y turns +Z towards +X; +X turns +Y towards +Z; +Z turns +X towards +Y.
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::up(), Vector3::forward());
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // Roll first, then pitch, then yaw.
  Quaternion q = Quaternion::Euler(30, 40, 50);
  // In a product the right-hand rotation acts on the vector first, which is why the roll stands
  // last.
  Quaternion composed = Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
  EXPECT_TRUE(q == composed);
}

TEST(Quaternion, LookRotationAndSlerp) {
  Quaternion q = Quaternion::LookRotation({1, 0, 0});
  EXPECT_EQ(q * Vector3::forward(), Vector3::right());
  EXPECT_EQ(q * Vector3::up(), Vector3::up());
  // A zero vector has no direction to look in, and the answer is no rotation instead of NaN.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
  Quaternion up = Quaternion::LookRotation({0, 1, 0});  // parallel to up: any right vector
  EXPECT_EQ(up * Vector3::forward(), Vector3::up());
  Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);  // t clamps
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
}

TEST(Mathf, HelperEdgeValues) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
  EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
  // The range from 3 to 3 has no width; 0 comes back where a plain formula would divide by zero.
  EXPECT_EQ(Mathf::InverseLerp(3, 3, 7), 0);
  EXPECT_EQ(Mathf::InverseLerp(0, 10, 20), 1);
  // Negative input wraps upwards, unlike fmod, which would keep the sign and give -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
  EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  // The signed shorter way round: from 10 to 350 is 20 back, not 340 forward. A half turn from 0
  // to 180 counts as positive.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
  // Goes half of the 20 degrees from 350 on to 10 and does not wrap the result, hence 360 and not
  // 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_EQ(Mathf::MoveTowards(0, 1, 2), 1);
  EXPECT_EQ(Mathf::MoveTowards(0, -5, 2), -2);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
  // The third argument is a fraction, not a value between 2 and 4, so 3 is clamped to 1 and gives
  // the upper end.
  EXPECT_EQ(Mathf::SmoothStep(2, 4, 3), 4);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, RoundingGoesHalvesToEven) {
  // std::round would take 2.5 to 3 and 0.5 to 1; here a half goes to the even neighbour, also
  // below zero.
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.5f, 0}, {1.5f, 2}, {2.6f, 3}, {-0.4f, 0}};
  for (auto [in, out] : cases) {
    EXPECT_EQ(Mathf::RoundToInt(in), out) << in;
    EXPECT_EQ(Mathf::Round(in), float(out)) << in;
  }
}

TEST(Vector, NormalizedAngleAndEquality) {
  // A vector this short counts as having no direction and becomes zero, so callers must be ready
  // for a normalized vector of length 0.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
  EXPECT_FLOAT_EQ(Vector3(3, 0, 4).normalized().magnitude(), 1.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-3f);
  EXPECT_NEAR(Vector2::Angle({1, 0}, {0, 1}), 90.0f, 1e-4f);
  // Equality of vectors forgives a difference of about 1e-6 but not 1e-3; the EXPECT_EQ checks on
  // vectors in these tests rely on that.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));
}

TEST(Matrix4x4, TrsInverseRoundTrips) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  Vector3 p{0.5f, -1, 4};
  EXPECT_EQ(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
}

TEST(Random, SeededRangesRepeatAndStayInBounds) {
  Random::InitState(42);
  std::vector<float> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::Range(-1.0f, 1.0f));
  // The generator's state is shared by all static calls, so seeding again with 42 restarts the
  // sequence, which must then match exactly.
  Random::InitState(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(-1.0f, 1.0f), first[i]);
  for (int i = 0; i < 1000; ++i) {
    // With integers the upper bound is left out: Range(3, 6) gives 3, 4 or 5.
    int n = Random::Range(3, 6);
    EXPECT_GE(n, 3);
    EXPECT_LT(n, 6);
    EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
  }
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
}

}  // namespace
}  // namespace taiga
