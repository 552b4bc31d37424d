/*
 * Drives the towing parts through scripted trigger, click and collision calls, then checks the
 * state they leave after a set number of frames or seconds. A coupling runs from the two tips
 * touching the car, through a press of the attach button, to a joint on the truck and an event
 * carrying the car's name. Build must run before a towing test uses the fixture's pointers, and
 * again after each manual teardown. One test needs no engine: it walks the scene and prefab JSON
 * to check the names that the joint setup depends on. The rest cover crash penalties, the reverse
 * lever, rope visibility and the towed car's knock event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "equipment/CarEvacuation.h"
#include "equipment/Rope.h"
#include "equipment/Tow.h"
#include "equipment/TowController.h"
#include "equipment/TowGear.h"
#include "equipment/EquipmentLevelFixture.h"
#include "platform/engine/Json.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiText.h"
#include "progression/level/StoryTimer.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

/// A tow truck (controller, tips, hand, attach button with its caption, a running mission clock) and a
/// car to evacuate named `carName`.
class Towing : public test::EquipmentLevel {
 protected:
  void Build(const std::string& carName = "Car") {
    StartLevel();
    car = truck->AddComponent<VdxCarControllerV2>();
    truck->AddComponent<RigidBody>();
    // Couplings need this switch on: clearing it drops a coupled car on the next frame, which the
    // cool-down test relies on.
    car->towOn = true;
    tow = truck->AddComponent<TowController>();
    tow->carHand = &Make("Hand", truck)->transform();
    tow->towTipLeft = Make("TipL", truck)->AddComponent<Tow>();
    tow->towTipRight = Make("TipR", truck)->AddComponent<Tow>();
    SceneObject* button = Make("Attach");
    tow->attachCar = button->AddComponent<Button>();
    label = Make("Label", button)->AddComponent<UiText>();
    clock = Make("Clock")->AddComponent<StoryTimer>();
    tow->timer = clock;
    towed = Make(carName, nullptr, "CarToEvacuate");
    // Kinematic until it is coupled, so a test can see that the coupling is what hands the car
    // over to physics.
    towed->AddComponent<RigidBody>()->isKinematic = true;
    towedCollider = towed->AddComponent<BoxCollider>();
    towed->AddComponent<CarEvacuation>();
    tow->CarCoupled.Add([this](const std::string& name) { coupled.push_back(name); });
    Frames(1);
    clock->timerActive = true;  // after the clock's own first frame, which sets it for the level
    clock->residualTime = 100;
  }
  // Calls the trigger handlers directly, so no test has to place the tips and the car so that they
  // overlap.
  void BothTips() {
    tow->towTipLeft->OnTriggerEnter(*towedCollider);
    tow->towTipRight->OnTriggerEnter(*towedCollider);
  }

  VdxCarControllerV2* car = nullptr;
  TowController* tow = nullptr;
  UiText* label = nullptr;
  StoryTimer* clock = nullptr;
  SceneObject* towed = nullptr;
  BoxCollider* towedCollider = nullptr;
  // Names in the order the couplings were reported. Build does not empty it, so a test that
  // couples more than once must clear it before checking for a new entry.
  std::vector<std::string> coupled;
};

TEST_F(Towing, OneTipOnTheCarOffersNothing) {
  Build();
  tow->towTipLeft->OnTriggerEnter(*towedCollider);
  // The press comes with only one tip touching, and the five frames give it time to take effect
  // wrongly.
  tow->ClickedAttach();
  Frames(5);
  EXPECT_FALSE(tow->attachCar->interactable);
  EXPECT_EQ(label->text, "ATTACH");
  EXPECT_TRUE(coupled.empty());
}

TEST_F(Towing, BothTipsAndAPressCoupleTheCarAndShowDetach) {
  Build();
  BothTips();
  Frames(1);
  EXPECT_TRUE(tow->attachCar->interactable);
  tow->ClickedAttach();
  Frames(2);
  ASSERT_EQ(coupled, std::vector<std::string>{"Car"});
  EXPECT_TRUE(car->towCoupled);
  ASSERT_TRUE(tow->joint());
  EXPECT_EQ(tow->joint()->connectedBody.get(), towed->GetComponent<RigidBody>());
  EXPECT_FALSE(towed->GetComponent<RigidBody>()->isKinematic);
  EXPECT_EQ(label->text, "DETACH");
  EXPECT_EQ(tow->car.get(), towed->GetComponent<CarEvacuation>());
}

// The press counts one second; a new coupling needs more than 3 s since the last decoupling.
TEST_F(Towing, CoolDownAfterDecouplingDecidesWhetherAPressCouples) {
  // A press stays live for one second, so the early row must expire before the cool-down ends: 1.5
  // + 1 = 2.5 s, still under 3 s. A press at 2.5 s would be a poor choice, as it would still be
  // live when the 3 s are up. The late row is past the limit from the start.
  struct Case { float pressAfter; bool couples; } cases[] = {{1.5f, false}, {3.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressAfter);
    Build();
    BothTips();
    tow->ClickedAttach();
    Frames(2);
    ASSERT_TRUE(car->towCoupled);
    car->towOn = false;  // the dashboard Tow switch off: decoupled on the next frame
    Frames(1);
    ASSERT_FALSE(car->towCoupled);
    car->towOn = true;
    // Drops the name left by the first coupling, which would otherwise make both rows look
    // coupled.
    coupled.clear();
    Seconds(c.pressAfter);
    tow->ClickedAttach();
    Seconds(1.1f);
    EXPECT_EQ(!coupled.empty(), c.couples);
    // Renews the level for the next row. The closing SetUp also leaves a live level for the
    // TearDown that gtest runs itself after the last row.
    TearDown();
    SetUp();
  }
}

TEST_F(Towing, JointRowFollowsTheCarsName) {
  // The third name begins with the first one yet expects other anchors and no lift, so matching on
  // the prefix "FullUral" alone would fail here.
  struct Case { const char* name; Vector3 connected; Vector3 anchor; bool lifted; } cases[] = {
      {"FullUral", {0, 0, 8.96f}, {0, -1.99f, 0}, true},
      {"OldHarvesterTow2", {0, 2.34f, 8.2f}, {0, 0, 0}, true},
      {"FullUral2", {0.993f, 3.4f, 7.2f}, {0, 0, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.name);
    BothTips();
    tow->ClickedAttach();
    Frames(2);
    ConfigurableJoint* j = tow->joint();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->connectedAnchor, c.connected);
    EXPECT_EQ(j->anchor, c.anchor);
    EXPECT_FALSE(j->autoConfigureConnectedAnchor);
    EXPECT_EQ(j->xMotion, ConfigurableJointMotion::Locked);
    EXPECT_EQ(j->angularYMotion, ConfigurableJointMotion::Free);
    // A lifted car gets limited travel in y and limited pitch about x; the other is locked in y
    // and pitches freely.
    EXPECT_EQ(j->yMotion, c.lifted ? ConfigurableJointMotion::Limited : ConfigurableJointMotion::Locked);
    EXPECT_EQ(j->angularXMotion, c.lifted ? ConfigurableJointMotion::Limited : ConfigurableJointMotion::Free);
    if (c.lifted) {
      EXPECT_FLOAT_EQ(j->lowAngularXLimit.limit, -60);
      EXPECT_FLOAT_EQ(j->highAngularXLimit.limit, 60);
      EXPECT_FLOAT_EQ(j->angularZLimit.limit, 5);
      EXPECT_FLOAT_EQ(j->yDrive.positionSpring, 50);
      EXPECT_FLOAT_EQ(j->yDrive.positionDamper, 5);
      EXPECT_FALSE(j->enablePreprocessing);
    }
    TearDown();
    SetUp();
  }
}

// The joint finds a towed car's eye by the car's name, so a broken-down car placed in a scene or prefab
// under another name would hang from the wrong point (the Ural on the map once stood on its nose). Every
// placed FullUral keeps its name, and every placed harvester carrier keeps "HarvesterTo" in its name.
TEST(TowContent, PlacedCarsToEvacuateKeepTheNamesTheJointKnows) {
  int placed = 0;
  // Held in a std::function so that it can call itself. An object without its own name counts
  // under its prefab's name, so a bare FullUral passes, while one renamed "Ural" fails.
  std::function<void(const Json&, const std::string&)> walk = [&](const Json& o, const std::string& file) {
    if (o.is_object() && o.contains("prefab") && o["prefab"].is_string()) {
      const std::string prefab = o["prefab"], name = o.value("name", prefab);
      if (prefab == "FullUral" || prefab == "HarvesterToEvacuate") ++placed;
      if (prefab == "FullUral") {
        EXPECT_EQ(name, "FullUral") << file;
      } else if (prefab == "HarvesterToEvacuate") {
        EXPECT_NE(name.find("HarvesterTo"), std::string::npos) << file << " " << name;
      }
    }
    if (o.is_structured())
      for (const Json& child : o) walk(child, file);
  };
  // Looks only at JSON files directly inside the two folders, not in subfolders.
  for (const char* folder : {"scenes", "prefabs"})
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TAIGA_CONTENT_DIR) / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      walk(Json::parse(in), entry.path().filename().string());
    }
  // Without this count the test would pass even if the walk found no such car at all.
  EXPECT_GE(placed, 2) << "the tow yard and the map's tow job";
}

TEST_F(Towing, HardCrashesCostThirtySecondsAtMostOncePerFiveSeconds) {
  Build();
  SceneObject* wall = Make("Wall");
  tow->OnCollisionEnter(test::EquipmentLevel::Hit(*wall, 7));
  EXPECT_FLOAT_EQ(clock->residualTime, 70);
  Seconds(3);
  tow->OnCollisionEnter(test::EquipmentLevel::Hit(*wall, 9));
  EXPECT_FLOAT_EQ(clock->residualTime, 70) << "3 s later: the same penalty";
  tow->OnCollisionEnter(test::EquipmentLevel::Hit(*wall, 6.9f));
  Seconds(2.5f);
  // The last crash comes 5.5 s after the first but only 2.5 s after the ignored ones, so it costs
  // time only if ignored hits do not restart the wait. With 20 s left, the 30 s penalty must stop
  // at zero.
  clock->residualTime = 20;
  tow->OnCollisionEnter(test::EquipmentLevel::Hit(*wall, 7));
  EXPECT_FLOAT_EQ(clock->residualTime, 0) << "20 s left: none remain, never below zero";
}

TEST_F(Towing, GearLeverTogglesReverseOnlyInFirstGearOrLower) {
  Build();
  gm->playerTransform = &truck->transform();
  SceneObject* lever = Make("Lever");
  auto* gear = lever->AddComponent<TowGear>();
  gear->gearBoxScrollbar = lever->AddComponent<Scrollbar>();
  gear->gearBoxButton = lever->AddComponent<Button>();
  Frames(1);
  car->currentGear = 2;
  gear->gearBoxButton->Click();
  EXPECT_FALSE(car->reverseGear);
  // Engaging reverse from gear 0 also sets gear 1, which is still low enough for the next click to
  // switch back to automatic.
  car->currentGear = 0;
  gear->gearBoxButton->Click();
  EXPECT_TRUE(car->reverseGear);
  EXPECT_FALSE(car->automaticGear);
  EXPECT_EQ(car->currentGear, 1);
  EXPECT_FLOAT_EQ(gear->gearBoxScrollbar->value(), 1);
  gear->gearBoxButton->Click();
  EXPECT_FALSE(car->reverseGear);
  EXPECT_TRUE(car->automaticGear);
  EXPECT_FLOAT_EQ(gear->gearBoxScrollbar->value(), 0);
}

TEST_F(Towing, RopeShowsOnlyWithinFiveMetres) {
  StartLevel();
  SceneObject* ropeObj = Make("Rope");
  ropeObj->AddComponent<LineRenderer>();
  auto* rope = ropeObj->AddComponent<Rope>();
  rope->startPosition = &Make("A")->transform();
  rope->endPosition = &Make("B")->transform();
  // Exactly 5 m still shows the rope. The expected state flips on every row, so a renderer left as
  // it was cannot pass.
  struct Case { float distance; bool shown; } cases[] = {{5.01f, false}, {5.0f, true}, {7, false}, {1, true}};
  for (const Case& c : cases) {
    rope->endPosition->SetPosition({0, 0, c.distance});
    Frames(1);
    EXPECT_EQ(rope->lr->enabled(), c.shown) << c.distance;
  }
}

// A suite of its own on the plain level, since these knocks need no tow gear or mission clock.
class Evacuation : public test::EquipmentLevel {};

TEST_F(Evacuation, HardKnocksRaiseTheEventAtMostOnceEveryTwoSeconds) {
  StartLevel();
  auto* notifier = truck->AddComponent<CarEvacuation>();
  int raised = 0;
  notifier->CollisionHappened.Add([&] { ++raised; });
  SceneObject* rock = Make("Rock");
  SceneObject* log = Make("Log", nullptr, "Cargo");
  // The first three hits raise nothing: too slow, no contact point, and tagged as cargo. The
  // fourth raises at once, so they started no wait. The fifth falls 1 s into the wait; the sixth
  // comes 2.5 s after the raise but 1.5 s after the fifth, so an ignored knock must not extend the
  // wait.
  struct Step { float wait; SceneObject* other; float speed; int contacts; int raisedAfter; } steps[] = {
      {0, rock, 2.9f, 1, 0},  {0, rock, 3.0f, 0, 0},  {0, log, 30, 1, 0},     {0, rock, 3.0f, 1, 1},
      {1, rock, 10, 1, 1},    {1.5f, rock, 3.5f, 1, 2}};
  for (const Step& s : steps) {
    Seconds(s.wait);
    notifier->OnCollisionEnter(test::EquipmentLevel::Hit(*s.other, s.speed, s.contacts));
    EXPECT_EQ(raised, s.raisedAfter) << s.other->name << " at " << s.speed;
  }
  // Lets the two seconds run out first, so that only the block flag can hold this knock back.
  Seconds(2.1f);
  notifier->block = true;
  notifier->OnCollisionEnter(test::EquipmentLevel::Hit(*rock, 20));
  EXPECT_EQ(raised, 2) << "blocked";
}

}  // namespace
}  // namespace taiga
