#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Api.h"
#include "platform/input/InputSystem.h"
#include "progression/level/LevelReport.h"
#include "vehicle/TruckPlacement.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

/// The test track with one truck, driven through the touch buttons' keys (W gas, S brake, D right,
/// Space handbrake) as a desktop player would.
class TestTrack : public ::testing::Test {
 protected:
  void Load(const std::string& truck) {
    Log::SetQuiet(true);
    Time::SetTimeScale(1);
    LevelReport::Reset();
    engine = std::make_unique<Engine>(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR, .truck = truck});
    std::string error;
    ASSERT_TRUE(engine->System<InputSystem>().LoadDefinitions(std::string(TAIGA_CONTENT_DIR) + "/input.json", error))
        << error;
    ASSERT_TRUE(engine->LoadSceneNow("testtrack"));
    car = engine->FindObjectOfType<VdxCarControllerV2>();
    ASSERT_NE(car, nullptr);
  }
  void Key(const char* key, bool down) { engine->System<InputSystem>().FeedKey(key, down); }
  /// Runs frames of 1/60 s until `done` holds or `seconds` pass; returns the seconds it took (or -1).
  float RunUntil(float seconds, const std::function<bool()>& done = [] { return false; }) {
    for (int i = 1; i <= int(seconds * 60); ++i) {
      engine->RunFrame(1 / 60.f);
      if (done()) return i / 60.f;
    }
    return -1;
  }
  float ForwardVelocity() const { return car->LocalVelocity().z; }
  /// Takes the start's trailer off the track, for tests that move the truck by hand.
  void Decouple() {
    if (SceneObject* trailer = engine->Find("Trailer")) trailer->SetActive(false);
  }
  /// Puts the truck at rest at `position` turned by `euler` degrees (after the first frames): no
  /// velocity and no spin once the move has reached the physics.
  void Place(Vector3 position, Vector3 euler = Vector3::zero()) {
    RunUntil(0.1f);
    Decouple();
    TruckPlacement::Teleport(*car, position, Quaternion::Euler(euler));
    EXPECT_EQ(car->rigid->velocity(), Vector3::zero());
    EXPECT_EQ(car->rigid->angularVelocity(), Vector3::zero());
    engine->RunFrame(1 / 60.f);
    EXPECT_LT(car->rigid->angularVelocity().magnitude(), 0.05f) << "the move left the truck spinning";
  }
  void TearDown() override { Time::SetTimeScale(1); }

  std::unique_ptr<Engine> engine;
  VdxCarControllerV2* car = nullptr;
};

}  // namespace taiga
