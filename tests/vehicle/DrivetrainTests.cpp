#include "vehicle/TorqueCurve.h"
#include "vehicle/VehicleDrivetrain.h"
#include "vehicle/TruckFixture.h"

namespace taiga {
namespace {

using DrivetrainTest = TruckFixture;

TEST_F(DrivetrainTest, OverTorqueCutsAboveTopSpeedWithEngineOffAndInFastReverse) {
  struct Row {
    float speed;
    bool running, reverse, expected;
  } rows[] = {
      {100, true, false, false}, {220, true, false, false}, {221, true, false, true},  // maxspeed 220
      {10, false, false, true},                                                         // engine off
      {18, true, true, false},   {19, true, true, true},                                // reverse limit 18
  };
  for (const Row& r : rows) {
    car->speed = r.speed;
    car->engineRunning = r.running;
    car->reverseGear = r.reverse;
    EXPECT_EQ(car->OverTorque(), r.expected) << r.speed << " km/h running " << r.running << " reverse " << r.reverse;
  }
}

TEST_F(DrivetrainTest, DriveTorqueIsSharedEvenlyByTheDrivenWheels) {
  struct Row {
    WheelType type;
    int extras;
    bool extrasDriven;
    float front, rear;  // per wheel, engineTorque 3000
  } rows[] = {
      {WheelType::RWD, 0, true, 0, 3000},    {WheelType::FWD, 0, true, 3000, 0},
      {WheelType::AWD, 0, true, 1500, 1500}, {WheelType::DRIFT, 0, true, 900, 2100},
      {WheelType::AWD, 2, true, 1000, 1000}, {WheelType::RWD, 2, true, 0, 1500},
      {WheelType::AWD, 4, true, 750, 750},   {WheelType::AWD, 2, false, 1500, 1500},
      {WheelType::FWD, 2, true, 1500, 1500},
  };
  car->engineTorque = 3000;
  for (const Row& r : rows) {
    car->_wheelTypeChoise = r.type;
    car->applyEngineTorqueToExtraRearWheelColliders = r.extrasDriven;
    car->ExtraRearWheelsCollider.clear();
    for (int i = 0; i < r.extras; ++i)
      car->ExtraRearWheelsCollider.push_back(engine.CreateObject("X", &car->transform())->AddComponent<WheelCollider>());
    const VehicleDrivetrain::TorqueSplit split = VehicleDrivetrain::DriveTorqueSplit(*car);
    EXPECT_NEAR(split.front, r.front, 0.01f) << int(r.type) << " with " << r.extras << " extra wheels";
    EXPECT_NEAR(split.rear, r.rear, 0.01f) << int(r.type) << " with " << r.extras << " extra wheels";
  }
}

TEST_F(DrivetrainTest, TractionControlCutsASpinningWheelAndLeavesSlowOnesAlone) {
  struct Row {
    float slip, rpm, expected;  // nominal 1000, engineTorque 3000, TCSStrength 1
    bool active;
  } rows[] = {
      {0.5f, 300, 500, true},     // 1000 - 0.5 x 1000
      {0.25f, 300, 1000, false},  // at the threshold: the negative branch adds nothing
      {-0.4f, 300, 600, false},   // sliding backwards under drive: + clamp(-400, -3000, 0)
      {0.9f, 99, 1000, false},    // below 100 rpm: untouched
      {0.9f, -100, 100, true},    // |rpm| counts
      {4.0f, 300, -2000, true},   // the cut is held to engineTorque, not to the wheel's torque
  };
  car->engineTorque = 3000;
  for (const Row& r : rows) {
    bool active = !r.active;
    const float torque = VehicleDrivetrain::TractionTorque(*car, r.slip, r.rpm, 1000, active);
    EXPECT_NEAR(torque, r.expected, 1e-3f) << r.slip << " at " << r.rpm << " rpm";
    EXPECT_EQ(active, r.active) << r.slip << " at " << r.rpm << " rpm";
  }
}

TEST_F(DrivetrainTest, EngineStallsOnlyWhenAllowedAndNotStarting) {
  struct Row {
    bool canStall, starting, expectedRunning;
  } rows[] = {{true, false, false}, {false, false, true}, {true, true, true}};
  for (const Row& r : rows) {
    car->engineRunning = true;
    car->engineRPM = 400;  // under half of minEngineRPM, and the lerp cannot lift it above 500 in one step
    car->fuelInput = 0;    // no fuel: the engine speed decays
    car->canEngineStall = r.canStall;
    car->engineStarting = r.starting;
    VehicleDrivetrain::Step(*car, 0.02f);
    EXPECT_EQ(car->engineRunning, r.expectedRunning) << "canStall " << r.canStall << " starting " << r.starting;
  }
}

TEST_F(DrivetrainTest, StoppedEngineHasNoFuelAndItsSpeedDecaysToZero) {
  car->engineRunning = false;
  car->engineRPM = 3000;
  for (int i = 0; i < 500; ++i) VehicleDrivetrain::Step(*car, 0.02f);
  EXPECT_EQ(car->fuelInput, 0);
  EXPECT_LT(car->engineRPM, 1);
}

TEST_F(DrivetrainTest, TargetRpmFollowsWheelSpeedWithinTheGear) {
  // Gear 1 spans 20..40 km/h on the gearbox scale: at 30, t = (30 - 20) / 40 = 0.25 -> 1000 + 0.25 x 6000.
  car->currentGear = 1;
  car->wheelRPMToSpeed = 30;
  car->clutchInput = 0;
  EXPECT_FLOAT_EQ(VehicleDrivetrain::TargetRpm(*car), 2500);
  // Clutch fully in: the throttle alone sets it, clamped to the range.
  car->clutchInput = 1;
  car->gasInput = 0.5f;
  EXPECT_FLOAT_EQ(VehicleDrivetrain::TargetRpm(*car), 3500);
  // Reverse uses twice the first gear's speed and the brake pedal (automatic gearbox).
  car->currentGear = 0;
  car->reverseGear = true;
  car->clutchInput = 0;
  car->wheelRPMToSpeed = 10;  // t = 10 / 40
  EXPECT_FLOAT_EQ(VehicleDrivetrain::TargetRpm(*car), 2500);
}

TEST_F(DrivetrainTest, AutomaticShiftingRespectsTopGearFirstGearAndDrifting) {
  struct Row {
    int gear;
    float speed;
    bool drifting;
    float frontLeftRpm;
    bool up, down;
  } rows[] = {
      {0, 22, false, 100, true, false},   // 20 x 1.1 reached
      {0, 21, false, 100, false, false},  // not yet
      {0, 22, true, 100, false, false},   // drifting: no upshift
      {0, 22, false, -5, false, false},   // front wheel turning backwards
      {5, 500, false, 100, false, false}, // top gear (totalGears - 1)
      {0, 0, false, 0, false, false},     // gear 0 never shifts down
      {2, 35, false, 100, false, true},   // below 40 x 0.9
      {2, 36, false, 100, false, false},
  };
  for (const Row& r : rows) {
    car->currentGear = r.gear;
    car->speed = r.speed;
    car->driftingNow = r.drifting;
    EXPECT_EQ(VehicleDrivetrain::UpshiftDue(*car, r.frontLeftRpm), r.up) << "gear " << r.gear << " at " << r.speed;
    EXPECT_EQ(VehicleDrivetrain::DownshiftDue(*car), r.down) << "gear " << r.gear << " at " << r.speed;
  }
}

TEST_F(DrivetrainTest, BrakeBelowOneMetrePerSecondEngagesReverseAfterTheShiftDelay) {
  car->brakeInput = 0.5f;
  car->canGoReverseNow = true;
  EXPECT_FALSE(VehicleDrivetrain::ReverseDue(*car, 1.0f));  // still rolling forward at 1 m/s
  ASSERT_TRUE(VehicleDrivetrain::ReverseDue(*car, 0.5f));
  VehicleDrivetrain::GearBox(*car, 1 / 60.f);  // no body: forward velocity 0
  EXPECT_TRUE(car->changingGear);
  EXPECT_FALSE(car->reverseGear);
  Run(0.3f);
  EXPECT_FALSE(car->reverseGear) << "before gearShiftingDelay (0.35 s)";
  Run(0.1f);
  EXPECT_TRUE(car->reverseGear);
  EXPECT_EQ(car->currentGear, 0);
  EXPECT_FALSE(car->changingGear);

  // Gas in reverse returns to gear 0 forward the same way.
  car->brakeInput = 0;
  car->gasInput = 0.5f;
  VehicleDrivetrain::GearBox(*car, 1 / 60.f);
  Run(0.4f);
  EXPECT_FALSE(car->reverseGear);
}

TEST_F(DrivetrainTest, KillOrStartEngineRunsTheTwoSecondStart) {
  car->KillOrStartEngine();
  EXPECT_TRUE(car->engineStarting);
  EXPECT_FALSE(car->engineRunning);
  Run(1.05f);
  EXPECT_TRUE(car->engineRunning);
  car->KillOrStartEngine();  // ignored while the starter still turns
  EXPECT_TRUE(car->engineRunning);
  Run(1.0f);
  EXPECT_FALSE(car->engineStarting);
  car->KillOrStartEngine();
  EXPECT_FALSE(car->engineRunning);
}

TEST(TorqueCurve, InterpolatesBetweenKeysAndHoldsTheEnds) {
  TorqueCurve curve{{{0, 1.0f}, {20, 0.5f}, {40, 0.0f}}};
  EXPECT_FLOAT_EQ(curve.Evaluate(-5), 1.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(10), 0.75f);
  EXPECT_FLOAT_EQ(curve.Evaluate(30), 0.25f);
  EXPECT_FLOAT_EQ(curve.Evaluate(100), 0.0f);
  EXPECT_FLOAT_EQ(TorqueCurve{}.Evaluate(3), 0.0f);
}

}  // namespace
}  // namespace taiga
