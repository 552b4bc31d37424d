#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "progression/level/GameManager.h"
#include "vehicle/TrailerHitch.h"
#include "vehicle/TestTrackFixture.h"

namespace taiga {
namespace {

// The test track's mud hole (content/prefabs/MudHole.json): floor centre (140, -150), banks 0.6 m high, the
// way out a twisted muddy ramp (z -148 .. -140) up to firm ground, the truck out past z -134.
constexpr float kHoleX = 140, kHoleZ = -150;

class MudHole : public TestTrack {
 protected:
  struct Attempt {
    bool out = false;
    float furthest = 0;  ///< m along the way out from the floor's centre
    float seconds = 0;
  };
  /// The truck on the hole's floor facing the way out; the driver sets the switches, then holds full
  /// throttle for up to `seconds`.
  Attempt TryToLeave(const char* truck, bool diffLock, bool lowGear, float seconds, float extraMass = 0) {
    Load(truck);
    Place({kHoleX, 0.3f, kHoleZ - 3}, {0, 0, 0});
    if (extraMass > 0) car->rigid->mass += extraMass;
    RunUntil(2.5f);  // the engine starts
    GameManager* level = GameManager::instance;
    if (diffLock) level->DiffLock();
    if (lowGear) level->LowGear();
    Key("W", true);
    Attempt a;
    a.seconds = RunUntil(seconds, [&] {
      const float along = car->transform().position().z - kHoleZ;
      a.furthest = std::max(a.furthest, along);
      // Out: the whole truck stands on the firm ground beyond the ramp.
      return along > 16 && !level->inDirt;
    });
    a.out = a.seconds > 0;
    return a;
  }
};

// A Ural with 5 t on its bed cannot climb out of the mud hole's twisted ramp on open differentials (its
// light wheels limit each axle) nor in the automatic's first gear (too little torque for the mud); with
// diff lock and low gear together it crawls out.
TEST_F(MudHole, LoadedUralLeavesOnlyWithDiffLockAndLowGear) {
  struct Case {
    bool diffLock, lowGear, out;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const Case& c : cases) {
    const Attempt a = TryToLeave("Ural", c.diffLock, c.lowGear, 60, 5000);
    const std::string name = std::string("lock") + (c.diffLock ? "On" : "Off") + "_low" + (c.lowGear ? "On" : "Off");
    EXPECT_EQ(a.out, c.out) << name << ": got " << a.furthest << " m out of the hole";
    RecordProperty(name + "_furthest_m", std::to_string(a.furthest));
    if (a.out) RecordProperty(name + "_seconds_out", std::to_string(a.seconds));
  }
}

}  // namespace
}  // namespace taiga

namespace taiga {
namespace {

// The UAZ with its trailer drives off the north edge of the 25 % ramp's top (7.5 m high, edge at z -55):
// both land; whether the hitch holds or lets go, the trailer never ends on the truck, and the truck
// drives on. Tipping over the edge nose first, the truck may throw the trailer over itself: then it
// climbs over the overturned trailer ahead of it before it drives away (10 s of gas).
TEST_F(TestTrack, TruckAndTrailerDrivenOffALedgeLandAndTheTruckDrivesOn) {
  Load("UAZ");
  RunUntil(0.1f);
  ASSERT_TRUE(TruckPlacement::PlaceOnGround(*car, 70, -62, 0.0f));
  SceneObject* trailer = engine->Find("Trailer");
  ASSERT_NE(trailer, nullptr);
  auto* hitch = trailer->GetComponent<TrailerHitch>();
  ASSERT_NE(hitch, nullptr);
  ASSERT_GT(trailer->transform().position().y, 7) << "the trailer came along onto the top";
  RunUntil(2.5f);  // the engine starts
  Key("W", true);
  ASSERT_GT(RunUntil(10, [&] { return car->transform().position().y < 2; }), 0) << "never went over the edge";
  Key("W", false);
  RunUntil(5);  // landed and settled
  const Vector3 truckAt = car->transform().position();
  const Vector3 onTruck = car->transform().InverseTransformPoint(trailer->transform().position());
  RecordProperty("hitchCoupled", hitch->coupled ? "yes" : "no");
  RecordProperty("truckUp", std::to_string(car->transform().up().y));
  EXPECT_GT(car->transform().up().y, 0.8f) << "the truck stands on its wheels";
  EXPECT_FALSE(onTruck.y > 0.5f && std::fabs(onTruck.z) < 2.5f) << "the trailer lies on the truck";
  Key("W", true);
  RunUntil(10);
  const float driven = Vector3::Distance(truckAt, car->transform().position());
  RecordProperty("metresDrivenAfter", std::to_string(driven));
  EXPECT_GT(driven, 15) << "the truck is pinned";
}

}  // namespace
}  // namespace taiga

namespace taiga {
namespace {

// The test track's fallen log, 25 cm thick, lies across x 117..123 at z -100. The UAZ drives at it with the
// gas held: at walking pace (about 5 km/h where it meets the log) and, in low gear, from rest with its front
// tyres against the log. The tyre query meets the log where the tyre's shape first touches it and pushes
// forward and up along the log's normal, so the wheel rises onto the log over many frames and the truck goes
// over. The single ray meets the log only with the wheel's centre line, after the tyre has sunk into it,
// and the wheel jumps up in one frame.
// In high gear from rest against the log the UAZ stays there: its first gear gives each wheel about
// 560 N m, less than lifting the front axle against the log's steep face (about 55 degrees) takes.
TEST_F(TestTrack, UazDrivesOverTheFallenLogAtWalkingPaceOnTyresNotOnRays) {
  struct Case {
    const char* name;
    WheelContactQuery query;
    float startZ;  ///< the truck's place: its front tyres 0.35 m from the log, or 1 cm
    bool lowGear;
  } cases[] = {{"tyre_walkingPace", WheelContactQuery::Tyre, -102.0f, false},
               {"tyre_lowGearFromRest", WheelContactQuery::Tyre, -101.66f, true},
               {"ray_walkingPace", WheelContactQuery::Ray, -102.0f, false}};
  for (const Case& c : cases) {
    const bool tyre = c.query == WheelContactQuery::Tyre;
    Load("UAZ");
    Place({120, 0.3f, c.startZ}, {0, 0, 0});
    for (WheelCollider* wheel : car->AllWheels()) wheel->contactQuery = c.query;
    RunUntil(2.5f);  // the engine starts
    if (c.lowGear) GameManager::instance->LowGear();
    WheelCollider& front = *car->FrontLeftWheelCollider;
    Vector3 centre;
    Quaternion rotation;
    front.GetWorldPose(centre, rotation);
    const float lowest = centre.y;
    float last = centre.y, highest = centre.y, biggestRise = 0, metAt = -1;
    Key("W", true);
    const float t = RunUntil(15, [&] {
      front.GetWorldPose(centre, rotation);
      if (metAt < 0 && centre.y > lowest + 0.01f) metAt = car->speed;
      biggestRise = std::max(biggestRise, centre.y - last);
      highest = std::max(highest, centre.y);
      last = centre.y;
      return car->transform().position().z > -92;  // the rear wheels are over too
    });
    RecordProperty(std::string(c.name) + "_metTheLog_kmh", std::to_string(metAt));
    RecordProperty(std::string(c.name) + "_wheelRise_m", std::to_string(highest - lowest));
    RecordProperty(std::string(c.name) + "_biggestRiseInAFrame_m", std::to_string(biggestRise));
    RecordProperty(std::string(c.name) + "_secondsOver", std::to_string(t));
    if (tyre) {
      EXPECT_GT(t, 0) << c.name << ": stuck at z " << car->transform().position().z;
      EXPECT_GT(highest - lowest, 0.2f) << c.name << ": the wheel rode up onto the log";
      EXPECT_LT(biggestRise, 0.07f) << c.name << ": the wheel rises onto the log over many frames";
    } else {
      EXPECT_GT(biggestRise, 0.1f) << c.name << ": the ray's wheel jumps when its centre line reaches the log";
    }
  }
}

}  // namespace
}  // namespace taiga
namespace taiga {
namespace {

// A parked truck costs nothing: with no input it falls asleep in the physics (its anti-roll bars and
// down-force push with rounding-level forces that must not hold it awake), and the gas pedal wakes it.
TEST_F(TestTrack, ParkedTruckFallsAsleepAndTheGasWakesIt) {
  for (const char* truck : {"UAZ", "Ural"}) {
    Load(truck);
    RunUntil(0.1f);
    Decouple();
    EXPECT_GT(RunUntil(8, [&] { return car->rigid->IsSleeping(); }), 0) << truck << " never fell asleep";
    Key("W", true);
    RunUntil(3);
    EXPECT_FALSE(car->rigid->IsSleeping()) << truck;
    EXPECT_GT(car->speed, 5) << truck;
  }
}

}  // namespace
}  // namespace taiga
namespace taiga {
namespace {

// Each truck from rest at full throttle for 8 s on each ground of the test track, then braking from the
// speed it reached: sand slows it more than grass, snow is firm (it runs, where mud holds it to a crawl) but
// slippery (it pulls away and brakes at well under the asphalt's rate).
TEST_F(TestTrack, EachGroundSlowsTheTruckAsItShould) {
  struct Ground {
    const char* name;
    Vector3 at;
    float yaw;
  } grounds[] = {{"asphalt", {0, 0.3f, -160}, 0}, {"grass", {-80, 0.3f, -60}, 0}, {"sand", {-65, 0.3f, 115}, 0},
                 {"snow", {140, 0.3f, -15}, 0}, {"mud", {37, 0.3f, -140}, 90}};
  enum { kAsphalt, kGrass, kSand, kSnow, kMud };
  for (const char* truck : {"UAZ", "Ural"}) {
    float metres[5], braking[5];  // m in 8 s; m/s^2 braking from the speed reached
    for (int i = 0; i < 5; ++i) {
      Load(truck);
      Place(grounds[i].at, {0, grounds[i].yaw, 0});
      RunUntil(2.5f);  // the engine starts
      Key("W", true);
      const Vector3 start = car->transform().position();
      RunUntil(8);
      metres[i] = Vector3::Distance(start, car->transform().position());
      const float from = car->speed / 3.6f;
      Key("W", false);
      Key("S", true);
      const float t = RunUntil(10, [&] { return car->speed < 1; });
      braking[i] = t > 0 ? (from - 1 / 3.6f) / t : 0;
      const std::string name = std::string(truck) + "_" + grounds[i].name;
      RecordProperty(name + "_metres_in_8s", std::to_string(metres[i]));
      RecordProperty(name + "_braking_m_s2", std::to_string(braking[i]));
    }
    EXPECT_GT(metres[kAsphalt], metres[kGrass]) << truck;
    EXPECT_GT(metres[kGrass], metres[kSand] + 3) << truck << ": sand slows";
    EXPECT_GT(metres[kSnow], 3 * metres[kMud]) << truck << ": snow is firm";
    EXPECT_LT(metres[kSnow], 0.7f * metres[kAsphalt]) << truck << ": snow is slippery pulling away";
    EXPECT_LT(braking[kSnow], 0.7f * braking[kAsphalt]) << truck << ": and braking";
  }
}

// The UAZ in the deep mud right of the start pad (x 36..52): from rest it only crawls and is still in the
// mud after 20 s; arriving from a run-up on the pad it keeps its momentum and drives through.
TEST_F(TestTrack, UazGetsThroughTheMudOnlyWithMomentum) {
  struct Case {
    float startX;
    bool through;
  } cases[] = {{37, false}, {0, true}};
  for (const Case& c : cases) {
    Load("UAZ");
    Place({c.startX, 0.3f, -140}, {0, 90, 0});
    RunUntil(2.5f);  // the engine starts
    Key("W", true);
    float entry = -1;
    const float t = RunUntil(20, [&] {
      if (entry < 0 && GameManager::instance->inDirt) entry = car->speed;
      return car->transform().position().x > 54;
    });
    const std::string name = c.startX > 30 ? "fromRest" : "runUp";
    RecordProperty(name + "_entry_kmh", std::to_string(entry));
    RecordProperty(name + "_kmh", std::to_string(car->speed));
    RecordProperty(name + "_x", std::to_string(car->transform().position().x));
    EXPECT_EQ(t > 0, c.through) << name << ": at x " << car->transform().position().x << ", " << car->speed << " km/h";
    if (c.through) {
      EXPECT_GT(car->speed, 15) << name;
    } else {
      EXPECT_LT(car->speed, 5) << name;
    }
  }
}

}  // namespace
}  // namespace taiga
