/*
 * Checks the rules for brake torque, ESP, ABS, steering and drift trucks by calling
 * VehicleStability functions on a car whose fields each test sets first. Results are read from the
 * wheel colliders or from return values, and no test here advances the engine. The rows of a table
 * share one car, so torques written by one call are still there at the next, and some expectations
 * depend on that order.
 */
#include "vehicle/TruckFixture.h"
#include "vehicle/VehicleStability.h"

namespace taiga {
namespace {

class StabilityTest : public TruckFixture {
 protected:
  StabilityTest() {
    AddWheels();
    // A round 1000 makes the expected torques easy to read as pedal x 1000.
    car->brake = 1000;
    car->holdAtStart = false;  // the pedals' own torques (the start hold is tested on the test track)
  }
};

using Torques = std::vector<float>;

TEST_F(StabilityTest, BrakeTorquesByPedalHandbrakeAndGearbox) {
  // Going forward, the front wheels get pedal x brake and the rear wheels half of it: 0.8 x 1000 =
  // 800 and 400. In manual reverse all four get the full amount, 0.5 x 1000 = 500.
  struct Row {
    const char* what;
    bool automatic, reverse;
    float brake, handbrake;
    Torques expected;  // FL, FR, RL, RR
  } rows[] = {
      {"pedal forward", true, false, 0.8f, 0, {800, 800, 400, 400}},
      {"pedal in reverse, automatic: it drives", true, true, 0.8f, 0, {0, 0, 0, 0}},
      {"pedal released", true, false, 0.05f, 0, {0, 0, 0, 0}},
      {"manual reverse brakes all four", false, true, 0.5f, 0, {500, 500, 500, 500}},
      {"manual forward", false, false, 0.5f, 0, {500, 500, 250, 250}},
      {"manual released", false, false, 0.1f, 0, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    car->automaticGear = r.automatic;
    car->reverseGear = r.reverse;
    car->brakeInput = r.brake;
    car->handbrakeInput = r.handbrake;
    VehicleStability::Braking(*car);
    EXPECT_EQ(Brakes(), r.expected) << r.what;
  }
}

TEST_F(StabilityTest, HandbrakeWorksEveryRearAxleAndLeavesTheFrontAsItWas) {
  // Two extra rear axles, left and right wheel each, hung under the truck.
  for (const char* name : {"X0L", "X0R", "X1L", "X1R"})
    car->ExtraRearWheelsCollider.push_back(engine.CreateObject(name, &car->transform())->AddComponent<WheelCollider>());
  auto extras = [&] {
    Torques out;
    for (auto& w : car->ExtraRearWheelsCollider) out.push_back(w->brakeTorque);
    return out;
  };
  car->brakeInput = 0.5f;
  VehicleStability::Braking(*car);  // front 500, rear axles 250
  EXPECT_EQ(extras(), (Torques{250, 250, 250, 250})) << "the pedal brakes the extra axles like the rear one";
  // The pedal goes to 0 in the same step, yet the front keeps the 500 of the previous call: with
  // the handbrake pulled, only the rear axles get a new torque. A later call with both released
  // has to clear the extra axles too.
  car->handbrakeInput = 1;
  car->brakeInput = 0;
  VehicleStability::Braking(*car);
  EXPECT_EQ(Brakes(), (Torques{500, 500, 1500, 1500}));
  EXPECT_EQ(extras(), (Torques{1500, 1500, 1500, 1500}));
  car->handbrakeInput = 0;
  VehicleStability::Braking(*car);
  EXPECT_EQ(extras(), (Torques{0, 0, 0, 0})) << "released, no axle stays braked";
}

TEST_F(StabilityTest, EspBrakesTheInnerRearForAFrontSlideAndTheOuterFrontForARearSlide) {
  using Slot = VehicleStability::WheelSlot;
  struct Row {
    float yawRate;
    Slot frontSlides, rearSlides;
  } rows[] = {
      {0.4f, Slot::RearRight, Slot::FrontLeft},   // turning right: the inner side is the right
      {-0.4f, Slot::RearLeft, Slot::FrontRight},  // turning left
      {0, Slot::None, Slot::None},                // no yaw, no braking
  };
  for (const Row& r : rows) {
    // The sign of the yaw rate alone picks the pair of wheels; no car is involved.
    const VehicleStability::EspPairing p = VehicleStability::EspPairingFor(r.yawRate);
    EXPECT_EQ(p.frontSlides, r.frontSlides) << r.yawRate;
    EXPECT_EQ(p.rearSlides, r.rearSlides) << r.yawRate;
  }
  struct Slip {
    // The slips count by magnitude and their sum must exceed the threshold: 0.15 + 0.1 = 0.25
    // gives nothing, while 0.2 + 0.1 = 0.3 gives 0.3 x 1000 x 0.5 = 150.
    float left, right, torque;  // ESPThreshold 0.25, brake 1000, ESPStrength 0.5
  } slips[] = {{0.1f, 0.1f, 0}, {0.15f, -0.1f, 0}, {0.2f, -0.1f, 150}, {0.6f, 0.4f, 500}};
  for (const Slip& s : slips)
    EXPECT_NEAR(VehicleStability::EspBrake(*car, s.left, s.right), s.torque, 1e-3f) << s.left << " " << s.right;
}

TEST_F(StabilityTest, AbsReleasesALockingWheelOnlyOnThePedalAndNeverWithTheHandbrake) {
  struct Row {
    // The wheel is released once |slip| x pedal reaches the threshold. Halving a float is exact,
    // so 0.5 x 0.7 lands right on 0.35 and tests the boundary itself.
    float slip, pedal, handbrake;
    bool abs, releases;  // ABSThreshold 0.35
  } rows[] = {
      {0.5f, 0.8f, 0, true, true},     // 0.40 >= 0.35
      {-0.5f, 0.7f, 0, true, true},    // 0.35, sign of the slip does not matter
      {0.5f, 0.6f, 0, true, false},    // 0.30
      {0.9f, 1, 0.5f, true, false},    // handbrake pulled: bypassed
      {0.9f, 1, 0.1f, true, true},     // at exactly 0.1 the handbrake is not pulled
      {0.9f, 1, 0, false, false},      // switched off
  };
  for (const Row& r : rows) {
    car->ABS = r.abs;
    car->brakeInput = r.pedal;
    car->handbrakeInput = r.handbrake;
    EXPECT_EQ(VehicleStability::AbsReleases(*car, r.slip), r.releases) << r.slip << " x " << r.pedal;
  }
}

TEST_F(StabilityTest, PedalAtExactlyTheThresholdChangesNothingInAutomatic) {
  // The first call leaves 500 front and 250 rear. In automatic, 0.1 neither brakes nor releases,
  // so those torques stay; 0.05 would clear them, and in manual 0.1 does so as well.
  car->brakeInput = 0.5f;
  VehicleStability::Braking(*car);
  car->brakeInput = 0.1f;
  VehicleStability::Braking(*car);
  EXPECT_EQ(Brakes(), (Torques{500, 500, 250, 250}));
}

TEST_F(StabilityTest, SteerAngleFollowsInputWithinTheSpeedDependentLimit) {
  // The angle is input x steerAngle, kept within plus or minus steerAngle: 0.5 x 30 = 15, and 2.5
  // stops at 30. Counter steering adds the drift angle to the input: (0.5 + 0.2) x 30 = 21.
  struct Row {
    float input, drift;
    bool counter;
    float expected;
  } rows[] = {{0.5f, 0, false, 15}, {1, 0, false, 30}, {2.5f, 0, false, 30}, {-3, 0, false, -30},
              {0.5f, 0.2f, true, 21}, {0.5f, 0.2f, false, 15}};
  // Sets the current limit by hand, in degrees; the rows are worked out for 30.
  car->steerAngle = 30;
  for (const Row& r : rows) {
    car->steerInput = r.input;
    car->driftAngle = r.drift;
    car->applyCounterSteering = r.counter;
    VehicleStability::ApplySteering(*car, *car->FrontLeftWheelCollider);
    EXPECT_FLOAT_EQ(car->FrontLeftWheelCollider->steerAngle, r.expected) << r.input;
  }
}

TEST_F(StabilityTest, DriftTruckHasEveryAidOffWhateverTheDashboardSays) {
  car->_wheelTypeChoise = WheelType::DRIFT;
  VehicleStability::DriftVariables(*car);
  EXPECT_FALSE(car->ABS || car->TCS || car->ESP || car->steeringHelper);
  car->ABS = car->ESP = true;  // the dashboard buttons switch them back on
  // The aids are forced off on each call, so one switched back on lasts only until the next call.
  VehicleStability::DriftVariables(*car);
  EXPECT_FALSE(car->ABS || car->ESP);

  // With another wheel type the same call must leave ABS as it was set.
  car->_wheelTypeChoise = WheelType::AWD;
  car->ABS = true;
  VehicleStability::DriftVariables(*car);
  EXPECT_TRUE(car->ABS);
}

}  // namespace
}  // namespace taiga
