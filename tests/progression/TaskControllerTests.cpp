/*
 * Starts one level at a time and checks what its task controller makes of the mission: the entry
 * chosen, the zone and arrow, the label text and the unlock. An edit passed to StartLevel must
 * land before the controller reads its entry, or the expectations would see the unedited mission.
 */
#include "progression/LevelFixture.h"

namespace taiga::test {
namespace {

class TaskControllerTest : public LevelFixture {};

TEST_F(TaskControllerTest, PicksTheEntryOfTheCurrentModeByLevelNumber) {
  StartLevel(GameRegime::Career, 3, [](TaskController& t) { t.career[3].reward = 4444; });
  EXPECT_EQ(tasks_->currentTask.reward, 4444);
  EXPECT_EQ(tasks_->missionId(), 3);
  StartLevel(GameRegime::Story, 3, [](TaskController& t) { t.story[3].reward = 3333; });
  EXPECT_EQ(tasks_->currentTask.reward, 3333);
}

TEST_F(TaskControllerTest, ZoneMissionPlacesTheZoneAndShowsTheArrow) {
  StartLevel(GameRegime::Story, 1);
  EXPECT_FALSE(tasks_->correct_zone);
  EXPECT_TRUE(arrow_->activeSelf());
  EXPECT_EQ(tasks_->transform().position(), Vector3(0, 0, 100));
}

TEST_F(TaskControllerTest, RadiusZeroMeansNoZoneAndNoArrow) {
  StartLevel(GameRegime::Story, 2, [](TaskController& t) { t.story[2].radius = 0; });
  EXPECT_TRUE(tasks_->correct_zone);
  EXPECT_FALSE(arrow_->activeSelf());
}

TEST_F(TaskControllerTest, DescriptionBackslashNBecomesALineBreak) {
  // The raw string holds a backslash and an n as two characters; the expected text holds one real
  // line break.
  StartLevel(GameRegime::Story, 1, [](TaskController& t) { t.story[1].description = R"(Drive to the camp\nand back)"; });
  EXPECT_EQ(label_->text, "Drive to the camp\nand back");
}

TEST_F(TaskControllerTest, ArrowPitchIsSixtyWhateverTheHeight) {
  StartLevel(GameRegime::Story, 1);
  for (float height : {-40.0f, 0.0f, 25.0f}) {
    arrow_->transform().SetPosition({5, height, 3});
    Frames(1);
    EXPECT_NEAR(arrow_->transform().eulerAngles().x, 60.0f, 1e-3f) << height;
    // Yaw still points at the zone at (0, 0, 100).
    Vector3 flat = arrow_->transform().forward();
    // From (5, height, 3) to the zone is -5 in x and 97 in z; pitch shortens both parts of forward
    // equally, so their ratio still gives the yaw.
    EXPECT_NEAR(std::atan2(flat.x, flat.z), std::atan2(-5.0f, 97.0f), 1e-3f);
  }
}

TEST_F(TaskControllerTest, CompletionWithoutLevelControllerUnlocksItself) {
  StartLevel(GameRegime::Story, 1);
  // With the instance reset and the listeners cleared, only CompleteMission itself can raise the
  // unlock to 2.
  GameManager::instance.Reset();
  tasks_->MissionCompleted.Clear();
  tasks_->CompleteMission();
  EXPECT_EQ(PlayerData::highestLevelStory, 2);
  EXPECT_EQ(PlayerData::Gold(), 1500);  // the reward is the level controller's to pay
}

}  // namespace
}  // namespace taiga::test
