#include <benchmark/benchmark.h>

#include "equipment/TowController.h"
#include "platform/engine/Api.h"
#include "platform/engine/SceneLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// One frame of the log yard with the crane truck standing, 12 logs on its bed and 30 in a pile, all
/// settled first: crane control step, cargo triggers and the physics step (the report gives how many
/// logs sleep, and whether the truck does). Render off (headless).
void CraneFrame(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  if (!engine.LoadSceneNow("yard_logs")) {
    state.SkipWithError("yard_logs did not load");
    return;
  }
  SceneLoader loader(engine);
  SceneObject* pile = engine.Find("Pile");
  for (int i = 0; i < 42; ++i) {
    SceneObject* log = loader.InstantiatePrefab("CargoLog", &pile->transform());
    if (i < 12) {  // four layers of three on the bed
      log->transform().SetPosition({-0.42f + 0.42f * float(i % 3), 1.8f + 0.36f * float(i / 3), -2.45f});
    } else {  // the pile: rows of ten, 0.4 m apart, three layers, 8 m beside the truck
      const int k = i - 12;
      log->transform().SetPosition({8 + 0.4f * float(k % 10) + 0.2f * float(k / 10), 0.19f + 0.34f * float(k / 10), -2});
    }
  }
  for (int i = 0; i < 60 * 12; ++i) engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
  int asleep = 0, logs = 0;
  for (SceneObject* log : engine.FindAllWithTag("Cargo")) {
    ++logs;
    if (auto* body = log->GetComponent<RigidBody>(); body && body->IsSleeping()) ++asleep;
  }
  state.counters["logs"] = logs;
  state.counters["asleep"] = asleep;
  const VdxCarControllerV2* car = VdxCarControllerV2::Player();
  const RigidBody* truck = car ? car->object().GetComponent<RigidBody>() : nullptr;
  state.counters["truckAsleep"] = truck && truck->IsSleeping() ? 1 : 0;
}
BENCHMARK(CraneFrame)->Name("Equipment/CraneFrame")->Unit(benchmark::kMicrosecond);

/// One frame of the tow yard with the broken-down Ural coupled and the tow truck circling at full throttle:
/// towing controller, the coupling joint, both vehicles' wheels and the physics step.
void TowStep(benchmark::State& state) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  std::string error;
  engine.System<InputSystem>().LoadDefinitions(std::string(TAIGA_CONTENT_DIR) + "/input.json", error);
  if (!engine.LoadSceneNow("yard_tow")) {
    state.SkipWithError("yard_tow did not load");
    return;
  }
  for (int i = 0; i < 30; ++i) engine.RunFrame(kFrame);
  auto click = [&](const char* path) {
    if (SceneObject* o = engine.Find(path))
      if (auto* b = o->GetComponent<Button>()) b->Click();
  };
  click("UI/DrivePanel/Switches/TowButton");
  click("UI/DrivePanel/AttachButton");
  for (int i = 0; i < 30; ++i) engine.RunFrame(kFrame);
  VdxCarControllerV2* car = VdxCarControllerV2::Player();
  if (!car || !car->towCoupled) {
    state.SkipWithError("the car did not couple");
    return;
  }
  car->mobileController = false;  // the keys drive: W and D held, round and round in the yard
  engine.System<InputSystem>().FeedKey("W", true);
  engine.System<InputSystem>().FeedKey("D", true);
  for (int i = 0; i < 120; ++i) engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
  state.counters["coupled"] = car->towCoupled ? 1 : 0;
  state.counters["kmh"] = car->speed;
}
BENCHMARK(TowStep)->Name("Equipment/TowStep")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
