/*
 * Checks how touch, tilt and on-screen pedals become the car's steering, gas, boost and handbrake
 * values. The tests call the VehicleDriverInput functions directly on the fixture's car. For the
 * on-screen wheel, SteeringWheelPointer takes the touch and StepSteeringWheelAngle follows before
 * the angle is read.
 */
#include "controls/VdxUIController.h"
#include "platform/input/InputSystem.h"
#include "vehicle/TruckFixture.h"
#include "vehicle/VehicleDriverInput.h"

namespace taiga {
namespace {

using DriverInputTest = TruckFixture;

// The share is angle / 270 with its sign kept: -100 / 270 = -0.3704 becomes -0.37. The tolerance
// is far below one hundredth, so rounding a half the wrong way fails.
TEST(SteeringWheelInput, IsTheAngleShareRoundedToTwoDecimalsHalvesToEven) {
  struct Row {
    float angle, expected;
  } rows[] = {
      {0, 0}, {270, 1}, {-270, -1}, {135, 0.5f},
      {1.35f, 0.0f},   // 0.5 hundredths rounds to the even 0
      {4.05f, 0.02f},  // 1.5 hundredths rounds to the even 2
      {-100, -0.37f},  // -37.04 hundredths
  };
  for (const Row& r : rows)
    EXPECT_NEAR(VehicleDriverInput::SteeringWheelInput(r.angle, 270), r.expected, 1e-6f) << r.angle;
}

TEST_F(DriverInputTest, SteeringWheelTurnsWithTheTouchAndHoldsAtTheLimit) {
  car->steeringWheelCenter = {100, 100};
  // Screen y grows downwards, so y = 50 is above the centre at 100. Passing true begins the press
  // and takes this touch as the reference angle, 0.
  VehicleDriverInput::SteeringWheelPointer(*car, {100, 50}, true);  // straight above the centre
  EXPECT_TRUE(car->isSteeringWheelPressed());
  EXPECT_FLOAT_EQ(car->steeringWheelTempAngle, 0);
  // Dragged to the right of the centre, a quarter turn: the wheel turns by +90.
  VehicleDriverInput::SteeringWheelPointer(*car, {150, 100}, false);
  VehicleDriverInput::StepSteeringWheelAngle(*car);
  EXPECT_FLOAT_EQ(car->steeringWheelAngle, 90);
  // Further round the bottom (angle from up 180), then across on the left: the angle shrinks there.
  VehicleDriverInput::SteeringWheelPointer(*car, {100.001f, 150}, false);
  VehicleDriverInput::StepSteeringWheelAngle(*car);
  // The touch went from 90 to 180 degrees, adding 90 to the earlier 90. Its x of 100.001 keeps it
  // just right of the centre, the side where the angle grows.
  EXPECT_NEAR(car->steeringWheelAngle, 180, 0.01f);
  car->steeringWheelAngle = 265;
  car->steeringWheelTempAngle = 90;
  // The touch is at about 178.9 degrees against a reference of 90, so the sum would be 265 + 88.9
  // = 353.9 without the limit.
  VehicleDriverInput::SteeringWheelPointer(*car, {101, 150}, false);  // +90 more, right of centre
  VehicleDriverInput::StepSteeringWheelAngle(*car);
  EXPECT_FLOAT_EQ(car->steeringWheelAngle, 270) << "held at steeringWheelMaximumsteerAngle";
}

TEST_F(DriverInputTest, TouchInsideTheDeadZoneOnlyMovesTheReference) {
  car->steeringWheelCenter = {100, 100};
  VehicleDriverInput::SteeringWheelPointer(*car, {100, 50}, true);
  VehicleDriverInput::SteeringWheelPointer(*car, {103, 100}, false);  // 3 px from the centre, radius 5
  VehicleDriverInput::StepSteeringWheelAngle(*car);
  EXPECT_FLOAT_EQ(car->steeringWheelAngle, 0);
  // The reference has to follow even here; otherwise the next drag outside the dead zone would add
  // the skipped 90 degrees in one jump.
  EXPECT_FLOAT_EQ(car->steeringWheelTempAngle, 90);
}

TEST_F(DriverInputTest, ReleasedWheelReturnsTenDegreesPerStepAndSnapsToCentre) {
  car->steeringWheelAngle = 25;
  car->steeringWheelPressed = false;
  // The step is the default steeringWheelResetPosSpeed of 10. From 5 a full step would overshoot
  // to -5, so the wheel goes to 0 and stays there.
  float expected[] = {15, 5, 0, 0};
  for (float e : expected) {
    VehicleDriverInput::StepSteeringWheelAngle(*car);
    EXPECT_FLOAT_EQ(car->steeringWheelAngle, e);
  }
  car->steeringWheelAngle = -12;
  VehicleDriverInput::StepSteeringWheelAngle(*car);
  EXPECT_FLOAT_EQ(car->steeringWheelAngle, -2);
}

TEST_F(DriverInputTest, TouchPedalsGiveNoGasWhileShiftingAndHandbrakeHasHysteresisOnlyForUI) {
  SceneObject* panel = engine.CreateObject("Pedals");
  auto* gas = engine.CreateObject("Gas", &panel->transform())->AddComponent<VdxUIController>();
  auto* handbrake = engine.CreateObject("Handbrake", &panel->transform())->AddComponent<VdxUIController>();
  auto* boost = engine.CreateObject("Boost", &panel->transform())->AddComponent<VdxUIController>();
  car->gasPedalUI = gas;
  car->handbrakeUI = handbrake;
  car->boostUI = boost;
  gas->input = 0.8f;
  boost->input = 0.3f;
  car->changingGear = true;
  VehicleDriverInput::UIControlling(*car);
  // The gas button still reports 0.8; the value is only held back during the shift and returns
  // once changingGear is false.
  EXPECT_EQ(car->gasInput, 0);
  EXPECT_FLOAT_EQ(car->boostInput, 1) << "boost = clamp(0.6, 1, 2.5)";
  car->changingGear = false;
  VehicleDriverInput::UIControlling(*car);
  EXPECT_FLOAT_EQ(car->gasInput, 0.8f);
  // Inputs of 0.5 and 0.95 give a full handbrake, while 0.05 and exactly 0.1 release one that was
  // on. The previous value is set for each row because the result may depend on it.
  struct Row {
    float handbrake, before, after;
  } rows[] = {{0.5f, 0, 1}, {0.05f, 1, 0}, {0.1f, 1, 0}, {0.95f, 1, 1}};
  for (const Row& r : rows) {
    handbrake->input = r.handbrake;
    car->handbrakeInput = r.before;
    VehicleDriverInput::UIControlling(*car);
    EXPECT_EQ(car->handbrakeInput, r.after) << "handbrake button " << r.handbrake;
  }
}

TEST_F(DriverInputTest, TiltSteersUnclampedTimesTheMultiplier) {
  car->useAccelerometerForSteer = true;
  engine.System<InputSystem>().SetAcceleration({0.7f, -0.7f, 0});
  engine.RunFrame(1 / 60.f);
  VehicleDriverInput::MobileSteeringInputs(*car);
  // 0.7 times the default gyroTiltMultiplier of 2 is 1.4, so code reading steerInput cannot assume
  // a range of -1 to 1.
  EXPECT_FLOAT_EQ(car->steerInput, 1.4f);
}

TEST_F(DriverInputTest, TiltWinsOverTheOnScreenWheel) {
  car->mobileController = true;
  car->useAccelerometerForSteer = true;
  car->steeringWheelControl = true;
  VehicleDriverInput::ArrangeTouchControls(*car);
  // The conflict is settled by clearing the flag itself, so a caller that switches on both loses
  // the on-screen wheel setting.
  EXPECT_FALSE(car->steeringWheelControl);
}

}  // namespace
}  // namespace taiga
