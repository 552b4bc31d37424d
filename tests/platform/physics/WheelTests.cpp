#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsTestWorld.h"
#include "platform/physics/WheelSlip.h"

namespace taiga {
namespace {

using test::PhysicsTestWorld;

// ---- Friction curve ---------------------------------------------------------------------------------

struct CurveCase {
  float slip, expected;
};

TEST(WheelFrictionCurve, FollowsTheCurveFormulaOnBothSides) {
  const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.75f, 1.0f};
  const CurveCase cases[] = {
      {0.0f, 0.0f},
      {0.2f, 0.625f},   // a = 0.5: 0.5 + 0.25 - 0.125
      {0.4f, 1.0f},     // extremum
      {0.6f, 0.875f},   // halfway: 1 + (0.75 - 1) * (0.75 - 0.25)
      {0.8f, 0.75f},    // asymptote
      {3.0f, 0.75f},    // beyond
  };
  for (const CurveCase& c : cases) {
    EXPECT_NEAR(curve.Evaluate(c.slip), c.expected, 1e-5f) << c.slip;
    EXPECT_NEAR(curve.Evaluate(-c.slip), c.expected, 1e-5f) << -c.slip;
  }
  // Slope at zero is extremumValue / extremumSlip.
  EXPECT_NEAR(curve.Evaluate(1e-4f) / 1e-4f, 2.5f, 1e-2f);
}

TEST(WheelSlip, DefinitionsAreBoundedSignedAndContinuousThroughRest) {
  EXPECT_NEAR(WheelSlip::Forward(10, 0), 1.0f, 1e-6f);    // spinning from rest
  EXPECT_NEAR(WheelSlip::Forward(0, 10), -1.0f, 1e-6f);   // locked, sliding
  EXPECT_NEAR(WheelSlip::Forward(-10, 0), -1.0f, 1e-6f);  // spinning backwards from rest
  EXPECT_NEAR(WheelSlip::Forward(10, 10), 0.0f, 1e-6f);   // rolling
  EXPECT_NEAR(WheelSlip::Forward(1e-4f, 0), 1e-4f / WheelSlip::kForwardSlipSpeed, 1e-6f);
  EXPECT_NEAR(WheelSlip::Sideways(0.1f, 10), std::atan(0.01f), 1e-6f);
  EXPECT_LT(WheelSlip::Sideways(-0.1f, 10), 0.0f);
  EXPECT_NEAR(WheelSlip::Sideways(1e-4f, 0), 1e-4f, 1e-6f);
}

// ---- Vehicles ---------------------------------------------------------------------------------------

/// A box on `axles` pairs of wheels, wheel tops at the body's origin height.
struct TestVehicle {
  BodyId body;
  std::vector<WheelId> wheels;
  WheelDesc desc;
  float mass;
};

TestVehicle MakeVehicle(PhysicsWorld& world, Vector3 position, Quaternion rotation, float mass, int axles,
                        const WheelDesc& desc, Vector3 bodySize) {
  BodyDesc d{BodyKind::Dynamic, position, rotation, {}};
  d.settings.mass = mass;
  d.settings.sleepThreshold = 0;  // never sleeps: the tyres alone must hold it
  d.settings.angularDrag = 0;
  TestVehicle v{world.CreateBody(d), {}, desc, mass};
  ColliderDesc chassis;
  chassis.shape.size = bodySize;
  world.AddCollider(v.body, chassis);
  world.SetCenterOfMass(v.body, {0, 0, 0});
  world.SetVehicleSubsteps(v.body, {30, 20, 20});
  const float length = bodySize.z - 1.0f;
  for (int axle = 0; axle < axles; ++axle)
    for (float side : {-1.0f, 1.0f}) {
      WheelDesc w = desc;
      w.localPosition = {side * (bodySize.x * 0.5f - 0.2f), 0, length * 0.5f - length * axle / std::max(axles - 1, 1)};
      v.wheels.push_back(world.AddWheel(v.body, w));
    }
  return v;
}

WheelDesc CarWheel() {
  WheelDesc w;
  w.radius = 0.4f;
  w.suspensionDistance = 0.3f;
  w.spring = 35000;
  w.damper = 3500;
  w.targetPosition = 0.5f;
  w.mass = 20;
  w.wheelDampingRate = 0.25f;
  w.forwardFriction = {0.4f, 1.0f, 0.8f, 0.75f, 1.0f};
  w.sidewaysFriction = {0.25f, 1.0f, 0.5f, 0.75f, 1.0f};
  return w;
}

struct WheelWorld : PhysicsTestWorld {
  void SetAll(const TestVehicle& v, float motor, float brake) {
    for (WheelId id : v.wheels) {
      WheelDesc d = world.GetWheel(id);
      d.motorTorque = motor;
      d.brakeTorque = brake;
      world.SetWheel(id, d);
    }
  }
  float Speed(const TestVehicle& v) { return world.GetVelocity(v.body).magnitude(); }
};

TEST(WheelCollider, SuspensionSettlesAtLoadOverSpringAndStaysPutOnFlatGround) {
  WheelWorld t;
  t.Floor();
  TestVehicle v = MakeVehicle(t.world, {0, 0.6f, 0}, {}, 1000, 2, CarWheel(), {2, 0.5f, 4});
  t.SetAll(v, 0, 1000);
  t.Simulate(10);
  const float expected = 1000 * 9.81f / (4 * 35000);  // m g / (4 k)
  const float rest = 0.3f * 0.5f;
  for (WheelId id : v.wheels) {
    const WheelState& s = t.world.GetWheelState(id);
    ASSERT_TRUE(s.isGrounded);
    EXPECT_NEAR(rest - s.suspensionPosition, expected, 0.05f * expected);
    EXPECT_NEAR(s.force, 1000 * 9.81f / 4, 0.05f * 1000 * 9.81f / 4);
  }
  EXPECT_LT(t.Speed(v), 0.001f);
}

TEST(WheelCollider, BrakedVehicleHoldsOnThirtyPercentSlope) {
  WheelWorld t;
  const float angle = std::atan(0.3f) * Mathf::kRad2Deg;
  const Quaternion tilt = Quaternion::Euler(-angle, 0, 0);  // rises towards +Z
  t.StaticBox({0, -0.5f, 0}, {60, 1, 60}, tilt);
  TestVehicle v = MakeVehicle(t.world, tilt * Vector3{0, 0.6f, 0}, tilt, 1000, 2, CarWheel(), {2, 0.5f, 4});
  t.SetAll(v, 0, 3000);
  t.Simulate(3);
  const Vector3 start = t.world.GetPosition(v.body);
  t.Simulate(7);
  EXPECT_LT(t.Speed(v), 0.001f);
  EXPECT_LT((t.world.GetPosition(v.body) - start).magnitude(), 0.005f);
}

TEST(WheelCollider, FullTorqueOnLowGripSpinsTheDrivenWheels) {
  WheelWorld t;
  t.Floor();
  WheelDesc w = CarWheel();
  w.forwardFriction.stiffness = w.sidewaysFriction.stiffness = 0.3f;
  TestVehicle v = MakeVehicle(t.world, {0, 0.6f, 0}, {}, 1000, 2, w, {2, 0.5f, 4});
  t.Simulate(2);
  for (int i = 2; i < 4; ++i) {  // rear axle driven
    WheelDesc d = t.world.GetWheel(v.wheels[i]);
    d.motorTorque = 1500;
    t.world.SetWheel(v.wheels[i], d);
  }
  for (int step = 0; step < 3; ++step) {
    t.world.Step(PhysicsTestWorld::kStep);
    EXPECT_GT(t.world.GetWheelState(v.wheels[2]).forwardSlip, 0.25f) << step;
    EXPECT_NEAR(t.world.GetWheelState(v.wheels[0]).forwardSlip, 0.0f, 0.1f) << step;
  }
  EXPECT_GT(t.world.GetWheelState(v.wheels[2]).rpm, 0.0f);
}

TEST(WheelCollider, HardBrakingFromSpeedLocksTheWheels) {
  WheelWorld t;
  t.Floor();
  TestVehicle v = MakeVehicle(t.world, {0, 0.6f, 0}, {}, 1000, 2, CarWheel(), {2, 0.5f, 4});
  t.Simulate(1);
  t.SetAll(v, 400, 0);  // below the grip: the wheels roll
  t.Simulate(4);
  ASSERT_GT(t.world.GetVelocity(v.body).z, 5.0f);
  ASSERT_LT(t.world.GetWheelState(v.wheels[0]).forwardSlip, 0.2f);
  t.SetAll(v, 0, 20000);
  t.Simulate(0.2f);
  for (WheelId id : v.wheels) {
    EXPECT_LT(t.world.GetWheelState(id).forwardSlip, -0.9f);
    EXPECT_EQ(t.world.GetWheelState(id).rpm, 0.0f);
  }
  t.Simulate(6);
  EXPECT_LT(t.Speed(v), 0.001f);
}

TEST(WheelCollider, SidewaysSlipHasTheSignOfTheSlide) {
  for (float slide : {-3.0f, 3.0f}) {
    WheelWorld t;
    t.Floor();
    TestVehicle v = MakeVehicle(t.world, {0, 0.6f, 0}, {}, 1000, 2, CarWheel(), {2, 0.5f, 4});
    t.Simulate(1);
    t.world.SetVelocity(v.body, {slide, 0, 0});  // +X is the vehicle's right
    t.world.Step(PhysicsTestWorld::kStep);
    for (WheelId id : v.wheels) {
      const WheelState& s = t.world.GetWheelState(id);
      EXPECT_GT(s.sidewaysSlip * slide, 0.0f) << slide;
      EXPECT_GT(std::fabs(s.sidewaysSlip), 0.5f) << slide;
      EXPECT_NEAR(s.sidewaysDir.x, 1.0f, 1e-3f);
    }
  }
}

TEST(WheelCollider, HeavyTruckOnEightWheelsIsStableAtFiftyHertz) {
  WheelWorld t;
  t.Floor();
  WheelDesc w = CarWheel();
  w.radius = 0.55f;
  w.mass = 125;
  w.spring = 150000;
  w.damper = 15000;
  w.suspensionDistance = 0.5f;
  TestVehicle v = MakeVehicle(t.world, {0, 0.8f, 0}, {}, 25000, 4, w, {2.5f, 1, 8});
  t.SetAll(v, 0, 10000);
  t.Simulate(5);
  const float expected = 25000 * 9.81f / (8 * 150000);
  for (WheelId id : v.wheels)
    EXPECT_NEAR(0.5f * 0.5f - t.world.GetWheelState(id).suspensionPosition, expected, 0.05f * expected);
  EXPECT_LT(t.Speed(v), 0.001f);

  t.SetAll(v, 4000, 0);
  float maxTilt = 0;
  t.Simulate(8, [&] {
    maxTilt = std::max(maxTilt, Vector3::Angle(t.world.GetRotation(v.body) * Vector3::up(), Vector3::up()));
  });
  EXPECT_GT(t.world.GetVelocity(v.body).z, 2.0f);
  EXPECT_LT(maxTilt, 3.0f);
  EXPECT_LT(std::fabs(t.world.GetVelocity(v.body).y), 0.05f);
}

TEST(WheelCollider, WheelOffTheGroundHangsAtFullTravel) {
  WheelWorld t;
  TestVehicle v = MakeVehicle(t.world, {0, 5, 0}, {}, 1000, 2, CarWheel(), {2, 0.5f, 4});
  t.world.Step(PhysicsTestWorld::kStep);
  const WheelState& s = t.world.GetWheelState(v.wheels[0]);
  EXPECT_FALSE(s.isGrounded);
  EXPECT_FLOAT_EQ(s.suspensionPosition, 0.3f);
  EXPECT_EQ(s.force, 0.0f);
}


TEST(WheelCollider, LoadGoesIntoADynamicGround) {
  WheelWorld t;
  BodyDesc d{BodyKind::Dynamic, {0, -0.5f, 0}, {}, {}};
  d.settings.mass = 2000;
  d.settings.useGravity = false;
  BodyId platform = t.world.CreateBody(d);
  ColliderDesc c;
  c.shape.size = {10, 1, 10};
  t.world.AddCollider(platform, c);
  MakeVehicle(t.world, {0, 0.6f, 0}, {}, 1000, 2, CarWheel(), {2, 0.5f, 4});
  t.Simulate(0.5f);
  // The car's weight pushes the floating platform down.
  EXPECT_LT(t.world.GetVelocity(platform).y, -0.5f);
  EXPECT_LT(std::fabs(t.world.GetAngularVelocity(platform).magnitude()), 0.05f);
}


/// An 8 t three-axle truck standing at the origin on a truck's wheels (0.55 m, 125 kg) set up as `w`.
TestVehicle HeavyTruck(PhysicsWorld& world, WheelDesc w) {
  w.radius = 0.55f;
  w.mass = 125;
  return MakeVehicle(world, {0, 0.9f, 0}, {}, 8000, 3, w, {2.4f, 0.8f, 7});
}

// The builder's springs (35000 N/m, 0.2 m travel) cannot carry a heavy truck: it rests on its bump stops,
// which must hold it as still as the springs would.
TEST(WheelCollider, OverloadedTruckRestsOnItsBumpStopsWithoutCreeping) {
  WheelWorld t;
  t.Floor();
  WheelDesc w = CarWheel();
  w.suspensionDistance = 0.2f;
  w.damper = 1500;
  w.forceAppPointDistance = 0.15f;
  TestVehicle v = HeavyTruck(t.world, w);
  t.SetAll(v, 0, 2000);
  t.Simulate(3);
  float load = 0;
  for (WheelId id : v.wheels) {
    EXPECT_EQ(t.world.GetWheelState(id).suspensionPosition, 0.0f);
    load += t.world.GetWheelState(id).force;
  }
  EXPECT_NEAR(load, 8000 * 9.81f, 0.05f * 8000 * 9.81f);
  const Vector3 start = t.world.GetPosition(v.body);
  t.Simulate(5);
  EXPECT_LT(t.Speed(v), 0.001f);
  EXPECT_LT((t.world.GetPosition(v.body) - start).magnitude(), 0.005f);
  t.SetAll(v, 2000, 0);
  t.Simulate(2);
  EXPECT_GT(t.world.GetVelocity(v.body).z, 2.0f);
}


// ---- Ground model -----------------------------------------------------------------------------------

// A 4 t truck coasting from 5 m/s on each surface: rolling resistance slows it by about c g, soft ground
// lets the wheels sink by its depth scaled by the load (4 t on four wheels: 9.8 kN of 15 kN) and its
// bulldozing slows it further.
TEST(WheelCollider, GroundModelSlowsAndSinksThePerSurfaceAmount) {
  struct Surface {
    const char* name;
    float rollingResistance, sinkage, bulldozing;
  } surfaces[] = {{"hard, free rolling", 0, 0, 0}, {"rolling resistance 0.1", 0.1f, 0, 0},
                  {"sinks 0.15 m", 0, 0.15f, 0}, {"sinks and bulldozes", 0, 0.15f, 0.5f}};
  float sunk[4], lost[4];
  for (int i = 0; i < 4; ++i) {
    WheelWorld t;
    t.Floor();
    WheelDesc w = CarWheel();
    w.wheelDampingRate = 0;
    w.rollingResistance = surfaces[i].rollingResistance;
    w.sinkage = surfaces[i].sinkage;
    w.bulldozing = surfaces[i].bulldozing;
    TestVehicle v = MakeVehicle(t.world, {0, 0.6f, 0}, {}, 4000, 2, w, {2, 0.5f, 4});
    t.Simulate(3);  // settle
    t.world.SetVelocity(v.body, {0, 0, 5});
    t.Simulate(1);
    lost[i] = 5 - t.Speed(v);
    sunk[i] = t.world.GetWheelState(v.wheels[0]).sinkage;
  }
  const float share = 4000 * 9.81f / 4 / WheelSolver::kSinkLoad;
  EXPECT_NEAR(sunk[0], 0, 1e-6f) << surfaces[0].name;
  // The load moves to the front under braking and the sinkage follows the load.
  EXPECT_GT(sunk[2], 0.3f * 0.15f * share) << surfaces[2].name;
  EXPECT_LT(sunk[2], 0.15f * share + 0.01f) << surfaces[2].name;
  EXPECT_GT(lost[1] - lost[0], 0.4f) << surfaces[1].name << ": at most c g = 0.98 m/s over the second";
  EXPECT_LT(lost[1] - lost[0], 1.1f) << surfaces[1].name;
  EXPECT_LT(std::fabs(lost[2] - lost[0]), 0.1f) << "sinking alone does not slow the truck";
  EXPECT_GT(lost[3] - lost[2], 0.15f) << "bulldozing the soft ground does";
}

// ---- Tyre contact ------------------------------------------------------------------------------------

WheelDesc TruckWheel(WheelContactQuery query) {
  WheelDesc w = CarWheel();
  w.radius = 0.5f;  // a 1 m wheel
  w.width = 0.35f;
  w.contactQuery = query;
  return w;
}

TEST(WheelContact, TyreStandsOverATwentyCentimetreGapThatSwallowsTheRay) {
  struct Case {
    WheelContactQuery query;
    float minDip, maxDip;  // m the wheel over the gap hangs lower than the one on solid ground
  } cases[] = {{WheelContactQuery::Tyre, -0.005f, 0.02f}, {WheelContactQuery::Ray, 0.1f, 1.0f}};
  for (const Case& c : cases) {
    WheelWorld t;
    // Two slabs with a 0.2 m gap across x at z = 1.5, a deep floor beneath.
    t.StaticBox({0, -0.5f, -48.6f}, {20, 1, 100});
    t.StaticBox({0, -0.5f, 51.6f}, {20, 1, 100});
    t.StaticBox({0, -3.5f, 0}, {20, 1, 20});
    TestVehicle v = MakeVehicle(t.world, {0, 0.75f, 0}, {}, 1000, 2, TruckWheel(c.query), {2, 0.5f, 4});
    t.SetAll(v, 0, 3000);
    t.Simulate(4);
    const WheelState& front = t.world.GetWheelState(v.wheels[0]);  // z +1.5, over the gap
    const WheelState& rear = t.world.GetWheelState(v.wheels[2]);
    const float dip = rear.center.y - front.center.y;
    EXPECT_GT(dip, c.minDip) << int(c.query);
    EXPECT_LT(dip, c.maxDip) << int(c.query);
  }
}

TEST(WheelContact, TyreClimbsATwentyFiveCentimetreLogSmoothlyAtWalkingPace) {
  struct Case {
    WheelContactQuery query;
    bool smooth;
  } cases[] = {{WheelContactQuery::Tyre, true}, {WheelContactQuery::Ray, false}};
  for (const Case& c : cases) {
    WheelWorld t;
    t.Floor();
    BodyId log = t.world.CreateBody({BodyKind::Static, {0, 0.125f, 4}, {}, {}});
    ColliderDesc capsule;
    capsule.shape.type = ShapeType::Capsule;
    capsule.shape.radius = 0.125f;
    capsule.shape.height = 4;
    capsule.shape.direction = 0;
    t.world.AddCollider(log, capsule);
    TestVehicle v = MakeVehicle(t.world, {0, 0.75f, 0}, {}, 1000, 2, TruckWheel(c.query), {2, 0.5f, 4});
    t.Simulate(2);
    const float rest = t.world.GetWheelState(v.wheels[0]).center.y;
    float peak = 0, biggestStep = 0, last = rest;
    t.Simulate(8, [&] {
      const float speed = t.world.GetVelocity(v.body).z;
      t.SetAll(v, speed < 1.4f ? 400.0f : 0.0f, 0);  // walking pace
      const float y = t.world.GetWheelState(v.wheels[0]).center.y;
      peak = std::max(peak, y - rest);
      biggestStep = std::max(biggestStep, std::fabs(y - last));
      last = y;
    });
    if (c.smooth) {
      // Measured: the wheel rises 0.25 m, at most 0.065 m in a step; the truck drives on over the log.
      EXPECT_GT(t.world.GetPosition(v.body).z, 5) << "the front wheels got over the log";
      EXPECT_GT(peak, 0.2f);
      EXPECT_LT(biggestStep, 0.1f) << "the tyre rises onto the log over several steps";
    } else {
      // Measured: the ray's wheel jumps 0.3 m in one step when its centre line reaches the log.
      EXPECT_GT(biggestStep, 0.2f) << "the ray jumps up when the centre line reaches the log";
    }
  }
}


// A load resting on the rear of a parked truck's bed (never sleeping, as on a truck a crane works) does
// not push the truck: its wheels carry it as they carry the truck's weight. Before, the springs lifted
// and pitched the truck against a weight they did not know in every step and its tyres held against that
// motion; the push left over rolled a truck off its brakes 5.8 mm in 5 s (and crept a braked one 4 cm/s
// before its tyres held their spot).
TEST(WheelCollider, LoadRestingOnTheBedDoesNotPushTheTruck) {
  WheelWorld t;
  t.Floor();
  WheelDesc w = CarWheel();
  w.spring = 150000;
  w.damper = 12000;
  TestVehicle v = HeavyTruck(t.world, w);
  BodyDesc d{BodyKind::Dynamic, {0, 1.8f, -2}, {}, {}};
  d.settings.mass = 6000;
  d.settings.sleepThreshold = 0;
  BodyId load = t.world.CreateBody(d);
  ColliderDesc box;
  box.shape.size = {2, 1, 2.5f};
  t.world.AddCollider(load, box);
  t.SetAll(v, 0, 0);
  t.Simulate(4);
  const Vector3 start = t.world.GetPosition(v.body);
  t.Simulate(5);
  const Vector3 moved = t.world.GetPosition(v.body) - start;
  EXPECT_LT(std::hypot(moved.x, moved.z), 0.001f) << "m the truck rolled in 5 s";
  float carried = 0;
  for (WheelId id : v.wheels) carried += t.world.GetWheelState(id).force;
  EXPECT_NEAR(carried, 14000 * 9.81f, 0.02f * 14000 * 9.81f) << "N: the wheels carry truck and load";
}

}  // namespace
}  // namespace taiga
