#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/EquipmentLevelFixture.h"
#include "equipment/FellingJob.h"
#include "equipment/HarvesterHandHandler.h"
#include "equipment/LogTrigger.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiText.h"

namespace taiga::test {
namespace {

/// A felling mission asking for two trunks, the player's truck with a load-bed volume 1.5 m above its
/// origin, and the level's tree container.
class Felling : public EquipmentLevel {
 protected:
  void SetUp() override {
    EquipmentLevel::SetUp();
    StartLevel();
    tasks->currentTask.special_name = "felling";
    tasks->currentTask.quantityActionRequired = 2;
    SceneObject* bed = Make("LoadBed", truck);
    bed->transform().SetLocalPosition({0, 2.25f, -3});
    auto* box = bed->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2.5f, 1.5f, 6.6f};
    bed->AddComponent<LogTrigger>();
    head = Make("Crane", truck)->AddComponent<HarvesterHandHandler>();
    container = Make("FelledTrees");
    job = Make("Job")->AddComponent<FellingJob>();
    job->treesContainer = &container->transform();
    job->label = Make("Label")->AddComponent<UiText>();
  }
  /// A trunk in the container at `at` (truck space) moving at `speed` m/s along the bed.
  RigidBody* Trunk(const std::string& name, Vector3 at, float speed = 0) {
    SceneObject* t = Make(name, container, "Tree");
    t->transform().SetPosition(truck->transform().TransformPoint(at));
    auto* body = t->AddComponent<RigidBody>();
    body->useGravity = false;
    Frames(1);
    body->SetVelocity({0, 0, speed});
    return body;
  }
  HarvesterHandHandler* head = nullptr;
  SceneObject* container = nullptr;
  FellingJob* job = nullptr;
};

struct Lying {
  const char* name;
  Vector3 at;       ///< truck space; the bed volume spans x +-1.25, y 1.5..3, z -6.3..0.3
  float speed;
  bool held;        ///< in the head
};
struct Case {
  const char* what;
  std::vector<Lying> trunks;
  int cut, onBed;
  bool win;
};

TEST_F(Felling, TwoTrunksLyingStillOnTheBedWinTheJob) {
  const Vector3 bedMiddle{0, 1.7f, -3};
  const std::vector<Case> cases{
      {"two on the bed", {{"Cargo", bedMiddle, 0, false}, {"Cargo", bedMiddle + Vector3{0.5f, 0.3f, 0}, 0, false}}, 2, 2, true},
      {"one on the ground beside", {{"Cargo", bedMiddle, 0, false}, {"Cargo", {3, 0.2f, -3}, 0, false}}, 2, 1, false},
      {"one still in the head", {{"Cargo", bedMiddle, 0, false}, {"Cargo", bedMiddle + Vector3{0, 0.4f, 0}, 0, true}}, 2, 1, false},
      {"one still sliding", {{"Cargo", bedMiddle, 0, false}, {"Cargo", bedMiddle + Vector3{0.5f, 0, -1}, 1, false}}, 2, 1, false},
      {"one never cut", {{"Cargo", bedMiddle, 0, false}, {"TreeLog", bedMiddle + Vector3{0.5f, 0, 0}, 0, false}}, 1, 1, false},
      {"past the tailboard", {{"Cargo", bedMiddle, 0, false}, {"Cargo", {0, 1.7f, -6.6f}, 0, false}}, 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Transform* t : std::vector<Transform*>(container->transform().children())) engine().Destroy(&t->object());
    head->treeRigidbody = nullptr;
    LevelReport::Reset();
    Frames(1);
    for (const Lying& t : c.trunks) {
      RigidBody* body = Trunk(t.name, t.at, t.speed);
      if (t.held) head->treeRigidbody = body;
    }
    Seconds(job->settleSeconds + 0.3f);
    EXPECT_EQ(job->cut(), c.cut);
    EXPECT_EQ(job->onBed(), c.onBed);
    EXPECT_EQ(tasks->CurrentTreesChoped(), c.cut);
    EXPECT_EQ(tasks->CurrentLogInCar(), c.onBed);
    EXPECT_EQ(LevelReport::outcome() == "win", c.win);
    EXPECT_EQ(job->label->text, "ON THE BED " + std::to_string(c.onBed) + "/2");
    if (c.win) break;  // the last case: the job is done
  }
}

// The job completes once: the trunks staying there afterwards pay nothing more.
TEST_F(Felling, CompletesTheMissionOnce) {
  int completions = 0;
  tasks->MissionCompleted.Add([&] { ++completions; });
  Trunk("Cargo", {0, 1.7f, -3});
  Trunk("Cargo", {0.5f, 1.7f, -3});
  Seconds(job->settleSeconds - 0.2f);
  EXPECT_EQ(completions, 0) << "not before they have lain still a while";
  Seconds(2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(job->done());
}

// Another kind of mission: the trunks on the bed do not end it and the label is hidden.
TEST_F(Felling, OtherMissionsAreLeftAlone) {
  tasks->currentTask.special_name = "reach";
  Trunk("Cargo", {0, 1.7f, -3});
  Trunk("Cargo", {0.5f, 1.7f, -3});
  Seconds(2);
  EXPECT_EQ(LevelReport::outcome(), "none");
  EXPECT_FALSE(job->label->object().activeSelf());
  EXPECT_EQ(job->onBed(), 0);
}

// The pause menu and the result screens pause the game: the felling interface above them steps aside.
TEST_F(Felling, PausedGameHidesTheInterfaceAndLetsPointersThrough) {
  job->group = Make("FellingUI")->AddComponent<CanvasGroup>();
  for (float scale : {0.0f, 1.0f}) {
    Time::SetTimeScale(scale);
    Frames(1);
    EXPECT_EQ(job->group->alpha, scale) << "time scale " << scale;
    EXPECT_EQ(job->group->blocksRaycasts, scale > 0);
    EXPECT_EQ(job->group->interactable, scale > 0);
  }
}

// The logging crane's job: logs tagged as cargo count once they lie still in the bed's volume, whether
// they ride on the bed (the load bed takes them in) or still lie in the site's container; a felling job's
// counter of cut trees is left alone.
TEST_F(Felling, CraneJobCountsCargoLogsLyingStillOnTheBed) {
  job->kind = "crane";
  tasks->currentTask.special_name = "crane";
  Transform* bed = truck->transform().Find("LoadBed");
  struct Log {
    const char* tag;
    bool onBedObject;  ///< a child of the load bed, else of the site's container
    Vector3 at;        ///< truck space
    float speed;
  };
  struct CraneCase {
    const char* what;
    std::vector<Log> logs;
    int onBed;
    bool win;
  };
  const Vector3 middle{0, 1.7f, -3};
  const std::vector<CraneCase> cases{
      {"one on the ground beside", {{"Cargo", true, middle, 0}, {"Cargo", false, {3.5f, 0.2f, -1}, 0}}, 1, false},
      {"one still rolling", {{"Cargo", true, middle, 0}, {"Cargo", true, middle + Vector3{0.6f, 0, 0}, 1}}, 1, false},
      {"one not cargo", {{"Cargo", true, middle, 0}, {"Tree", true, middle + Vector3{0.6f, 0, 0}, 0}}, 1, false},
      {"past the tailboard", {{"Cargo", true, middle, 0}, {"Cargo", true, {0, 1.7f, -6.6f}, 0}}, 1, false},
      {"two on the bed", {{"Cargo", true, middle, 0}, {"Cargo", false, middle + Vector3{-0.6f, 0, 0}, 0}}, 2, true},
  };
  for (const CraneCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (Transform* parent : {&container->transform(), bed})
      for (Transform* t : std::vector<Transform*>(parent->children())) engine().Destroy(&t->object());
    LevelReport::Reset();
    Frames(1);
    for (const Log& l : c.logs) {
      SceneObject* log = Make("CargoLog", l.onBedObject ? &bed->object() : container, l.tag);
      log->transform().SetPosition(truck->transform().TransformPoint(l.at));
      auto* body = log->AddComponent<RigidBody>();
      body->useGravity = false;
      Frames(1);
      body->SetVelocity({0, 0, l.speed});
    }
    Seconds(job->settleSeconds + 0.3f);
    EXPECT_EQ(job->onBed(), c.onBed);
    EXPECT_EQ(tasks->CurrentLogInCar(), c.onBed);
    EXPECT_EQ(tasks->CurrentTreesChoped(), 0);
    EXPECT_EQ(LevelReport::outcome() == "win", c.win);
    EXPECT_EQ(job->label->text, "ON THE BED " + std::to_string(c.onBed) + "/2");
  }
}

}  // namespace
}  // namespace taiga::test
