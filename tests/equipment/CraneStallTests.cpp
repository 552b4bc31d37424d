#include <gtest/gtest.h>

#include <cmath>

#include "equipment/CraneStall.h"
#include "support/EngineFixture.h"

namespace taiga {
namespace {

/// The relief valve on six bare joints (no bodies: the pressing comes from `heldPressing`, as when the
/// grapple holds a log pressed on the bed).
class CraneStallTest : public test::EngineFixture {
 protected:
  /// A fresh crane at rest.
  void Fresh() {
    for (int i = 0; i < CraneStall::kJoints; ++i) joints[i] = &engine().CreateObject("Joint")->transform();
    stall = {};
  }
  static bool Yaw(int i) { return i == 0 || i == CraneStall::kRotator; }
  static Quaternion Turn(int i, float degrees) {
    return Yaw(i) ? Quaternion::Euler(0, degrees, 0) : Quaternion::Euler(degrees, 0, 0);
  }
  /// One control step: joint `i` turns by `degrees` about its own axis (pitch, or yaw for the base and
  /// the rotator).
  bool Step(int i, float degrees, bool pressing) {
    stall.Begin(joints);
    joints[i]->SetLocalRotation(joints[i]->localRotation() * Turn(i, degrees));
    return stall.End(joints, pressing);
  }
  /// The joint's angle about its own axis (each joint here turns about that one axis only).
  float Angle(int i) const {
    const Quaternion q = joints[i]->localRotation();
    return 2 * std::atan2(Yaw(i) ? q.y : q.x, q.w) * Mathf::kRad2Deg;
  }

  CraneStall stall;
  CraneStall::Joints joints{};
};

// A joint that moved one way while nothing pressed is held in that sense once something presses, and may
// always back off; the rotator, which also keeps the grapple level, is never held; a joint that had not
// moved before the press may move either way. The second boom works on both sides of the vertical (at
// rest it is folded 140 degrees, past it, where the engine reads its pitch mirrored), and the timber
// crane's steps of at most 0.12 degrees a frame unfold it across the vertical: the sense is its turn,
// whichever way the pitch reads.
TEST_F(CraneStallTest, HoldsOnlyThePressingSense) {
  struct Case {
    const char* what;
    int joint;
    float before;  ///< degrees moved while free (0: not moved)
    float pressed; ///< degrees asked while pressing
    bool kept;
    float start = 0;  ///< the joint's pitch before
  };
  const Case cases[] = {
      {"main boom presses on", 1, 2, 2, false},
      {"main boom backs off", 1, 2, -2, true},
      {"jaw closing on a log", 4, -1, -1, false},
      {"jaw opening", 4, -1, 1, true},
      {"base slewing into a stake", 0, 1, 1, false},
      {"base slewing back", 0, 1, -1, true},
      {"rotator levelling", CraneStall::kRotator, 1, 1, true},
      {"second boom not moved before", 2, 0, 3, true},
      {"second boom past the vertical folds on", 2, 0.12f, 0.12f, false, 140},
      {"second boom past the vertical backs off", 2, 0.12f, -0.12f, true, 140},
      {"second boom unfolding across the vertical presses on", 2, -0.12f, -0.12f, false, 90.06f},
      {"second boom folding across the vertical backs off", 2, 0.12f, -0.12f, true, 89.94f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    joints[c.joint]->SetLocalRotation(Turn(c.joint, c.start));
    if (c.before != 0) {
      EXPECT_FALSE(Step(c.joint, c.before, false)) << "nothing presses: every move stands";
    }
    const float at = Angle(c.joint);
    const bool held = Step(c.joint, c.pressed, true);
    EXPECT_EQ(held, !c.kept);
    EXPECT_NEAR(Angle(c.joint), c.kept ? at + c.pressed : at, 1e-3f);
  }
}

// The press over, the joint moves on in its old sense.
TEST_F(CraneStallTest, ReleasesWhenThePressEnds) {
  Fresh();
  Step(1, 2, false);
  Step(1, 2, true);
  const float held = Angle(1);
  EXPECT_FALSE(Step(1, 2, false));
  EXPECT_NEAR(Angle(1), held + 2, 1e-3f);
}

}  // namespace
}  // namespace taiga
