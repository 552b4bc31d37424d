#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelReport.h"
#include "progression/level/TaskController.h"
#include "progression/profile/PlayerData.h"
#include "support/EngineFixture.h"

namespace taiga::test {

/// A level in code for the equipment: a level controller with a mission controller whose current mission
/// asks for `action`, at mission level `level` in `regime`, a player's truck (tagged "Player", under a
/// "World" container) and a lost-log message. Frames(1) has run when StartLevel returns.
class EquipmentLevel : public EngineFixture {
 protected:
  void TearDown() override {
    Time::SetTimeScale(1);
    GameManager::instance.Reset();
    PlayerData::missionLevel = 0;
    PlayerData::SetGameRegime(GameRegime::Story);
    EngineFixture::TearDown();
  }
  void StartLevel(ItemType action = ItemType::Default, int level = 0, GameRegime regime = GameRegime::Story) {
    LevelReport::Reset();
    PlayerData::SetGameRegime(regime);
    PlayerData::missionLevel = level;
    engine().BeginBatch();
    SceneObject* levelObj = engine().CreateObject("Level");
    gm = levelObj->AddComponent<GameManager>();
    tasks = engine().CreateObject("Tasks")->AddComponent<TaskController>();
    Task task;
    task.actionRequired = action;
    for (int i = 0; i <= level; ++i) {
      tasks->story.push_back(task);
      tasks->career.push_back(task);
    }
    gm->taskController = tasks;
    world = engine().CreateObject("World");
    truck = Make("Truck", world, "Player");
    gm->playerTransform = &truck->transform();
    gm->lostLogMessage = engine().CreateObject("LostLog");
    gm->lostLogMessage->SetActive(false);
    engine().EndBatch();
    Frames(1);
  }
  SceneObject* Make(const std::string& name, SceneObject* parent = nullptr, const std::string& tag = "Untagged") {
    SceneObject* o = engine().CreateObject(name, parent ? &parent->transform() : nullptr);
    o->tag = tag;
    return o;
  }
  /// An object with a box collider (a cargo piece, a vehicle part).
  BoxCollider* Piece(const std::string& name, const std::string& tag, SceneObject* parent = nullptr) {
    return Make(name, parent, tag)->AddComponent<BoxCollider>();
  }
  /// A collision with `other` at `speed` m/s relative speed, with one contact unless `contacts` is 0.
  static Collision Hit(SceneObject& other, float speed, int contacts = 1) {
    Collision c;
    c.object = &other;
    c.transform = &other.transform();
    c.relativeVelocity = {0, 0, speed};
    c.contacts.resize(contacts);
    return c;
  }
  int GameOvers() const { return LevelReport::gameOverCalls(); }
  /// Frames of 1/60 s for `seconds` of game time (the game pauses on GameOver: the clock is put back).
  void Seconds(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
      Time::SetTimeScale(1);
      Frames(1);
    }
  }

  GameManager* gm = nullptr;
  TaskController* tasks = nullptr;
  SceneObject* world = nullptr;
  SceneObject* truck = nullptr;
};

}  // namespace taiga::test
