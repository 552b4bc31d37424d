#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/engine/Api.h"
#include "platform/nav/NavSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/autopilot/AutopilotPlanner.h"
#include "progression/level/CarView.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/LevelReport.h"
#include "progression/level/TaskController.h"
#include "progression/profile/PlayerData.h"

namespace taiga::test {
namespace {

// The static check of the game's level content: the map and both mission arrays as the level scene
// loads them, without driving.
class MissionContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dataDir_ = std::filesystem::temp_directory_path() / ("taiga-missions-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir_);
    DataFolder::SetOverride(dataDir_);
    SettingsStore::Instance().Open(dataDir_);
    PlayerData::ResetProcessState();
    LevelReport::Reset();
    Log::SetQuiet(true);
    engine_ = new Engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
    ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 0));
  }
  static void TearDownTestSuite() {
    delete engine_;
    engine_ = nullptr;
    Log::SetQuiet(false);
    PlayerData::ResetProcessState();
    SettingsStore::Instance().Close();
    DataFolder::SetOverride({});
    std::filesystem::remove_all(dataDir_);
  }
  static TaskController& Tasks() { return *GameManager::instance->taskController; }

  static inline std::filesystem::path dataDir_;
  static inline Engine* engine_ = nullptr;
};

TEST_F(MissionContent, BothModesHaveThirtyOneMissionsWithEveryFieldSet) {
  for (const auto* tasks : {&Tasks().story, &Tasks().career}) {
    ASSERT_EQ(tasks->size(), 31u);
    int lastReward = 0;
    for (size_t i = 0; i < tasks->size(); ++i) {
      const Task& t = (*tasks)[i];
      EXPECT_TRUE(t.position) << "level " << i;
      EXPECT_TRUE(t.startPosition) << "level " << i;
      EXPECT_GT(t.radius, 0) << "level " << i;
      EXPECT_GT(t.reward, lastReward) << "level " << i << ": the reward rises with the level";
      lastReward = t.reward;
      // Two short lines: what to do, and where.
      const size_t br = t.description.find("\\n");
      EXPECT_NE(br, std::string::npos) << "level " << i << ": " << t.description;
      EXPECT_GT(br, 0u) << "level " << i;
      EXPECT_LT(br + 2, t.description.size()) << "level " << i;
      EXPECT_LE(t.description.size(), 90u) << "level " << i << ": " << t.description;
      EXPECT_NE(t.Kind(), "") << "level " << i;
    }
  }
}

TEST_F(MissionContent, StoryTrucksFollowTheMenuTableAndEveryTruckHasItsView) {
  const CarType table[] = {CarType::UAZ,  CarType::Zil,  CarType::Zil,  CarType::Ural, CarType::Kraz,
                           CarType::UAZ,  CarType::UAZ,  CarType::Maz,  CarType::Maz,  CarType::Zil,
                           CarType::Ural, CarType::UAZ,  CarType::Maz,  CarType::Maz,  CarType::Kraz,
                           CarType::Kraz, CarType::Ural, CarType::UAZ,  CarType::Maz,  CarType::Zil};
  for (int level = 1; level <= 20; ++level)
    EXPECT_EQ(Tasks().story[size_t(level)].carType, table[level - 1]) << "Story level " << level;
  std::map<CarType, int> views;
  for (const auto& car : GameManager::instance->cars)
    if (car && car->view) ++views[car->carType];
  for (CarType type : {CarType::UAZ, CarType::Kraz, CarType::Maz, CarType::Ural, CarType::Zil})
    EXPECT_EQ(views[type], 1) << EnumToString(type);
}

// Every start and target lies on the navigation mesh, and a path joins them.
TEST_F(MissionContent, StartsAndTargetsLieOnTheNavigationMeshWithAPathBetween) {
  NavSystem& navigation = engine_->System<NavSystem>();
  if (!navigation.mesh().valid()) navigation.Rebuild();
  const NavMesh& nav = navigation.mesh();
  ASSERT_TRUE(nav.valid());
  const Vector3 reach{4, 6, 4};
  for (const char* mode : {"story", "career"}) {
    const auto& tasks = std::string(mode) == "story" ? Tasks().story : Tasks().career;
    for (size_t i = 0; i < tasks.size(); ++i) {
      const Task& t = tasks[i];
      if (!t.position || !t.startPosition) continue;
      const Vector3 from = t.startPosition->position(), to = t.position->position();
      const auto a = nav.ClosestPoint(from, reach), b = nav.ClosestPoint(to, reach);
      EXPECT_TRUE(a) << mode << " " << i << ": start off the mesh";
      EXPECT_TRUE(b) << mode << " " << i << ": target off the mesh";
      if (!a || !b) continue;
      const std::vector<Vector3> path = nav.FindPath(*a, *b);
      ASSERT_FALSE(path.empty()) << mode << " " << i;
      EXPECT_LT(Vector3::Distance(path.back(), *b), t.radius) << mode << " " << i << ": no path reaches the target";
    }
  }
}

// The autopilot's own plan (a truck's clearance, kill zones blocked) reaches every target by a route no
// longer than a road would make it: a detour of more than twice the straight line means a bridge or a
// track is closed to trucks.
TEST_F(MissionContent, TruckPlansReachEveryTargetWithoutADetour) {
  const AutopilotPlanner planner(*engine_);
  ASSERT_TRUE(planner.hasMesh());
  for (const char* mode : {"story", "career"}) {
    const auto& tasks = std::string(mode) == "story" ? Tasks().story : Tasks().career;
    for (size_t i = 0; i < tasks.size(); ++i) {
      const Task& t = tasks[i];
      if (!t.position || !t.startPosition) continue;
      const Vector3 from = t.startPosition->position(), to = t.position->position();
      const std::vector<Vector3> path = planner.Plan(from, to);
      float length = 0;
      for (size_t k = 1; k < path.size(); ++k) length += Vector3::Distance(path[k - 1], path[k]);
      EXPECT_LT(Vector3::Distance(path.back(), to), t.radius)
          << mode << " " << i << ": the plan ends at " << path.back().x << ", " << path.back().z;
      EXPECT_LT(length, 2.0f * Vector3::Distance(from, to) + 150) << mode << " " << i << ": a detour of " << length << " m";
    }
  }
}

}  // namespace
}  // namespace taiga::test
