#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/engine/Api.h"
#include "platform/nav/NavSystem.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/autopilot/AutopilotPlanner.h"
#include "equipment/SetNewTarget.h"
#include "progression/level/CarView.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/LevelReport.h"
#include "progression/level/TaskController.h"
#include "progression/level/TriggerContact.h"
#include "progression/level/Checkpoint.h"
#include "progression/level/SetObjActiveOnLevel.h"
#include "progression/menu/MenuController.h"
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
  /// Where a mission ends: its target zone, or for a tow job the place coupling moves the target to.
  static Transform* Target(const Task& t) {
    if (t.Kind() != "tow") return t.position.get();
    for (SetNewTarget* retarget : engine_->FindObjectsOfType<SetNewTarget>(true))
      if (retarget->newTarget) return retarget->newTarget.get();
    return nullptr;
  }
  static float Radius(const Task& t, Transform& target) {
    return t.radius > 0 ? t.radius : TriggerContact::SphereRadius(target.object());
  }

  static inline std::filesystem::path dataDir_;
  static inline Engine* engine_ = nullptr;
};

TEST_F(MissionContent, BothModesHaveThirtyOneMissionsWithEveryFieldSet) {
  for (const auto* tasks : {&Tasks().story, &Tasks().career}) {
    ASSERT_EQ(tasks->size(), 31u);
    int lastReward = 0;
    for (size_t i = 0; i < tasks->size(); ++i) {
      const Task& t = (*tasks)[i];
      // A felling or crane job is won on the truck's bed where it starts: no target, a number of pieces.
      const bool onBed = t.Kind() == "felling" || t.Kind() == "crane";
      if (onBed) {
        EXPECT_GE(t.quantityActionRequired, 1) << "level " << i;
      } else {
        EXPECT_TRUE(Target(t)) << "level " << i;
      }
      EXPECT_TRUE(t.startPosition) << "level " << i;
      // A tow job's target shows only once the car is coupled: no zone before.
      if (t.Kind() == "tow" || onBed) {
        EXPECT_EQ(t.radius, 0) << "level " << i;
      } else {
        EXPECT_GT(t.radius, 0) << "level " << i;
      }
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

TEST_F(MissionContent, EveryTruckHasItsViewAndEveryWorkTruckIsALevelTruck) {
  std::map<CarType, int> views;
  std::map<std::string, CarType> named;
  for (const auto& car : GameManager::instance->cars)
    if (car && car->view) {
      ++views[car->carType];
      named[car->name()] = car->carType;
    }
  for (CarType type : {CarType::UAZ, CarType::Kraz, CarType::Maz, CarType::Ural, CarType::Zil})
    EXPECT_GE(views[type], 1) << EnumToString(type);
  // A level's work truck is one of the level's trucks; in Story it is a variant of the level's type.
  for (const char* mode : {"story", "career"}) {
    const auto& tasks = std::string(mode) == "story" ? Tasks().story : Tasks().career;
    for (size_t i = 0; i < tasks.size(); ++i) {
      const Task& t = tasks[i];
      if (t.carVariant.empty()) continue;
      ASSERT_TRUE(named.count(t.carVariant)) << mode << " " << i << ": no truck " << t.carVariant;
      if (std::string(mode) == "story") {
        EXPECT_EQ(named[t.carVariant], t.carType) << "Story level " << i;
      }
    }
  }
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
      Transform* target = Target(t);
      if (t.startPosition && t.Kind() == "felling") {
        EXPECT_TRUE(nav.ClosestPoint(t.startPosition->position(), reach)) << mode << " " << i << ": start off the mesh";
      }
      if (!target || !t.startPosition) continue;
      const Vector3 from = t.startPosition->position(), to = target->position();
      const auto a = nav.ClosestPoint(from, reach), b = nav.ClosestPoint(to, reach);
      EXPECT_TRUE(a) << mode << " " << i << ": start off the mesh";
      EXPECT_TRUE(b) << mode << " " << i << ": target off the mesh";
      if (!a || !b) continue;
      const std::vector<Vector3> path = nav.FindPath(*a, *b);
      ASSERT_FALSE(path.empty()) << mode << " " << i;
      EXPECT_LT(Vector3::Distance(path.back(), *b), Radius(t, *target)) << mode << " " << i << ": no path reaches the target";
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
      Transform* target = Target(t);
      if (!target || !t.startPosition) continue;
      const Vector3 from = t.startPosition->position(), to = target->position();
      const std::vector<Vector3> path = planner.Plan(from, to);
      float length = 0;
      for (size_t k = 1; k < path.size(); ++k) length += Vector3::Distance(path[k - 1], path[k]);
      EXPECT_LT(Vector3::Distance(path.back(), to), Radius(t, *target))
          << mode << " " << i << ": the plan ends at " << path.back().x << ", " << path.back().z;
      EXPECT_LT(length, 2.0f * Vector3::Distance(from, to) + 150) << mode << " " << i << ": a detour of " << length << " m";
    }
  }
}

// The static checks of every mission of both modes, one row per check: each row looks at one mission
// and says what is wrong with it (empty: nothing).
struct MissionCheck {
  const char* name;
  std::string (*check)(Engine& engine, const char* mode, int level, const Task& task);
};

std::string StoryTruckIsTheMenus(Engine&, const char* mode, int level, const Task& task) {
  CarType menu;
  if (std::string(mode) != "story" || !MenuController::StoryTruck(level, menu)) return {};
  return task.carType == menu ? "" : "plays a " + EnumToString(task.carType) + ", the menu shows a " + EnumToString(menu);
}

std::string TruckHasAView(Engine&, const char*, int, const Task& task) {
  for (const auto& car : GameManager::instance->cars)
    if (car && car->view && car->carType == task.carType) return {};
  return "no CarView for its " + EnumToString(task.carType);
}

std::string TextsAreNotEmpty(Engine&, const char*, int, const Task& task) {
  const std::string text = task.DisplayDescription();
  size_t from = 0;
  for (int line = 1;; ++line) {
    const size_t end = text.find('\n', from);
    const std::string part = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (part.find_first_not_of(" \t") == std::string::npos) return "line " + std::to_string(line) + " of its text is empty";
    if (end == std::string::npos) return {};
    from = end + 1;
  }
}

// The checkpoints a level drives through: those switched on for it, and those always on.
std::vector<Checkpoint*> LevelCheckpoints(Engine& engine, const char* mode, int level) {
  std::vector<Checkpoint*> out;
  for (Checkpoint* c : engine.FindObjectsOfType<Checkpoint>(true)) {
    bool perLevel = false, forThis = false;
    for (SetObjActiveOnLevel* sets : engine.FindObjectsOfType<SetObjActiveOnLevel>(true))
      for (size_t n = 0; n < sets->setActiveObj.size(); ++n)
        if (sets->setActiveObj[n] && c->transform().IsChildOf(sets->setActiveObj[n]->transform())) {
          perLevel = true;
          forThis = forThis || (int(n) == level && sets->story == (std::string(mode) == "story"));
        }
    if (forThis || !perLevel) out.push_back(c);
  }
  return out;
}

// Start, checkpoints and target lie on the navigation mesh, and a path joins the start to each of them.
std::string RouteLiesOnTheMesh(Engine& engine, const char* mode, int level, const Task& task) {
  const NavMesh& nav = engine.System<NavSystem>().mesh();
  if (!task.startPosition) return "no start";
  const Vector3 reach{4, 6, 4};
  const auto start = nav.ClosestPoint(task.startPosition->position(), reach);
  if (!start) return "start off the mesh";
  for (Checkpoint* c : LevelCheckpoints(engine, mode, level)) {
    const Vector3 at = c->transform().position();
    const auto on = nav.ClosestPoint(at, reach);
    if (!on) return "checkpoint " + c->object().name + " off the mesh";
    const std::vector<Vector3> path = nav.FindPath(*start, *on);
    if (path.empty() || Vector3::Distance(path.back(), *on) > TriggerContact::SphereRadius(c->object()) + 1)
      return "no path to checkpoint " + c->object().name;
  }
  return {};
}

const MissionCheck kMissionChecks[] = {
    {"the Story truck is the one the menu shows", StoryTruckIsTheMenus},
    {"its truck has a view", TruckHasAView},
    {"every line of its text says something", TextsAreNotEmpty},
    {"its start and checkpoints lie on the navigation mesh, joined by paths", RouteLiesOnTheMesh},
};

TEST_F(MissionContent, EveryMissionPassesTheStaticChecks) {
  NavSystem& navigation = engine_->System<NavSystem>();
  if (!navigation.mesh().valid()) navigation.Rebuild();
  ASSERT_TRUE(navigation.mesh().valid());
  for (const MissionCheck& c : kMissionChecks)
    for (const char* mode : {"story", "career"}) {
      const auto& tasks = std::string(mode) == "story" ? Tasks().story : Tasks().career;
      for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string fault = c.check(*engine_, mode, int(i), tasks[i]);
        EXPECT_EQ(fault, "") << mode << " " << i << ": " << c.name;
      }
    }
}

}  // namespace
}  // namespace taiga::test
