/*
 * Checks how knocks use up a level's damage budget and how a roadside object breaks loose. The
 * damage tests build a level, raise the truck's collision event by hand and read the counter text
 * and the number of game-overs. Whether the budget applies depends on regime, job and level
 * number, and a controller that does not apply must not listen to the event. The breakable test
 * calls the trigger handler directly with colliders of different tags and looks at the rigid body
 * it adds.
 */
#include <gtest/gtest.h>

#include "damage/BreakableObject.h"
#include "damage/DamageController.h"
#include "equipment/CarEvacuation.h"
#include "equipment/EquipmentLevelFixture.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiText.h"

namespace taiga {
namespace {

/// A level with the damage controller: two counter panels, the notifier on the player's truck.
class DamageBudget : public test::EquipmentLevel {
 protected:
  // StartLevel has to come first because it provides the truck that carries the notifier. Panels,
  // texts and the level list are filled in before the one frame at the end, so the controller has
  // them when it first runs.
  void Build(ItemType action, int level, GameRegime regime, std::vector<int32_t> levels) {
    StartLevel(action, level, regime);
    notifier = truck->AddComponent<CarEvacuation>();
    damage = Make("Damage")->AddComponent<DamageController>();
    damage->damageObj = Make("Panel");
    damage->damageText = Make("Text", damage->damageObj)->AddComponent<UiText>();
    damage->damageObj2 = Make("Panel20");
    // Hidden at first, so finding it active later proves that the controller chose it.
    damage->damageObj2->SetActive(false);
    damage->damageText2 = Make("Text", damage->damageObj2)->AddComponent<UiText>();
    damage->levels = std::move(levels);
    Frames(1);
  }
  void Knock() { notifier->CollisionHappened.Invoke(); }

  CarEvacuation* notifier = nullptr;
  DamageController* damage = nullptr;
};

TEST_F(DamageBudget, StoryLevelTwentyBarrelRunUsesTheSecondPanelAndTheThirdKnockLoses) {
  // Only level 4 is listed, yet the budget is active: level 20 does not need to be in the list.
  Build(ItemType::BarrelDelivery, 20, GameRegime::Story, {4});
  EXPECT_TRUE(damage->damageActive);
  EXPECT_TRUE(damage->damageObj2->activeSelf());
  EXPECT_FALSE(damage->damageObj->activeSelf());
  EXPECT_EQ(damage->damageText2->text, "3/3");
  const char* shown[] = {"2/3", "1/3", "0/3"};
  for (int i = 0; i < 3; ++i) {
    Knock();
    EXPECT_EQ(damage->damageText2->text, shown[i]);
    // No frame runs between knock and check, so the loss is reported within the event call, and
    // only when the counter goes from 1 to 0.
    EXPECT_EQ(GameOvers(), i == 2 ? 1 : 0);
  }
}

TEST_F(DamageBudget, ListedLevelOnlyInStoryBarrelRuns) {
  // Level 4 is listed in all three cases, so only the job and the regime can make the difference.
  struct Case { ItemType action; GameRegime regime; bool active; } cases[] = {
      {ItemType::BarrelDelivery, GameRegime::Story, true},
      {ItemType::BarrelDelivery, GameRegime::Career, false},
      {ItemType::LogDelivery, GameRegime::Story, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.regime) + " " + EnumToString(c.action));
    Build(c.action, 4, c.regime, {4});
    EXPECT_EQ(damage->damageActive, c.active);
    EXPECT_EQ(damage->damageObj->activeSelf(), c.active);
    EXPECT_EQ(notifier->CollisionHappened.count(), c.active ? 1 : 0);
    // Each case needs a fresh level, so the fixture is taken down and set up by hand. SetUp comes
    // last because gtest calls TearDown once more when the test ends.
    TearDown();
    SetUp();
  }
}

TEST_F(DamageBudget, LevelListedTwiceCountsEveryKnockTwice) {
  Build(ItemType::BarrelDelivery, 4, GameRegime::Story, {4, 4});
  Knock();
  // One knock takes the budget from 3 to 1: the controller counts once per matching list entry,
  // not once per level.
  EXPECT_EQ(damage->durability(), 1);
  EXPECT_EQ(damage->damageText->text, "1/3");
}

class Breakable : public test::EquipmentLevel {};

TEST_F(Breakable, OnlyThePlayersVehicleKnocksItLooseAndOnlyOnce) {
  StartLevel();
  SceneObject* fence = Make("Fence");
  fence->transform().SetPosition({0, 0, 10});
  fence->AddComponent<BoxCollider>()->isTrigger = true;
  auto* breakable = fence->AddComponent<BreakableObject>();
  breakable->destrucitonForce = 500;
  // Lets the new component go through a frame before the handler is called by hand.
  Frames(1);
  BoxCollider* trafficCar = Piece("Car", "TrafficCar");
  breakable->OnTriggerEnter(*trafficCar);
  EXPECT_FALSE(fence->GetComponent<RigidBody>());
  BoxCollider* player = Piece("Truck", "Player");
  // The push direction comes from where the vehicle stands, so it is placed before the trigger
  // call.
  player->transform().SetPosition({0, 0, 5});
  breakable->OnTriggerEnter(*player);
  auto* body = fence->GetComponent<RigidBody>();
  ASSERT_TRUE(body);
  EXPECT_FLOAT_EQ(body->mass, 100);
  EXPECT_FLOAT_EQ(body->angularDrag, 5);
  EXPECT_TRUE(body->useGravity);
  // A second touch must find the object already loose; another body would show up in the count
  // below.
  breakable->OnTriggerEnter(*player);
  EXPECT_EQ(fence->GetComponents<RigidBody>().size(), 1u);
  // a standing truck at (0, 0, 5) pushes the fence at (0, 0, 10) away from itself, +z
  EXPECT_GT(body->velocity().z, 1);
}


}  // namespace
}  // namespace taiga
