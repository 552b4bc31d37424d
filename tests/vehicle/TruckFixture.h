#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Api.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

/// A headless engine with one bare truck controller whose hooks are switched off, so a test calls the
/// controller's steps itself; frames still advance time and the controller's timed routines.
class TruckFixture : public ::testing::Test {
 protected:
  TruckFixture() : engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR}) {
    Log::SetQuiet(true);
    SceneObject* o = engine.CreateObject("Truck");
    car = o->AddComponent<VdxCarControllerV2>();
    car->SetEnabled(false);
    car->gearSpeed = {20, 40, 60, 80, 100, 120};
  }

  /// Gives the truck four bare wheel colliders (no body: never grounded) as FL, FR, RL, RR.
  void AddWheels() {
    Ref<WheelCollider>* slots[] = {&car->FrontLeftWheelCollider, &car->FrontRightWheelCollider,
                                   &car->RearLeftWheelCollider, &car->RearRightWheelCollider};
    const char* names[] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
      auto* wheel = engine.CreateObject(names[i], &car->transform())->AddComponent<WheelCollider>();
      *slots[i] = wheel;
      car->allWheelColliders.push_back(wheel);
    }
  }
  /// Brake torques of FL, FR, RL, RR.
  std::vector<float> Brakes() const {
    std::vector<float> out;
    for (WheelCollider* w : car->MainWheels()) out.push_back(w->brakeTorque);
    return out;
  }

  /// Runs frames of 1/60 s for `seconds`.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine.RunFrame(1 / 60.f);
  }

  Engine engine;
  VdxCarControllerV2* car = nullptr;
};

}  // namespace taiga
