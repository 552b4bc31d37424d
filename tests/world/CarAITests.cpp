#include "platform/physics/Physics.h"
#include "world/TrafficFixture.h"

namespace taiga::test {
namespace {

class CarAITest : public TrafficFixture {
 protected:
  /// A car at the origin facing +z, driving to a node far ahead.
  CarAI* DrivingCar(float speed = 8) {
    CarAI* car = nullptr;
    Build([&] {
      Ground();
      Waypoint* far = Node("Far", {0, 0.5f, 400});
      car = Car("Car", {0, 0, 0}, 0, speed);
      car->curNode = &far->object();
    });
    return car;
  }
  /// A car standing still with nowhere it wants to go, as an obstacle.
  CarAI* ParkedCar(Vector3 at) {
    CarAI* car = nullptr;
    Build([&] {
      Waypoint* far = Node("ParkedGoal", at + Vector3(0, 0.5f, 300));
      car = Car("Parked", at, 0, 0);
      car->curNode = &far->object();
    });
    return car;
  }
};

TEST_F(CarAITest, CarAheadStopsItAndItResumesTwoSecondsAfterTheWayIsClear) {
  CarAI* car = DrivingCar();
  CarAI* ahead = ParkedCar({0, 0, 8});
  Frames(3);
  EXPECT_EQ(car->speed, 0);
  EXPECT_EQ(car->StopReason(), "car ahead");
  EXPECT_EQ(car->trafficCar.get(), ahead);
  ahead->transform().SetPosition({0, 0, 40});  // now 40 m on: out of the 10 m ray
  Frames(2);
  EXPECT_EQ(car->speed, 0);
  Seconds(1.7f);
  EXPECT_EQ(car->speed, 0) << "waits 2 s";
  Seconds(0.5f);
  EXPECT_EQ(car->speed, 8) << "then its full default speed at once";
}

TEST_F(CarAITest, TwoCarsWaitingForEachOtherLetTheFirstMadeGoOn) {
  CarAI *first = nullptr, *second = nullptr;
  Build([&] {
    Ground();
    Waypoint* north = Node("North", {0, 0.5f, 300});
    Waypoint* south = Node("South", {0, 0.5f, -300});
    first = Car("First", {0, 0, 0}, 0);
    first->curNode = &north->object();
    second = Car("Second", {0, 0, 8}, 180);  // nose to nose: each one's ray meets the other
    second->curNode = &south->object();
  });
  Seconds(3);
  EXPECT_GT(first->transform().position().z, 5) << "the first made drove on";
  EXPECT_EQ(second->StopReason(), "car ahead");
}

struct AheadCase {
  const char* name;
  const char* tag;
  bool trigger;
  bool moving;  ///< on a body: vehicles are; the ground and buildings are static solids, never looked at
  bool stops;
  float yaw = 0;  ///< of the thing; a standing volume (a stop line) holds only cars along its lane
};
const AheadCase kAheadCases[] = {
    {"TrafficCarTriggerIsIgnored", "TrafficCar", true, false, false},
    {"PlayerTriggerStops", "Player", true, false, true},
    {"TrailerStops", "Trailer", false, true, true},
    {"PlainBoxIsIgnored", "Untagged", false, true, false},
    {"StaticSolidIsNoVehicle", "Trailer", false, false, false},
    {"StopLineAcrossTheCarsLaneStops", "Trailer", true, false, true, 30},
    {"StopLineOfAnotherLaneIsPassed", "Trailer", true, false, false, 90},
    {"TrailerAtAnAngleStops", "Trailer", false, true, true, 90},
};

TEST_F(CarAITest, WhatStandsAheadStopsTheCarByItsTag) {
  for (const AheadCase& c : kAheadCases) {
    SCOPED_TRACE(c.name);
    CarAI* car = DrivingCar();
    Build([&] {
      if (std::string(c.tag) == "TrafficCar") {
        CarAI* other = Car("Other", {0, 0, 7}, 0, 0);
        other->GetComponent<BoxCollider>()->isTrigger = true;
      } else {
        Block("Thing", {0, 1, 7}, {2, 2, 1}, c.tag, c.trigger, c.moving)->transform().SetRotation(Quaternion::Euler(0, c.yaw, 0));
      }
    });
    Frames(3);
    EXPECT_EQ(car->speed == 0, c.stops);
    for (SceneObject* o : engine().roots()) engine().Destroy(o);
    Frames(1);
  }
}

// The corner of a truck 7 m ahead, off the car's middle but in its way (a truck turning off swings its
// rear out), stops the car; one beside its way does not.
TEST_F(CarAITest, TruckCornerInTheCarsWayStopsItThoughTheMiddleRayMissesIt) {
  struct Case {
    float x;
    bool stops;
  };
  for (Case c : {Case{0.8f, true}, Case{-0.8f, true}, Case{1.4f, false}}) {
    CarAI* car = DrivingCar();
    Build([&] { Block("TruckCorner", {c.x, 1, 7}, {0.4f, 2, 1}, "Player", false, true); });
    Frames(3);
    EXPECT_EQ(car->speed == 0, c.stops) << "corner at x " << c.x;
    for (SceneObject* o : engine().roots()) engine().Destroy(o);
    Frames(1);
  }
}

TEST_F(CarAITest, SideRayStartsOneMetreAlongWorldZWhateverTheHeading) {
  // Facing +x, the car's right is -z: the side ray runs from (0, 1, 1) to (0, 1, -0.7).
  struct Case {
    float z;
    bool stops;
  };
  for (Case c : {Case{0.5f, true}, Case{-1.0f, false}}) {
    CarAI* car = nullptr;
    Build([&] {
      Ground();
      Waypoint* far = Node("Far", {400, 0.5f, 0});
      car = Car("Car", {0, 0, 0}, 90);
      car->curNode = &far->object();
      car->transform().Find("Proximity")->object().SetActive(false);  // only the ray is looked at here
      Block("Player", {0, 1, c.z}, {0.2f, 2, 0.2f}, "Player", false, true);
    });
    Frames(2);
    EXPECT_EQ(car->speed == 0, c.stops) << "box at z " << c.z;
    for (SceneObject* o : engine().roots()) engine().Destroy(o);
    Frames(1);
  }
}

TEST_F(CarAITest, PlayerInTheTriggerFreezesTheCarAndItResumesAtFullSpeed) {
  CarAI* car = nullptr;
  SceneObject* player = nullptr;
  Build([&] {
    Ground();
    Waypoint* side = Node("Side", {8, 0.5f, 40});  // it would turn towards this
    car = Car("Car", {0, 0, 0});
    car->curNode = &side->object();
    player = engine().CreateObject("Truck");  // in the trigger, clear of both rays
    player->tag = "Player";
    player->transform().SetPosition({-1.1f, 1, -1.5f});
    player->AddComponent<RigidBody>()->useGravity = false;
    player->AddComponent<BoxCollider>()->size = {0.1f, 1, 1};
  });
  Frames(2);  // the first frame runs before the first physics step sees the truck in the volume
  const Vector3 at = car->transform().position();
  const Quaternion heading = car->transform().rotation();
  Seconds(1);
  EXPECT_TRUE(car->playerCloseToCar);
  EXPECT_EQ(car->speed, 0);
  EXPECT_EQ(car->transform().position(), at);
  EXPECT_LT(Quaternion::Angle(heading, car->transform().rotation()), 0.01f) << "not even turning";
  player->SetActive(false);  // leaving: the collider is gone
  Seconds(1.8f);
  EXPECT_FALSE(car->playerCloseToCar);
  EXPECT_EQ(car->speed, 0);
  Seconds(0.4f);
  EXPECT_EQ(car->speed, 8);
}

TEST_F(CarAITest, NodeWithEveryNeighbourEmptySwitchesTheCarOff) {
  CarAI* car = nullptr;
  Build([&] {
    Ground();
    Waypoint* end = ManualNode("End", {0, 0.5f, 2}, std::vector<Ref<SceneObject>>(6));
    car = Car("Car", {0, 0, 0});
    car->curNode = &end->object();
  });
  Frames(1);
  EXPECT_FALSE(car->curNode);
  EXPECT_TRUE(car->object().activeSelf()) << "the next frame ends the drive";
  Frames(1);
  EXPECT_FALSE(car->object().activeSelf());
}

TEST_F(CarAITest, NextNodeDrawsMatchTheNeighbourSlots) {
  // A two-entry manual node, one entry the node the car came from, with dontBackTrack: the other one,
  // unless ten draws in a row hit the previous node (1 in 1024). A searched node with only its forward
  // slot of six filled: (5/6)^10, about 16 %, of arrivals find nothing.
  Random::InitState(11);
  Waypoint *pre = nullptr, *other = nullptr, *pair = nullptr, *lone = nullptr;
  CarAI* car = nullptr;
  Build([&] {
    pre = Node("Pre", {0, 0.5f, 0});
    other = Node("Other", {10, 0.5f, 0});
    pair = ManualNode("Pair", {5, 0.5f, 0}, {&pre->object(), &other->object()});
    lone = Node("Lone", {50, 0.5f, 0});
    lone->possibleNodes = {&other->object(), nullptr, nullptr, nullptr, nullptr, nullptr};
    car = Car("Car", {100, 0, 100});
  });
  const int kArrivals = 20000;
  int took = 0, back = 0;
  car->dontBackTrack = true;
  for (int i = 0; i < kArrivals; ++i) {
    car->object().SetActive(true);
    car->curNode = &pair->object();
    car->preNode = &pre->object();
    car->newNode = nullptr;
    SceneObject* next = car->FindNewNode();
    took += next == &other->object();
    back += next == &pre->object();
  }
  EXPECT_EQ(back, 0);
  EXPECT_GE(took, kArrivals - 60);  // expected misses: about 20
  car->dontBackTrack = false;
  int lost = 0;
  for (int i = 0; i < kArrivals; ++i) {
    car->curNode = &lone->object();
    car->newNode = nullptr;
    lost += car->FindNewNode() == nullptr;
  }
  EXPECT_NEAR(double(lost) / kArrivals, 0.1615, 0.012);
}

TEST_F(CarAITest, HighwaySpeedTakesOverAtOnceAndAnObstacleStillStopsIt) {
  CarAI* car = DrivingCar();
  SceneObject* wall = nullptr;
  Build([&] { wall = Block("Trailer", {0, 1, 6}, {3, 2, 1}, "Trailer", false, true); });
  Frames(2);
  ASSERT_EQ(car->speed, 0);
  wall->SetActive(false);
  Frames(2);
  ASSERT_TRUE(car->waitForMove);
  car->UpdateSpeeds(false);
  EXPECT_EQ(car->speed, 16);
  wall->SetActive(true);
  Frames(2);
  EXPECT_EQ(car->speed, 0);
}

TEST_F(CarAITest, CarStaysOnTheGroundOverAHill) {
  CarAI* car = nullptr;
  Build([&] {
    Ground();
    // A 3 m rise over 24 m, then a flat top.
    SceneObject* ramp = Block("Ramp", {0, 1.5f - 0.5f, 12}, {8, 1, 24.2f});
    ramp->transform().SetRotation(Quaternion::Euler(-7.125f, 0, 0));
    Block("Top", {0, 2.5f, 34}, {8, 1, 20});
    Waypoint* top = Node("Top", {0, 3.5f, 60});
    car = Car("Car", {0, 0, -5});
    car->curNode = &top->object();
  });
  float worst = 0;
  for (int i = 0; i < 60 * 5; ++i) {
    Frames(1);
    const Vector3 p = car->transform().position();
    for (const RaycastHit& hit : Physics::RaycastAll(p + Vector3(0, 3, 0), Vector3::down(), 10, Layers::kAllRaycastLayers, false))
      if (!hit.collider->attachedRigidbody()) {
        worst = Mathf::Max(worst, Mathf::Abs(hit.point.y - p.y));
        break;
      }
  }
  EXPECT_GT(car->transform().position().y, 2.9f) << "it climbed the hill";
  EXPECT_LT(worst, 0.05f) << "never in or above the ground";
}

// A road runs up to a bridge whose deck top stands 0.45 m above it, over a bank just under the deck's
// lip and then a valley 4 m deep: the car climbs onto the deck and crosses on it, neither staying on
// the bank inside the deck nor dropping to the valley floor under the bridge.
TEST_F(CarAITest, CarDrivesOntoARaisedBridgeDeckNotUnderIt) {
  CarAI* car = nullptr;
  Build([&] {
    Block("RoadBefore", {0, -0.5f, -50}, {20, 1, 100});
    Block("BankUnderTheDeck", {0, -0.55f, 1.5f}, {20, 1, 3});
    Block("ValleyFloor", {0, -4.5f, 20}, {20, 1, 40});
    Block("Deck", {0, 0.1f, 20}, {10, 0.7f, 40});
    Block("RoadAfter", {0, -0.5f, 90}, {20, 1, 100});
    Waypoint* far = Node("Far", {0, 0.5f, 130});
    car = Car("Car", {0, 0, -20}, 0);
    car->curNode = &far->object();
  });
  float lowestOnDeck = 1e9f;
  for (int frame = 0; frame < 60 * 9; ++frame) {
    Frames(1);
    const Vector3 p = car->transform().position();
    if (p.z > 0.5f && p.z < 38) lowestOnDeck = std::min(lowestOnDeck, p.y);
  }
  EXPECT_GT(car->transform().position().z, 45) << "crossed";
  EXPECT_NEAR(lowestOnDeck, 0.45f, 0.05f) << "m: on the deck's top all the way";
}

TEST_F(CarAITest, TruckRammingACarStopsAtItAndTheCarStaysPut) {
  CarAI* car = ParkedCar({0, 0, 0});
  SceneObject* truck = nullptr;
  Build([&] {
    Ground();
    truck = Block("Truck", {0, 1.2f, -15}, {2, 2, 5}, "Player");
    auto* body = truck->AddComponent<RigidBody>();
    body->mass = 6000;
    body->SetVelocity({0, 0, 12});
  });
  Seconds(2);
  EXPECT_LT(truck->transform().position().z, -4.5f) << "the truck stopped at the car";
  EXPECT_LT(Vector3::Distance(car->transform().position(), Vector3::zero()), 0.05f);
}

// The player's truck stands in the car's lane, its back 9.5 m ahead. The car waits behind it, and after
// kPassAfter seconds goes round it in the other lane when that lane is clear, keeping off the truck, then
// comes back into its own lane; with a car in the other lane, a truck standing across both, or no room
// to pull out (a truck that backed up to the car), it waits.
struct PassCase {
  const char* name;
  float truckX, truckWidth, truckBack;
  bool carInTheOtherLane;
  bool passes;
};
const PassCase kPassCases[] = {
    {"OtherLaneClear", 0, 2.5f, 9.5f, false, true},
    {"CarComingInTheOtherLane", 0, 2.5f, 9.5f, true, false},
    {"TruckAcrossBothLanes", -1.5f, 9, 9.5f, false, false},
    {"NoRoomToPullOut", 0, 2.5f, 5, false, false},
};

TEST_F(CarAITest, StandingTruckInTheLaneIsGoneRoundWhenTheOtherLaneIsClear) {
  for (const PassCase& c : kPassCases) {
    SCOPED_TRACE(c.name);
    CarAI* car = nullptr;
    Build([&] {
      Ground();
      // A lane of nodes every 12 m, as on the map.
      Ref<SceneObject> next;
      for (int k = 40; k >= 1; --k) {
        std::vector<Ref<SceneObject>> links;
        if (next) links.push_back(next);
        next = &ManualNode("Lane" + std::to_string(k), {0, 0.5f, 12.0f * float(k)}, links)->object();
      }
      car = Car("Car", {0, 0, 0}, 0);
      car->curNode = next;
      Block("Truck", {c.truckX, 1.5f, c.truckBack + 4}, {c.truckWidth, 3, 8}, "Player", false, true);
      if (c.carInTheOtherLane) ParkedCar({-CarAI::kPassOffset, 0, 60})->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    });
    Seconds(CarAI::kPassAfter - 0.5f);
    EXPECT_EQ(car->StopReason(), "player") << "waits behind the truck first";
    EXPECT_FALSE(car->passing());
    float closest = 1e9f;  // m between the car's middle and the truck's side while beside it
    for (int frame = 0; frame < 60 * 10; ++frame) {
      Frames(1);
      const Vector3 p = car->transform().position();
      if (p.z > c.truckBack - 2.2f && p.z < c.truckBack + 8 + 2.2f) closest = std::min(closest, std::abs(p.x - c.truckX) - c.truckWidth / 2);
    }
    const Vector3 p = car->transform().position();
    if (c.passes) {
      EXPECT_GT(p.z, 30) << "went round";
      EXPECT_NEAR(p.x, 0, 0.3f) << "back in its own lane";
      EXPECT_FALSE(car->passing());
      EXPECT_GT(closest, 0.9f + 0.3f) << "kept off the truck";
    } else {
      EXPECT_LT(p.z, 1) << "still waiting";
    }
    for (SceneObject* o : engine().roots()) engine().Destroy(o);
    Frames(1);
  }
}

}  // namespace
}  // namespace taiga::test
