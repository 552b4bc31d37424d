#include <gtest/gtest.h>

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
  /// One control step: joint `i` turns by `degrees` (pitch, or yaw for the base and the rotator).
  bool Step(int i, float degrees, bool pressing) {
    stall.Begin(joints);
    Vector3 e = joints[i]->localEulerAngles();
    if (i == 0 || i == CraneStall::kRotator) e.y += degrees;
    else e.x += degrees;
    joints[i]->SetLocalEulerAngles(e);
    return stall.End(joints, pressing);
  }
  float Angle(int i) const {
    const Vector3 e = joints[i]->localEulerAngles();
    return Mathf::DeltaAngle(0, i == 0 || i == CraneStall::kRotator ? e.y : e.x);
  }

  CraneStall stall;
  CraneStall::Joints joints{};
};

// A joint that moved one way while nothing pressed is held in that sense once something presses, and may
// always back off; the rotator, which also keeps the grapple level, is never held; a joint that had not
// moved before the press may move either way.
TEST_F(CraneStallTest, HoldsOnlyThePressingSense) {
  struct Case {
    const char* what;
    int joint;
    float before;  ///< degrees moved while free (0: not moved)
    float pressed; ///< degrees asked while pressing
    bool kept;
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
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
