#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Api.h"
#include "platform/physics/BoxCollider.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelReport.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VdxWheelCollider.h"

namespace taiga {

/// A headless engine with a floor (top at y = 0) and a 400 kg truck body standing on four real wheel
/// colliders (radius 0.5 m, each with a VdxWheelCollider), a level controller, and the truck's controller
/// switched off so a test sets its state and calls its steps itself. The wheels, their grip components and
/// the physics run as in the game.
class RollingTruckFixture : public ::testing::Test {
 protected:
  RollingTruckFixture() : engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR}) {
    Log::SetQuiet(true);
    Time::SetTimeScale(1);
    LevelReport::Reset();
    GameManager::instance.Reset();
    level = engine.CreateObject("Level")->AddComponent<GameManager>();
    SceneObject* floor = engine.CreateObject("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
    SceneObject* truck = engine.CreateObject("Truck");
    truck->transform().SetPosition({0, 0.45f, 0});
    body = truck->AddComponent<RigidBody>();
    body->mass = 400;
    car = truck->AddComponent<VdxCarControllerV2>();
    car->SetEnabled(false);
    car->rigid = body;
    AddWheels();
    level->playerTransform = &truck->transform();
  }
  ~RollingTruckFixture() override {
    GameManager::instance.Reset();
    Time::SetTimeScale(1);
  }

  /// Runs frames of 1/60 s for `seconds`.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine.RunFrame(1 / 60.f);
  }
  /// The grip component of wheel `i` (FL, FR, RL, RR).
  VdxWheelCollider& Grip(int i) { return *wheels[i]->GetComponent<VdxWheelCollider>(); }

  Engine engine;
  GameManager* level = nullptr;
  RigidBody* body = nullptr;
  VdxCarControllerV2* car = nullptr;
  WheelCollider* wheels[4] = {};

 private:
  void AddWheels() {
    Ref<WheelCollider>* slots[] = {&car->FrontLeftWheelCollider, &car->FrontRightWheelCollider,
                                   &car->RearLeftWheelCollider, &car->RearRightWheelCollider};
    const Vector3 at[] = {{-1, 0, 1.5f}, {1, 0, 1.5f}, {-1, 0, -1.5f}, {1, 0, -1.5f}};
    const char* names[] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
      SceneObject* o = engine.CreateObject(names[i], &car->transform());
      o->transform().SetLocalPosition(at[i]);
      wheels[i] = o->AddComponent<WheelCollider>();
      o->AddComponent<VdxWheelCollider>();
      *slots[i] = wheels[i];
      car->allWheelColliders.push_back(wheels[i]);
    }
  }
};

}  // namespace taiga
