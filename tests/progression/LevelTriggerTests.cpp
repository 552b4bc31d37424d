/*
 * Checks what trigger entry does to a running level: zone state, arrow, target position, win and
 * game over. The tests call the trigger hooks directly with tagged colliders instead of moving
 * bodies through physics, so a hook runs exactly when a test calls it. Results are read from the
 * task controller, the scene objects and LevelReport, whose counts add up within a test.
 */
#include "platform/physics/SphereCollider.h"
#include "progression/level/Checkpoint.h"
#include "progression/level/FinishMission.h"
#include "progression/level/GameOver.h"
#include "progression/LevelFixture.h"
#include "progression/level/LoseTrigger.h"

namespace taiga::test {
namespace {

class LevelTriggerTest : public LevelFixture {
 protected:
  /// A collider on an object with this tag, as the physics layer hands it to trigger hooks.
  Collider& Visitor(const std::string& tag) {
    SceneObject* o = Make("Visitor" + tag);
    o->tag = tag;
    return *o->AddComponent<SphereCollider>();
  }
  void StartWithZone(float radius = 5) {
    // The level is Story 1, so the edit changes story[1]. The sphere is added in the same callback
    // because the level controller must find it when the batch ends.
    StartLevel(GameRegime::Story, 1, [&](TaskController& t) {
      t.object().AddComponent<SphereCollider>()->isTrigger = true;
      t.story[1].radius = radius;
    });
  }
};

TEST_F(LevelTriggerTest, ZoneSphereTakesTheMissionRadiusOrIsOff) {
  StartWithZone(7);
  auto* sphere = tasks_->GetComponent<SphereCollider>();
  EXPECT_TRUE(sphere->enabled());
  EXPECT_EQ(sphere->radius, 7);
  // This builds a second level in the same engine and points tasks_ at the new controller. With
  // radius 0 there is no zone to enter, so correct_zone is already true.
  StartWithZone(0);
  EXPECT_FALSE(tasks_->GetComponent<SphereCollider>()->enabled());
  EXPECT_TRUE(tasks_->correct_zone);
}

TEST_F(LevelTriggerTest, PlayerInZoneHidesTheArrowOthersChangeNothing) {
  StartWithZone();
  // Cargo enters before the player does, so the unchanged flag and arrow can only mean that its
  // tag was ignored.
  tasks_->OnTriggerEnter(Visitor("Cargo"));
  EXPECT_FALSE(tasks_->correct_zone);
  EXPECT_TRUE(arrow_->activeSelf());
  Collider& player = Visitor("Player");
  tasks_->OnTriggerEnter(player);
  EXPECT_TRUE(tasks_->correct_zone);
  EXPECT_FALSE(arrow_->activeSelf());
  tasks_->OnTriggerLeave(player);
  EXPECT_FALSE(tasks_->correct_zone);
  EXPECT_TRUE(arrow_->activeSelf());
}

TEST_F(LevelTriggerTest, CheckpointMovesTheTargetOnce) {
  StartWithZone();
  SceneObject* cpObj = Make("Checkpoint");
  auto* checkpoint = cpObj->AddComponent<Checkpoint>();
  SceneObject* next = Make("Next");
  next->transform().SetPosition({50, 0, 50});
  // The next target starts inactive to show that reaching the checkpoint reveals it.
  next->SetActive(false);
  checkpoint->newTarget = &next->transform();
  Collider& player = Visitor("Player");
  checkpoint->OnTriggerEnter(player);
  EXPECT_TRUE(checkpoint->reached);
  EXPECT_EQ(tasks_->transform().position(), Vector3(50, 0, 50));
  EXPECT_TRUE(next->activeSelf());
  EXPECT_FALSE(cpObj->activeSelf());
  // Moving the marker away makes a repeated entry visible: a second retarget would put the task
  // controller at (-50, 0, 0) instead of leaving it at (50, 0, 50).
  next->transform().SetPosition({-50, 0, 0});
  checkpoint->OnTriggerEnter(player);
  EXPECT_EQ(tasks_->transform().position(), Vector3(50, 0, 50));
}

TEST_F(LevelTriggerTest, FinishCompletesOnEveryPlayerEntry) {
  StartWithZone();
  auto* finish = Make("Finish")->AddComponent<FinishMission>();
  int completions = 0;
  tasks_->MissionCompleted.Add([&] { ++completions; });
  finish->OnTriggerEnter(Visitor("TrafficCar"));
  EXPECT_EQ(completions, 0);
  Collider& player = Visitor("Player");
  finish->OnTriggerEnter(player);
  // There is no guard against repeats: the second entry raises MissionCompleted again, so
  // listeners must cope with more than one call.
  finish->OnTriggerEnter(player);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(LevelReport::outcome(), "win");
}

TEST_F(LevelTriggerTest, KillZonesEndTheLevelForThePlayerOnly) {
  StartWithZone();
  auto* killObject = Make("Kill")->AddComponent<GameOver>();
  auto* killCollider = Make("Kill2")->AddComponent<LoseTrigger>();
  killObject->OnTriggerEnter(Visitor("Cargo"));
  killCollider->OnTriggerEnter(Visitor("Untagged"));
  EXPECT_EQ(LevelReport::gameOverCalls(), 0);
  killObject->OnTriggerEnter(Visitor("Player"));
  killCollider->OnTriggerEnter(Visitor("Player"));
  // Each hook reports its own game over, even though the first has already ended the level, hence
  // 2.
  EXPECT_EQ(LevelReport::gameOverCalls(), 2);
  EXPECT_TRUE(gm_->lose_screen->activeSelf());
}

}  // namespace
}  // namespace taiga::test
