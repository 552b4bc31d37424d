#include <gtest/gtest.h>

#include <type_traits>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "progression/level/GameManager.h"
#include "support/EngineFixture.h"
#include "world/DirtTrigger.h"
#include "world/SnowTrigger.h"

namespace taiga {
namespace {

/// A level controller, a 4 m trigger box carrying zone Z at the origin, and a floating player truck body
/// (a 1 m box tagged "Player") well outside it.
template <class Z>
class SurfaceZoneTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameManager::instance.Reset();
    level = engine().CreateObject("GameManager")->AddComponent<GameManager>();
    SceneObject* zoneObject = engine().CreateObject("Mud");
    auto* volume = zoneObject->AddComponent<BoxCollider>();
    volume->size = {4, 4, 4};
    volume->isTrigger = true;
    zone = zoneObject->AddComponent<Z>();
    player = Body("Truck", "Player", {20, 0, 0});
  }
  void TearDown() override {
    GameManager::instance.Reset();
    EngineFixture::TearDown();
  }
  BoxCollider* Body(const std::string& name, const std::string& tag, Vector3 position) {
    SceneObject* o = engine().CreateObject(name);
    o->tag = tag;
    o->transform().SetPosition(position);
    o->AddComponent<RigidBody>()->useGravity = false;
    return o->AddComponent<BoxCollider>();
  }
  void MoveTo(Collider& c, Vector3 position) {
    c.transform().SetPosition(position);
    Frames(3);
  }

  GameManager* level = nullptr;
  Z* zone = nullptr;
  BoxCollider* player = nullptr;
};

using ZoneTypes = ::testing::Types<DirtTrigger, SnowTrigger>;
TYPED_TEST_SUITE(SurfaceZoneTest, ZoneTypes);

TYPED_TEST(SurfaceZoneTest, PlayerDrivingInSetsTheMudFlagAndLeavingClearsIt) {
  // Both zones hold the mud flag; the snow zone says the ground under it is snow.
  const bool snow = std::is_same_v<TypeParam, SnowTrigger>;
  this->Frames(2);
  EXPECT_FALSE(this->level->inDirt);
  this->MoveTo(*this->player, {0, 0, 0});
  EXPECT_TRUE(this->level->inDirt);
  EXPECT_EQ(this->level->ZoneGround(), snow ? "Snow" : "Mud");
  this->MoveTo(*this->player, {20, 0, 0});
  EXPECT_FALSE(this->level->inDirt);
  EXPECT_EQ(this->level->ZoneGround(), "");
}

TYPED_TEST(SurfaceZoneTest, OnlyTheTagCountsNotTheMaterial) {
  BoxCollider* other = this->Body("Log", "Cargo", {-20, 0, 0});
  other->SetSharedMaterial(PhysicMaterial::Named("Player"));
  this->MoveTo(*other, {0, 0, 0});
  EXPECT_FALSE(this->level->inDirt);
  this->MoveTo(*this->player, {0, 0, 0});
  this->MoveTo(*other, {-20, 0, 0});  // a log leaving does not clear the player's mud
  EXPECT_TRUE(this->level->inDirt);
}

TYPED_TEST(SurfaceZoneTest, StayingInsideSetsTheFlagAgainEveryStep) {
  this->MoveTo(*this->player, {0, 0, 0});
  // Leaving an overlapping zone cleared it; the next step inside this one sets it again.
  this->level->inDirt = false;
  this->Frames(2);
  EXPECT_TRUE(this->level->inDirt);
}

TYPED_TEST(SurfaceZoneTest, WithoutALevelControllerNothingHappens) {
  GameManager::instance.Reset();
  this->MoveTo(*this->player, {0, 0, 0});
  this->zone->OnTriggerStay(*this->player);
  this->zone->OnTriggerLeave(*this->player);
  EXPECT_FALSE(this->level->inDirt);
}

}  // namespace
}  // namespace taiga
