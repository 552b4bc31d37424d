/*
 * Checks how wheels grip, mark and sound on different ground, and how the table of ground surfaces
 * is read. The wheel tests run a rolling truck, change one condition such as surface, mud, speed
 * or brake torque, and step the engine so that the components react before the result is read. The
 * table tests need no truck: they parse small JSON texts and then look at the values shipped with
 * the content.
 */
#include <gtest/gtest.h>

#include "progression/level/TaskController.h"
#include "vehicle/RollingTruckFixture.h"
#include "vehicle/CarWheelRotator.h"
#include "vehicle/VdxSkidmarks.h"
#include "vehicle/GroundSurfaces.h"
#include "vehicle/VehicleSounds.h"

namespace taiga {
namespace {

class WheelGrip : public RollingTruckFixture {
 protected:
  // Replaces both friction materials of the truck; a friction of 0 clears the slot, which is how a
  // case asks for no material.
  void SetMaterials(float asphalt, float grass) {
    auto make = [](const char* name, float friction) {
      auto m = std::make_shared<PhysicMaterial>();
      m->name = name;
      m->staticFriction = friction;
      return m;
    };
    car->asphaltPhysicsMaterial = asphalt > 0 ? make("Asphalt", asphalt) : nullptr;
    car->grassPhysicsMaterial = grass > 0 ? make("Grass", grass) : nullptr;
  }
};

// A surface's stiffness is its material's static friction times 1.666, so asphalt at 0.6 gives
// 0.9996 and grass at 0.48 gives 0.79968. Rain replaces that with a flat 0.7, and mud outranks
// both with 0.3 above 15 km/h or 0.2 at 15. Without any material the stiffness is 1.
TEST_F(WheelGrip, StiffnessFollowsTheSurfaceTheRainAndTheMud) {
  struct Case {
    const char* what;
    float asphalt, grass;  // static friction, 0 = no material
    GroundMaterial ground;
    bool rain, mud;
    float speed;           // km/h
    float stiffness;
  } cases[] = {
      {"asphalt", 0.6f, 0.48f, GroundMaterial::Asphalt, false, false, 30, 0.6f * 1.666f},
      {"grass", 0.6f, 0.48f, GroundMaterial::Grass, false, false, 30, 0.48f * 1.666f},
      {"sand without a material takes asphalt's", 0.6f, 0.48f, GroundMaterial::Sand, false, false, 30, 0.6f * 1.666f},
      {"no materials at all", 0, 0, GroundMaterial::Grass, false, false, 30, 1},
      {"rain", 0.6f, 0.48f, GroundMaterial::Asphalt, true, false, 30, 0.7f},
      {"mud above 15 km/h", 0.6f, 0.48f, GroundMaterial::Asphalt, false, true, 16, 0.3f},
      {"mud at 15 km/h", 0.6f, 0.48f, GroundMaterial::Asphalt, false, true, 15, 0.2f},
      {"mud overrides rain", 0.6f, 0.48f, GroundMaterial::Grass, true, true, 40, 0.3f},
  };
  auto* tasks = engine.CreateObject("Tasks")->AddComponent<TaskController>();
  level->taskController = tasks;
  // The truck needs time to settle, since a wheel off the ground keeps its old stiffness and the
  // cases would prove nothing.
  Run(0.5f);
  ASSERT_TRUE(wheels[2]->isGrounded());
  for (const Case& c : cases) {
    SetMaterials(c.asphalt, c.grass);
    car->_groundMaterial = c.ground;
    tasks->currentTask.rain = c.rain;
    level->inDirt = c.mud;
    car->speed = c.speed;
    // The grip is worked out while frames run, so the new conditions show in the colliders only
    // after this.
    Run(0.05f);
    for (WheelCollider* wheel : wheels) {
      EXPECT_NEAR(wheel->forwardFriction.stiffness, c.stiffness, 1e-5f) << c.what;
      EXPECT_NEAR(wheel->sidewaysFriction.stiffness, c.stiffness, 1e-5f) << c.what;
    }
  }
}

TEST_F(WheelGrip, HangingWheelKeepsItsGrip) {
  Run(0.2f);
  // The floor goes before the mud comes on. The other way round, a wheel still touching would take
  // the mud's stiffness and the check for 1 would fail.
  Destroy(engine.Find("Floor"));
  Run(0.05f);
  level->inDirt = true;
  Run(0.1f);
  ASSERT_FALSE(wheels[0]->isGrounded());
  EXPECT_EQ(wheels[0]->sidewaysFriction.stiffness, 1);
}

// Wheel 0 stands for the front and wheel 3 for the rear. The rear ends up with less side grip than
// the front, 0.65 against 0.75, which lets the tail step out first.
TEST_F(WheelGrip, DriftTrucksLoosenTheRearAndKeepTheFrontSideGrip) {
  car->_wheelTypeChoise = WheelType::DRIFT;
  Run(0.3f);
  EXPECT_EQ(wheels[0]->sidewaysFriction.asymptoteValue, 0.75f);
  EXPECT_EQ(wheels[0]->forwardFriction.asymptoteValue, 0.5f) << "the front's forward curve is the content's";
  EXPECT_EQ(wheels[3]->forwardFriction.asymptoteValue, 1);
  EXPECT_EQ(wheels[3]->sidewaysFriction.asymptoteValue, 0.65f);
}

TEST_F(WheelGrip, SlidingWheelsLayStripsThatBreakWhenTheSlipStops) {
  auto* marks = engine.CreateObject("Skidmarks")->AddComponent<VdxSkidmarks>();
  Run(0.5f);
  // The grip component found the skidmarks object by itself during the run.
  ASSERT_EQ(Grip(0).skidmarks.get(), marks);
  // The truck faces along z, so a velocity along x is pure side slip.
  body->SetVelocity({8, 0, 0});  // sliding sideways
  Run(0.1f);
  EXPECT_GT(marks->numMarks, 4);
  EXPECT_GE(Grip(0).lastSkidmark, 0);
  const int section = Grip(0).lastSkidmark;
  // Section numbers keep counting while the storage holds maxMarks entries, so the remainder finds
  // the slot. A lastIndex of 0 or more links the section to the one before it.
  EXPECT_EQ(marks->skidmarks[size_t(section % marks->maxMarks)].lastIndex >= 0, true) << "the strip goes on";
  body->SetVelocity(Vector3::zero());
  // The spin is stopped too, because a truck still turning would drag its wheels sideways and keep
  // the strips going.
  body->SetAngularVelocity(Vector3::zero());
  Run(1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Grip(i).lastSkidmark, -1) << "strip ended, wheel " << i;
}

TEST_F(WheelGrip, BrakeSquealIsSilentInReverse) {
  Run(0.5f);
  body->SetVelocity({0, 0, 5});
  Run(0.3f);
  // The wheels must really be turning, or the volume checks below would not tell braking on the
  // move from standing still.
  ASSERT_GT(wheels[0]->rpm(), 50);
  wheels[0]->brakeTorque = wheels[1]->brakeTorque = car->brake;
  EXPECT_NEAR(VehicleSounds::BrakeVolume(*car), car->maxBrakeSoundVolume, 1e-5f);
  // Only the flag changes; the truck still rolls forward with the brakes on, so the silence comes
  // from the gear alone.
  car->reverseGear = true;
  EXPECT_EQ(VehicleSounds::BrakeVolume(*car), 0);
}

TEST_F(WheelGrip, PropWheelModelsSpinWithTheirColliders) {
  Transform* model = &engine.CreateObject("Model")->transform();
  auto* rotator = engine.CreateObject("Prop")->AddComponent<CarWheelRotator>();
  rotator->WheelsWithoutSteer = {model};
  // Models and colliders are paired by their place in the two lists.
  rotator->wheelColliders = {wheels[0]};
  Run(0.5f);
  EXPECT_EQ(rotator->playerCarController.get(), car);
  body->SetVelocity({0, 0, 3});
  Run(0.1f);
  EXPECT_GT(std::abs(Quaternion::Angle(model->localRotation(), Quaternion::identity())), 1)
      << "rolling forward turns the model";
  // A rotation about x alone has no y or z part in its quaternion.
  EXPECT_NEAR(model->localRotation().y, 0, 1e-5f);  // about its x axis only
  EXPECT_NEAR(model->localRotation().z, 0, 1e-5f);
}

}  // namespace
}  // namespace taiga

namespace taiga {
namespace {

TEST(GroundSurfaces, TableReadsEachSurfaceAndNamesTheFileSurfaceAndFieldOfABadValue) {
  std::map<std::string, GroundSurface> table;
  std::vector<std::string> errors;
  ASSERT_TRUE(GroundSurfaces::Parse(R"({"surfaces": {"Mud": {"rollingResistance": 0.06, "sinkage": 0.25, "bulldozing": 0.15},
                                        "Asphalt": {}}})",
                                    "ground.json", table, errors));
  EXPECT_FLOAT_EQ(table["Mud"].sinkage, 0.25f);
  EXPECT_FLOAT_EQ(table["Mud"].bulldozing, 0.15f);
  EXPECT_FLOAT_EQ(table["Asphalt"].rollingResistance, 0);
  // The parse above left the error list empty, so the one error counted next belongs to this
  // negative sinkage.
  EXPECT_FALSE(GroundSurfaces::Parse(R"({"surfaces": {"Sand": {"sinkage": -1}}})", "ground.json", table, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ground.json: surface \"Sand\": field \"sinkage\""), std::string::npos) << errors[0];
  EXPECT_FALSE(GroundSurfaces::Parse("[]", "ground.json", table, errors));
  // The list is emptied so that the next count sees only the misspelt field.
  errors.clear();
  EXPECT_FALSE(GroundSurfaces::Parse(R"({"surfaces": {"Snow": {"sinkge": 0.1}}})", "ground.json", table, errors));
  ASSERT_EQ(errors.size(), 1u) << "a misspelt field is an error, not a silent default";
  EXPECT_NE(errors[0].find("ground.json: surface \"Snow\": field \"sinkge\" is not known"), std::string::npos) << errors[0];
  errors.clear();
  // The message after the check is evaluated only on failure, so reading errors[0] does no harm
  // when the list is empty.
  EXPECT_TRUE(GroundSurfaces::ValidateFile(std::string(TAIGA_CONTENT_DIR) + "/ground.json", errors)) << errors[0];
}

TEST(GroundSurfaces, ContentTableHasEverySurfaceAndAsphaltIsUntouched) {
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  // An empty table is set first, so entries left by an earlier test cannot answer the lookups
  // below.
  GroundSurfaces::Set({});
  for (const char* name : {"Dirt", "Grass", "Sand", "Mud", "Snow"})
    EXPECT_GT(GroundSurfaces::Get(name).rollingResistance, 0) << name;
  EXPECT_EQ(GroundSurfaces::Get("Asphalt").sinkage, 0);
  EXPECT_EQ(GroundSurfaces::Get("Asphalt").rollingResistance, 0) << "on asphalt nothing changes";
  EXPECT_GT(GroundSurfaces::Get("Mud").sinkage, GroundSurfaces::Get("Sand").sinkage);
}

}  // namespace
}  // namespace taiga
