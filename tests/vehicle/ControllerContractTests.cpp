/*
 * Pins down what a new VdxCarControllerV2 offers before any prefab or saved scene has tuned it.
 * The first test reads field names and default values through the type description. The
 * BareController tests then put the component on an empty object in a headless engine, set a few
 * fields and either run frames or call one function directly. The last test, in a second namespace
 * block, uses the same fixture to build wheel colliders from four cylinder models.
 */
#include "vehicle/TruckFixture.h"
#include "platform/engine/Json.h"
#include "vehicle/VdxWheelCollider.h"
#include "vehicle/VehicleDiagnostics.h"

namespace taiga {
namespace {

// Fields are looked up by their text name and written out as Json, not read as C++ members, so a
// renamed field or a changed default fails here even when the code still compiles.
TEST(ControllerContract, FieldsKeepTheirContentNamesAndDefaults) {
  VdxCarControllerV2 car;
  SaveContext save;
  // Json as the expected type lets one table hold whole numbers, fractions and strings. Enum
  // fields are compared as text: _wheelTypeChoise has to write "RWD", not its number.
  struct Row {
    const char* field;
    Json expected;
  } rows[] = {
      {"engineTorque", 3000},         {"maxEngineRPM", 7000},          {"minEngineRPM", 1000},
      {"maxspeed", 220},              {"brake", 4000},                 {"totalGears", 6},
      {"gearShiftingDelay", 0.35f},   {"steerAngle", 40},              {"highspeedsteerAngle", 10},
      {"highspeedsteerAngleAtspeed", 80}, {"antiRoll", 5000},          {"downForce", 25},
      {"ABSThreshold", 0.35f},        {"TCSThreshold", 0.25f},         {"TCSStrength", 1},
      {"ESPThreshold", 0.25f},        {"ESPStrength", 0.5f},           {"steerHelper", 0.1f},
      {"fuelInput", 1},               {"boostInput", 1},               {"gyroTiltMultiplier", 2},
      {"steeringWheelMaximumsteerAngle", 270}, {"steeringWheelResetPosSpeed", 10},
      {"steeringWheelCenterDeadZoneRadius", 5}, {"steeringWheelDefaultAlpha", 0.5f},
      {"steeringWheelActiveAlpha", 1}, {"chassisVerticalLean", 4},     {"chassisHorizontalLean", 4},
      {"minEngineSoundPitch", 0.75f}, {"maxEngineSoundPitch", 1.75f},  {"minEngineSoundVolume", 0.05f},
      {"maxEngineSoundVolume", 0.85f}, {"maxGearShiftingSoundVolume", 0.3f}, {"maxWindSoundVolume", 0.25f},
      {"maxBrakeSoundVolume", 0.2f},  {"randomizeVertices", 1},        {"damageRadius", 0.5f},
      {"minimumVertDistanceForDamagedMesh", 0.002f}, {"maximumDamage", 0.5f},
      {"minimumCollisionForce", 5},   {"maximumContactSparkle", 5},    {"_wheelTypeChoise", "RWD"},
      {"_mobileControllerType", "UIController"}, {"_dashboardType", "UIDashboard"},
      {"_groundMaterial", "Asphalt"},
  };
  for (const Row& r : rows) {
    const FieldInfo* f = car.type().FindField(r.field);
    // Stops at an unknown name and prints it, before the pointer is used on the next line.
    ASSERT_NE(f, nullptr) << r.field;
    EXPECT_EQ(f->write(&car, save), r.expected) << r.field;
  }
  for (const char* on : {"applyEngineTorqueToExtraRearWheelColliders", "automaticGear", "autoReverse",
                         "canEngineStall", "runEngineAtAwake", "ABS", "TCS", "ESP", "steeringHelper", "canControl",
                         "autoFindButtons", "steeringWheelInteractable", "useDamage", "sleep"})
    EXPECT_EQ(car.type().FindField(on)->write(&car, save), true) << on;
  for (const char* off : {"difflock", "applyCounterSteering", "mobileController", "useAccelerometerForSteer",
                          "steeringWheelControl", "demoGUI", "repairNow", "headLightsOn", "towOn", "towCoupled"})
    EXPECT_EQ(car.type().FindField(off)->write(&car, save), false) << off;
}

// GoogleTest builds a new fixture object for each TEST_F, so no test sees scene objects left in
// another test's engine.
class BareController : public ::testing::Test {
 protected:
  BareController() : engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR}) { Log::SetQuiet(true); }
  Engine engine;
};

// Both passes share one engine. Each runs 150 frames of 1/60 s, which is 2.5 s, so an engine start
// that takes time has finished before engineRunning is compared.
TEST_F(BareController, RunsWithoutBodyOrWheelsAndStartsItsEngineOnlyWhenAskedAtAwake) {
  for (bool atAwake : {true, false}) {
    auto* car = engine.CreateObject("Truck")->AddComponent<VdxCarControllerV2>();
    car->runEngineAtAwake = atAwake;
    // One top speed per gear; six entries match the default totalGears of 6.
    car->gearSpeed = {20, 40, 60, 80, 100, 120};
    for (int i = 0; i < 150; ++i) engine.RunFrame(1 / 60.f);
    EXPECT_EQ(car->engineRunning, atAwake);
    EXPECT_EQ(car->defSteerAngle, 40) << "taken from steerAngle on the first frame";
    EXPECT_TRUE(car->transform().Find("All Audio Sources"));
    EXPECT_TRUE(car->transform().Find("All Contact Particles"));
    // The physics step has to be 0.02 s even though the frames here are 1/60 s long.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    // The truck is destroyed inside the loop so that the second pass starts without the first one,
    // and the extra frame runs the engine after its removal.
    Destroy(&car->object());
    engine.RunFrame(1 / 60.f);
  }
}

TEST_F(BareController, DiagnosticBoxListsTheLabelledValuesAndNeutralWhileShifting) {
  auto& car = *engine.CreateObject("Truck")->AddComponent<VdxCarControllerV2>();
  car.engineRPM = 2499.6f;
  car.currentGear = 2;
  std::vector<std::string> lines = VehicleDiagnostics::Lines(car);
  // 13 general lines, 6 for each of the 4 wheels and 5 closing ones make 42. The wheel block is
  // listed even though this truck has no wheels. Stopping on a wrong size also protects the fixed
  // indices below.
  ASSERT_EQ(lines.size(), 13u + 4 * 6 + 5);
  // 2499.6 has to be rounded; cutting off the fraction would show 2499.
  EXPECT_EQ(lines.front(), "Engine RPM : 2500");
  // currentGear counts from 0, so the stored 2 is shown as 3.
  EXPECT_EQ(lines[10], "Gear No : 3");
  EXPECT_EQ(lines[13], "Front Left Wheel RPM : 0");
  EXPECT_EQ(lines.back(), "ESP: True. Current State: False");
  car.changingGear = true;
  EXPECT_EQ(VehicleDiagnostics::Lines(car)[10], "Gear No : N");
}

TEST_F(BareController, ParkedTruckHoldsItsHandbrakeAndDropsThePedals) {
  auto* car = engine.CreateObject("Truck")->AddComponent<VdxCarControllerV2>();
  car->canControl = false;
  // The inputs start away from their expected values, so the checks can only pass if the frame
  // really resets them. Boost goes back to 1, not 0.
  car->gasInput = car->brakeInput = 0.7f;
  car->boostInput = 2;
  engine.RunFrame(1 / 60.f);
  EXPECT_EQ(car->gasInput, 0);
  EXPECT_EQ(car->brakeInput, 0);
  EXPECT_EQ(car->boostInput, 1);
  EXPECT_EQ(car->handbrakeInput, 1);
}

}  // namespace
}  // namespace taiga

namespace taiga {
namespace {

TEST_F(BareController, CreateWheelCollidersBuildsFourTunedWheelsFromTheModels) {
  SceneObject* truck = engine.CreateObject("Truck");
  // The yaw gives the identity check after the call something to prove: CreateWheelColliders has
  // to leave the truck unrotated. With the truck straight at the origin, the local places also
  // equal the world positions compared below.
  truck->transform().SetRotation(Quaternion::Euler(0, 30, 0));
  auto* car = truck->AddComponent<VdxCarControllerV2>();
  car->SetEnabled(false);
  const char* names[] = {"FL", "FR", "RL", "RR"};
  // Names, places, models and the result of MainWheels share one order: front left, front right,
  // rear left, rear right. Index i links them, so reorder all of them together.
  Vector3 places[] = {{-0.75f, 0.4f, 1.2f}, {0.75f, 0.4f, 1.2f}, {-0.75f, 0.4f, -1.2f}, {0.75f, 0.4f, -1.2f}};
  Ref<Transform>* models[] = {&car->FrontLeftWheelTransform, &car->FrontRightWheelTransform,
                              &car->RearLeftWheelTransform, &car->RearRightWheelTransform};
  for (int i = 0; i < 4; ++i) {
    SceneObject* model = engine.CreateObject(names[i], &truck->transform());
    model->transform().SetLocalPosition(places[i]);
    SceneObject* tyre = engine.CreateObject("Tyre", &model->transform());
    tyre->transform().SetLocalEulerAngles({0, 0, 90});  // a cylinder on its side: the axle along X
    auto* mesh = tyre->AddComponent<MeshFilter>();
    mesh->shape = "cylinder";
    mesh->radius = 0.4f;
    mesh->height = 0.26f;
    // Called after shape, radius and height are set, since the collider radius checked later has
    // to match these values.
    mesh->OnCreated();
    *models[i] = &model->transform();
  }
  car->CreateWheelColliders();
  EXPECT_EQ(truck->transform().rotation(), Quaternion::identity());
  Transform* holder = truck->transform().Find("Wheel Colliders");
  ASSERT_NE(holder, nullptr);
  std::vector<WheelCollider*> wheels = car->MainWheels();
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(wheels[i], nullptr) << names[i];
    EXPECT_EQ(wheels[i]->object().name, names[i]);
    EXPECT_EQ(wheels[i]->transform().parent(), holder);
    EXPECT_EQ(wheels[i]->transform().position(), places[i]);
    // The radius has to come from the tyre's round side, 0.4, and not from half its 0.26 width,
    // although the mesh is turned by 90 degrees.
    EXPECT_NEAR(wheels[i]->radius, 0.4f, 1e-3f);
    EXPECT_EQ(wheels[i]->suspensionSpring.spring, 35000);
    EXPECT_EQ(wheels[i]->suspensionSpring.damper, 1500);
    EXPECT_EQ(wheels[i]->suspensionDistance, 0.2f);
    EXPECT_EQ(wheels[i]->forceAppPointDistance, 0.15f);
    EXPECT_EQ(wheels[i]->mass, 125);
    EXPECT_EQ(wheels[i]->sidewaysFriction.extremumSlip, 0.25f);
    EXPECT_EQ(wheels[i]->forwardFriction.asymptoteValue, 0.75f);
    EXPECT_NE(wheels[i]->GetComponent<VdxWheelCollider>(), nullptr);
  }
  EXPECT_EQ(car->sidewaysFriction.asymptoteSlip, 0.5f);
}

}  // namespace
}  // namespace taiga
