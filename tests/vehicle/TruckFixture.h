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

  /// Runs frames of 1/60 s for `seconds`.
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) engine.RunFrame(1 / 60.f);
  }

  Engine engine;
  VdxCarControllerV2* car = nullptr;
};

}  // namespace taiga
