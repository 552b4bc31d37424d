#include "vehicle/TruckFixture.h"
#include "vehicle/VehicleStability.h"

namespace taiga {
namespace {

class StabilityTest : public TruckFixture {
 protected:
  StabilityTest() {
    AddWheels();
    car->brake = 1000;
  }
};

using Torques = std::vector<float>;

TEST_F(StabilityTest, BrakeTorquesByPedalHandbrakeAndGearbox) {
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

TEST_F(StabilityTest, HandbrakeWorksTheRearWheelsOnlyAndLeavesTheFrontAsItWas) {
  car->brakeInput = 0.5f;
  VehicleStability::Braking(*car);  // front 500, rear 250
  car->handbrakeInput = 1;
  car->brakeInput = 0;
  VehicleStability::Braking(*car);
  EXPECT_EQ(Brakes(), (Torques{500, 500, 1500, 1500}));
}

TEST_F(StabilityTest, PedalAtExactlyTheThresholdChangesNothingInAutomatic) {
  car->brakeInput = 0.5f;
  VehicleStability::Braking(*car);
  car->brakeInput = 0.1f;
  VehicleStability::Braking(*car);
  EXPECT_EQ(Brakes(), (Torques{500, 500, 250, 250}));
}

TEST_F(StabilityTest, SteerAngleFollowsInputWithinTheSpeedDependentLimit) {
  struct Row {
    float input, drift;
    bool counter;
    float expected;
  } rows[] = {{0.5f, 0, false, 15}, {1, 0, false, 30}, {2.5f, 0, false, 30}, {-3, 0, false, -30},
              {0.5f, 0.2f, true, 21}, {0.5f, 0.2f, false, 15}};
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
  VehicleStability::DriftVariables(*car);
  EXPECT_FALSE(car->ABS || car->ESP);

  car->_wheelTypeChoise = WheelType::AWD;
  car->ABS = true;
  VehicleStability::DriftVariables(*car);
  EXPECT_TRUE(car->ABS);
}

}  // namespace
}  // namespace taiga
