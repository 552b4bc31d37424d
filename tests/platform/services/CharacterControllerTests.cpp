#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/CharacterController.h"
#include "support/EngineFixture.h"

namespace taiga::test {

/// A 40 m square floor with its top at y = 0, and a walker standing above it.
class Walking : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine().System<PhysicsSystem>();
    input_ = &engine().System<InputSystem>();
    std::string error;
    ASSERT_TRUE(input_->LoadDefinitions(TAIGA_CONTENT_DIR "/input.json", error)) << error;
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    walker_ = engine().CreateObject("Walker")->AddComponent<CharacterController>();
    walker_->transform().SetPosition({0, 2, 0});
  }
  void Box(const char* name, Vector3 centre, Vector3 size) {
    SceneObject* o = engine().CreateObject(name);
    o->transform().SetPosition(centre);
    o->AddComponent<BoxCollider>()->size = size;
  }
  Vector3 feet() { return walker_->transform().position(); }

  InputSystem* input_ = nullptr;
  CharacterController* walker_ = nullptr;
};

TEST_F(Walking, FallsAndStandsOnTheGround) {
  Frames(90);
  EXPECT_TRUE(walker_->isGrounded());
  EXPECT_NEAR(feet().y, 0.0f, 1e-3);
}

TEST_F(Walking, WalksForwardAndStopsAtAWall) {
  Box("Wall", {0, 1, 5}, {10, 2, 1});  // its near face at z = 4.5
  Frames(60);
  input_->FeedKey("W", true);
  Frames(60);  // 1 s: about 3.6 m, the axis ramps up first
  EXPECT_GT(feet().z, 2.5f);
  Frames(120);
  EXPECT_LT(feet().z, 4.5f - walker_->radius + 1e-3f);
  EXPECT_GT(feet().z, 4.5f - walker_->radius - 0.1f);
  EXPECT_NEAR(feet().y, 0.0f, 1e-3);
}

TEST_F(Walking, StepsUpALowLedgeButNotAHighOne) {
  Box("Step", {3, 0.1f, 0}, {2, 0.2f, 2});   // 0.2 m high at x 2..4
  Box("Block", {-3, 0.5f, 0}, {2, 1, 2});    // 1 m high at x -4..-2
  Frames(60);
  input_->FeedKey("D", true);
  Frames(55);  // about 3 m: the axis ramps up over 1/3 s, then 4 m/s
  EXPECT_GT(feet().x, 2.5f);
  EXPECT_LT(feet().x, 3.5f);
  EXPECT_NEAR(feet().y, 0.2f, 1e-3);
  input_->FeedKey("D", false);
  input_->FeedKey("A", true);
  Frames(240);
  EXPECT_NEAR(feet().x, -2.0f + walker_->radius, 0.1f);
}

TEST_F(Walking, MouseTurnsTheBodyAndPitchesTheHeadWithinLimits) {
  SceneObject* head = engine().CreateObject("Head", &walker_->transform());
  walker_->head = &head->transform();
  input_->FeedPointerMotion({45, 0});  // "Mouse X" = 45 * 0.1 = 4.5 units, x 2 degrees each
  Frames(1);
  EXPECT_NEAR(walker_->transform().eulerAngles().y, 9.0f, 1e-3);
  for (int i = 0; i < 30; ++i) {
    input_->FeedPointerMotion({0, -100});  // mouse moved up a lot: look up, stopped at the limit
    Frames(1);
  }
  EXPECT_FLOAT_EQ(walker_->pitch(), -walker_->pitchLimit);
}

}  // namespace taiga::test
