#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/Api.h"
#include "cameras/VdxCamManager.h"
#include "cameras/VdxCameraOrbit.h"
#include "controls/VdxUIDashboardDisplay.h"
#include "platform/engine/RunReport.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/components/Light.h"
#include "controls/VdxUIController.h"
#include "vehicle/VdxCarControllerV2.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelReport.h"
#include "vehicle/TruckPlacement.h"
#include "vehicle/VehicleDriverInput.h"
#include "vehicle/VehicleGroundContact.h"
#include "vehicle/TestTrackFixture.h"

namespace taiga {
namespace {

TEST_F(TestTrack, TruckSettingPlacesThatTruckAtTheStart) {
  Load("Ural");
  EXPECT_EQ(car->object().name, "Ural");
  EXPECT_EQ(car->ExtraRearWheelsCollider.size(), 2u);
  EXPECT_NEAR(car->transform().position().z, -140, 0.5f);
}

TEST_F(TestTrack, StandingTruckWithoutInputSleepsAndItsWheelModelsRest) {
  Load("UAZ");
  RunUntil(4);
  EXPECT_TRUE(car->sleepingRigid);
  EXPECT_TRUE(car->engineRunning);
  EXPECT_NEAR(car->FrontLeftWheelTransform->position().y, 0.4f, 0.03f) << "the tyre stands on the ground";
  Vector3 wheel = car->FrontLeftWheelTransform->localPosition();
  Quaternion spin = car->FrontLeftWheelTransform->localRotation();
  RunUntil(1);
  EXPECT_EQ(car->FrontLeftWheelTransform->localPosition(), wheel);
  EXPECT_EQ(car->FrontLeftWheelTransform->localRotation(), spin);
}

TEST_F(TestTrack, FullThrottleUazReachesThirdGearAndSixtyWithinThirtySeconds) {
  Load("UAZ");
  Key("W", true);
  float t = RunUntil(30, [&] { return car->currentGear >= 2 && car->speed >= 60; });
  EXPECT_GT(t, 0) << "after 30 s: " << car->speed << " km/h in gear " << car->currentGear + 1;
  RecordProperty("secondsToSixty", std::to_string(t));
}

TEST_F(TestTrack, BrakesFromFiftyToRest) {
  Load("UAZ");
  Key("W", true);
  ASSERT_GT(RunUntil(30, [&] { return car->speed >= 50; }), 0) << car->speed;
  Key("W", false);
  Key("S", true);
  RunUntil(0.5f);
  EXPECT_GT(car->brakeLights[0]->intensity, 0.9f) << "brake lights follow the pedal";
  float t = RunUntil(15, [&] { return car->speed < 0.5f; });
  EXPECT_GT(t, 0) << "still " << car->speed << " km/h";
  RecordProperty("secondsToRest", std::to_string(t));
}

TEST_F(TestTrack, HoldingTheBrakeFromRestBacksUpInReverse) {
  Load("UAZ");
  RunUntil(2.5f);  // the engine starts at load
  ASSERT_TRUE(car->engineRunning);
  Key("S", true);
  RunUntil(6);
  EXPECT_TRUE(car->reverseGear);
  EXPECT_LT(ForwardVelocity(), -1.0f);
  VdxUIDashboardDisplay* display = engine->FindObjectOfType<VdxUIDashboardDisplay>();
  ASSERT_TRUE(display && display->GearLabel);
  EXPECT_EQ(display->GearLabel->text, "R");
  // Backing up on the brake pedal lights the brake lights, not the reversing lights.
  EXPECT_GT(car->brakeLights[0]->intensity, 0.8f);
  EXPECT_EQ(car->reverseLights[0]->intensity, 0);
}

TEST_F(TestTrack, KeyboardAxesDriveTheTruckWithTouchControlsOff) {
  Load("UAZ");
  car->mobileController = false;  // before its first frame
  RunUntil(2.2f);
  Key("W", true);
  Key("A", true);
  RunUntil(4);
  EXPECT_GT(car->speed, 20);
  EXPECT_LT(car->steerInput, -0.9f) << "A steers left through the Horizontal axis";
  Key("W", false);
  Key("Down", true);  // the arrow keys work the Vertical axis as well
  RunUntil(1);
  EXPECT_GT(car->brakeInput, 0.9f);
}

TEST_F(TestTrack, OnScreenWheelSteersWithATouchAndReturnsWhenReleased) {
  Load("UAZ");
  car->steeringWheelControl = true;
  RunUntil(0.2f);
  ASSERT_TRUE(car->steeringWheelRect);
  ASSERT_TRUE(car->steeringWheelGameObject->activeSelf());
  Vector2 centre = car->steeringWheelCenter;  // the wheel sits at (180, 540) on the reference canvas
  auto& input = engine->System<InputSystem>();
  input.FeedPointer(2, InputEvent::Phase::Down, centre + Vector2{0, -100});
  RunUntil(0.05f);
  input.FeedPointer(2, InputEvent::Phase::Move, centre + Vector2{50, -60});
  RunUntil(0.05f);
  input.FeedPointer(2, InputEvent::Phase::Move, centre + Vector2{100, 0});  // a quarter turn clockwise
  RunUntil(0.1f);
  EXPECT_NEAR(car->steeringWheelAngle, 90, 0.5f);
  EXPECT_NEAR(car->steerInput, 0.33f, 0.005f);
  input.FeedPointer(2, InputEvent::Phase::Up, centre + Vector2{100, 0});
  RunUntil(0.25f);  // back at 10 degrees per physics step
  EXPECT_EQ(car->steeringWheelAngle, 0);
  EXPECT_FALSE(car->isSteeringWheelPressed());
}

TEST_F(TestTrack, TiltSteeringHidesTheArrowsAndPutsTheBrakePedalInTheirPlace) {
  Load("UAZ");
  RunUntil(0.1f);
  SceneObject& brake = car->brakePedalUI->object();
  SceneObject& left = car->leftArrowUI->object();
  Vector3 home = VehicleDriverInput::ControlPosition(brake);
  car->useAccelerometerForSteer = true;
  RunUntil(0.1f);
  EXPECT_FALSE(left.activeSelf());
  EXPECT_FALSE(car->rightArrowUI->object().activeSelf());
  EXPECT_EQ(VehicleDriverInput::ControlPosition(brake), VehicleDriverInput::ControlPosition(left));
  car->useAccelerometerForSteer = false;
  RunUntil(0.1f);
  EXPECT_TRUE(left.activeSelf());
  EXPECT_EQ(VehicleDriverInput::ControlPosition(brake), home);
}

TEST_F(TestTrack, KeyLSwitchesTheHeadlightsAndKeyCStepsTheCamera) {
  Load("UAZ");
  RunUntil(0.5f);
  VdxCamManager* cameras = engine->FindObjectOfType<VdxCamManager>();
  ASSERT_NE(cameras, nullptr);
  Key("L", true);
  Key("C", true);
  RunUntil(0.1f);
  EXPECT_TRUE(car->headLightsOn);
  EXPECT_TRUE(car->headLights[0]->enabled());
  EXPECT_EQ(cameras->cameraChangeCount, 1) << "the test track has an orbit camera";
  EXPECT_TRUE(cameras->orbitScript->enabled());
}

TEST_F(TestTrack, ParkedOnTheThirtyPercentSlopeWithTheHandbrakeNoTruckCreeps) {
  struct Case {
    const char* truck;
    float loadKg;
  };
  for (const Case c : {Case{"UAZ", 0}, Case{"Ural", 0}, Case{"Kraz", 7500}}) {
    const char* truck = c.truck;
    Load(truck);
    // Mid-slope on the 30 % ramp (x 90, rising 0.3 m per metre from z -100), nose uphill.
    const float grade = 0.3f, z = -85;
    const float pitch = -std::atan(grade) * Mathf::kRad2Deg;
    Place({90, grade * (z + 100) + 0.2f, z}, {pitch, 0, 0});
    car->rigid->mass += c.loadKg;
    Key("Space", true);
    RunUntil(4);
    Vector3 before = car->transform().position();
    RunUntil(5);
    float creep = Vector3::Distance(before, car->transform().position()) / 5;
    RecordProperty(std::string(truck) + "_ramp_creep_mm_s", std::to_string(creep * 1000));
    EXPECT_LT(creep, 0.001f) << truck << ", m/s";
    EXPECT_GT(car->transform().position().y, 3) << truck << " is still on the ramp";
  }
}

TEST_F(TestTrack, AnUntouchedTruckHoldsStillOnTheSlopeUntilThePedalIsPressed) {
  Load("UAZ");
  const float grade = 0.3f, z = -85;  // the 30 % ramp, nose uphill, as above; no key pressed
  Place({90, grade * (z + 100) + 0.2f, z}, {-std::atan(grade) * Mathf::kRad2Deg, 0, 0});
  RunUntil(4);
  Vector3 before = car->transform().position();
  RunUntil(5);
  float creep = Vector3::Distance(before, car->transform().position()) / 5;
  RecordProperty("held_ramp_creep_mm_s", std::to_string(creep * 1000));
  EXPECT_LT(creep, 0.002f) << "m/s";
  EXPECT_TRUE(car->holdAtStart);
  Key("W", true);
  RunUntil(0.5f);
  EXPECT_FALSE(car->holdAtStart) << "the gas ends the hold";
  Key("W", false);
  RunUntil(3);
  EXPECT_LT(ForwardVelocity(), -0.5f) << "let go, it rolls back down as the brakes have nothing to hold";
}

TEST_F(TestTrack, ReverseIsCappedAtTheTrucksReverseSpeed) {
  Load("UAZ");
  RunUntil(2.5f);  // the engine starts
  Key("S", true);
  float top = 0;
  RunUntil(20, [&] {
    if (car->reverseGear) top = std::max(top, car->speed);
    return false;
  });
  RecordProperty("reverse_top_kmh", std::to_string(top));
  EXPECT_TRUE(car->reverseGear);
  EXPECT_GT(top, car->maxReverseSpeed - 4);
  EXPECT_LT(top, car->maxReverseSpeed + 2);
}

TEST_F(TestTrack, FullLockTurnAtThirtyDoesNotRollTheTruck) {
  Load("UAZ");
  Key("W", true);
  ASSERT_GT(RunUntil(20, [&] { return car->speed >= 30; }), 0);
  Key("D", true);
  bool gas = true;
  float lowestUp = 1;
  RunUntil(10, [&] {
    // Hold about 30 km/h: gas off above 31, on below 29.
    if (gas && car->speed > 31) Key("W", gas = false);
    else if (!gas && car->speed < 29) Key("W", gas = true);
    lowestUp = std::min(lowestUp, car->transform().up().y);
    return false;
  });
  EXPECT_GT(lowestUp, 0.7f) << "the truck leaned past 45 degrees";
  EXPECT_GT(car->speed, 15) << "it kept driving round";
}

TEST_F(TestTrack, GroundSurfaceAndGripFollowTheTerrainLayers) {
  struct Case {
    const char* where;
    Vector3 at;
    bool splat;
    GroundMaterial ground;
    float stiffness;  // static friction of the content material x 1.666
  } cases[] = {
      {"start pad", {0, 0.3f, -140}, true, GroundMaterial::Asphalt, 0.6f * 1.666f},
      {"grass field", {-80, 0.3f, 0}, true, GroundMaterial::Grass, 0.48f * 1.666f},
      {"sand patch", {-65, 0.3f, 140}, true, GroundMaterial::Sand, 0.42f * 1.666f},
      {"sand patch, truck without the splat option", {-65, 0.3f, 140}, false, GroundMaterial::Asphalt, 0.6f * 1.666f},
  };
  for (const Case& c : cases) {
    Load("UAZ");
    car->UseTerrainSplatMapForGroundPhysics = c.splat;
    Place(c.at);
    Key("W", true);  // rolling, so the truck does not fall asleep
    RunUntil(1.5f);
    EXPECT_EQ(car->_groundMaterial, c.ground) << c.where;
    EXPECT_NEAR(car->RearLeftWheelCollider->sidewaysFriction.stiffness, c.stiffness, 1e-4f) << c.where;
    EXPECT_EQ(car->skidSound->clip, c.ground == GroundMaterial::Asphalt ? car->asphaltSkidClip
                                    : c.ground == GroundMaterial::Grass ? car->grassSkidClip
                                                                         : car->sandSkidClip)
        << c.where;
  }
}

TEST_F(TestTrack, DrivingIntoTheMudZoneSetsTheMudFlagAndLowersTheGrip) {
  Load("UAZ");
  Place({26, 0.3f, -140}, {0, 90, 0});  // facing the mud zone right of the pad (x 36..52)
  GameManager* level = GameManager::instance;
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->PlayerController(), car) << "the spawn point registers the truck";
  Key("W", true);
  ASSERT_GT(RunUntil(10, [&] { return level->inDirt; }), 0) << "never reached the mud at x " << car->transform().position().x;
  RunUntil(0.5f);
  EXPECT_TRUE(level->inDirt);
  for (WheelCollider* wheel : car->MainWheels()) EXPECT_LE(wheel->forwardFriction.stiffness, 0.3f);
  EXPECT_TRUE(VehicleGroundContact::IsEmitting(*car->exhaustGas[1])) << "the wheels throw mud";
  EXPECT_TRUE(level->MudAudioSource->isPlaying());
  ASSERT_TRUE(level->MudAudioSource->clip && level->SplashAudioSource->clip) << "content/sounds/mud.wav, splash.wav";
  EXPECT_GT(level->MudAudioSource->clip->length(), 1.5f);
  EXPECT_EQ(RunReport::CollectSections()["player"]["inDirt"], true);
  Key("W", false);
  Key("S", true);  // back out of the zone: stopped in the mud, the UAZ only crawls
  const float out = RunUntil(40, [&] { return !level->inDirt; });
  EXPECT_GT(out, 0) << "still in the mud at x " << car->transform().position().x;
  RecordProperty("secondsToBackOutOfTheMud", std::to_string(out));
  RunUntil(0.1f);
  EXPECT_FALSE(level->MudAudioSource->isPlaying());
}

TEST_F(TestTrack, TruckOnItsRoofEndsTheLevelAfterThreeSeconds) {
  // Flipped onto its roof on the pad (on its side the UAZ falls back onto its wheels: its centre of mass
  // sits below the body box).
  Load("UAZ");
  Place({0, 2.1f, -125}, {0, 0, 180});
  const float t = RunUntil(6, [&] { return LevelReport::gameOverCalls() > 0; });
  EXPECT_GT(t, 3) << "roll " << car->transform().eulerAngles().z << ", " << car->speed << " km/h";
  EXPECT_LT(t, 3.5f);
  EXPECT_EQ(LevelReport::outcome(), "lose");
  EXPECT_EQ(Time::timeScale(), 0) << "the level controller paused the game";
  RunUntil(1);
  EXPECT_EQ(LevelReport::gameOverCalls(), 1);
}

TEST_F(TestTrack, TrailerRollsBehindTheTruckFromTheStart) {
  Load("UAZ");
  SceneObject* trailer = engine->Find("Trailer");
  ASSERT_NE(trailer, nullptr);
  const Vector3 start = trailer->transform().position();
  Key("W", true);
  RunUntil(8);
  EXPECT_GT(trailer->transform().position().z - start.z, 15);
  EXPECT_GT(trailer->transform().up().y, 0.95f);
  const Vector3 eye = trailer->transform().TransformPoint({0, 0.6f, 2.6f});
  EXPECT_LT(Vector3::Distance(eye, car->transform().TransformPoint({0, 0.6f, -2.1f})), 0.2f);
}

TEST_F(TestTrack, TruckWithItsTrailerStandsStill) {
  Load("UAZ");
  car->holdAtStart = false;  // standing free on the drivetrain alone (the start hold is tested on the ramp)
  SceneObject* trailer = engine->Find("Trailer");
  ASSERT_NE(trailer, nullptr);
  RunUntil(4);  // engine started, everything settled
  const Vector3 truckAt = car->transform().position(), trailerAt = trailer->transform().position();
  RunUntil(4);
  const float truckCreep = Vector3::Distance(car->transform().position(), truckAt) / 4;
  const float trailerCreep = Vector3::Distance(trailer->transform().position(), trailerAt) / 4;
  EXPECT_LT(truckCreep, 0.001f) << "m/s";
  EXPECT_LT(trailerCreep, 0.001f) << "m/s";
  RecordProperty("truckCreepMmPerS", std::to_string(truckCreep * 1000));
  RecordProperty("trailerCreepMmPerS", std::to_string(trailerCreep * 1000));
}

// The Ural carries 5 t on its bed.
TEST_F(TestTrack, InTheMudZoneALoadedUralCrawlsAtFullThrottleWhereOnAsphaltItRuns) {
  struct Case {
    const char* where;
    Vector3 at;
    float yaw;
    bool mud;
  } cases[] = {{"mud zone", {37, 0.3f, -140}, 90, true}, {"start pad and road", {0, 0.3f, -140}, 0, false}};
  float top[2] = {};
  for (int i = 0; i < 2; ++i) {
    const Case& c = cases[i];
    Load("Ural");
    Place(c.at, {0, c.yaw, 0});
    car->rigid->mass += 5000;
    RunUntil(2.5f);  // the engine starts
    Key("W", true);
    const Vector3 start = car->transform().position();
    RunUntil(12, [&] {
      top[i] = std::max(top[i], car->speed);
      return Vector3::Distance(car->transform().position(), start) > 13;  // the zone is 16 m across
    });
    if (c.mud) {
      EXPECT_TRUE(GameManager::instance->inDirt) << c.where;
    }
    RecordProperty(std::string(c.mud ? "mud" : "asphalt") + "_top_kmh_over_13m", std::to_string(top[i]));
  }
  EXPECT_LT(top[0], 15) << "km/h in the mud";
  EXPECT_GT(top[1], top[0] + 5) << "km/h on asphalt over the same distance";
}

// The five trucks by class, lightest first, each with a load that fits its bed (kg).
struct TruckClass {
  const char* truck;
  float loadKg;
};
constexpr TruckClass kTruckClasses[] = {
    {"UAZ", 800}, {"Zil", 4000}, {"Ural", 5000}, {"Kraz", 7500}, {"Maz", 12000}};

// Every truck of the game, loaded and put down on the ground: parked with the handbrake it stands still
// (no jitter, no creep), and it climbs the 25 % ramp (x 70, rising from z -100 to 7.5 m) from rest.
TEST_F(TestTrack, EveryTruckLoadedStandsStillAndClimbsTheTwentyFivePercentRampFromRest) {
  for (const TruckClass& c : kTruckClasses) {
    Load(c.truck);
    RunUntil(0.1f);
    Decouple();
    car->rigid->mass += c.loadKg;
    ASSERT_TRUE(TruckPlacement::PlaceOnGround(*car, 70, -118, 0.0f)) << c.truck;
    Key("Space", true);  // parked: the handbrake holds it
    RunUntil(4);         // down onto its springs
    const Vector3 settled = car->transform().position();
    RunUntil(3);
    const Vector3 moved = car->transform().position() - settled;
    EXPECT_LT(std::hypot(moved.x, moved.z), 0.02f) << c.truck << " creeps or jitters";
    Key("Space", false);
    Key("W", true);
    const float t = RunUntil(60, [&] {
      // The driver keeps the truck on the ramp's centre line (x 70) with the arrow keys.
      const float steer = (70 - car->transform().position().x) * 0.3f - car->transform().forward().x * 3;
      Key("D", steer > 0.1f);
      Key("A", steer < -0.1f);
      return car->transform().position().y > 7.0f;
    });
    EXPECT_GT(t, 0) << c.truck << " stalled on the ramp at z " << car->transform().position().z << ", "
                    << car->speed << " km/h";
    RecordProperty(std::string("secondsUpTheRampLoaded") + c.truck, std::to_string(t));
  }
}

// Empty, from rest on the pad and up the straight road at full throttle: each heavier truck takes longer
// to reach 40 km/h than the lighter one before it.
TEST_F(TestTrack, HeavierTrucksTakeLongerToFortyKmh) {
  float lighter = 0;
  const char* lighterName = "";
  for (const TruckClass& c : kTruckClasses) {
    Load(c.truck);
    Place({0, 0.3f, -165});
    RunUntil(2.5f);  // the engine starts
    Key("W", true);
    const float t = RunUntil(60, [&] {
      const float steer = -car->transform().position().x * 0.3f - car->transform().forward().x * 3;
      Key("D", steer > 0.1f);
      Key("A", steer < -0.1f);
      return car->speed >= 40;
    });
    EXPECT_GT(t, 0) << c.truck << " never reached 40 km/h, top " << car->speed;
    EXPECT_GT(t, lighter) << c.truck << " reaches 40 km/h no later than the " << lighterName;
    RecordProperty(std::string("secondsToFortyKmh") + c.truck, std::to_string(t));
    lighter = t;
    lighterName = c.truck;
  }
}

// Standing on the flat pad with nobody at the pedals (no start hold, no handbrake), empty and loaded:
// the body neither creeps nor bobs, every wheel stands on the ground with its tyre (neither sunk in nor
// hovering), and the wheel models sit where the wheels are.
TEST_F(TestTrack, AtRestOnTheFlatNoTruckCreepsJittersOrFloats) {
  for (const TruckClass& c : kTruckClasses) {
    for (const float load : {0.0f, c.loadKg}) {
      const std::string what = std::string(c.truck) + (load > 0 ? " loaded" : " empty");
      Load(c.truck);
      Place({0, 0.3f, -140});
      car->holdAtStart = false;
      car->rigid->mass += load;
      RunUntil(4);  // the engine started, down onto its springs
      const Vector3 start = car->transform().position();
      float low = start.y, high = start.y;
      RunUntil(3, [&] {
        low = std::min(low, car->transform().position().y);
        high = std::max(high, car->transform().position().y);
        return false;
      });
      const Vector3 moved = car->transform().position() - start;
      EXPECT_LT(std::hypot(moved.x, moved.z), 0.003f) << what << " creeps (m in 3 s)";
      EXPECT_LT(high - low, 0.003f) << what << " bobs (m)";
      for (WheelCollider* wheel : car->AllWheels()) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit)) << what << ": " << wheel->object().name << " in the air";
        Vector3 at;
        Quaternion turn;
        wheel->GetWorldPose(at, turn);
        EXPECT_NEAR(at.y - wheel->radius, hit.point.y, 0.03f) << what << ": " << wheel->object().name;
      }
      const std::vector<WheelCollider*> main = car->MainWheels();
      const Ref<Transform> models[] = {car->FrontLeftWheelTransform, car->FrontRightWheelTransform,
                                       car->RearLeftWheelTransform, car->RearRightWheelTransform};
      for (size_t i = 0; i < main.size(); ++i) {
        Vector3 at;
        Quaternion turn;
        main[i]->GetWorldPose(at, turn);
        EXPECT_LT(Vector3::Distance(models[i]->position(), at), 0.01f) << what << ": wheel model " << i;
      }
    }
  }
}

}  // namespace
}  // namespace taiga

