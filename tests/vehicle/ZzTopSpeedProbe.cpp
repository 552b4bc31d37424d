/*
 * Measures how two trucks drive on the test track and prints the figures; it asserts nothing. Each
 * measurement builds its own engine and truck, so speed, gear and held keys never carry over. Keys
 * are fed as a player would press them, and frames run until a condition holds or the time is up.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "platform/engine/Api.h"
#include "platform/input/InputSystem.h"
#include "vehicle/VdxCarControllerV2.h"
namespace taiga {
struct Probe {
  std::unique_ptr<Engine> engine;
  VdxCarControllerV2* car;
  explicit Probe(const char* truck) {
    Log::SetQuiet(true);
    engine = std::make_unique<Engine>(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR, .truck = truck});
    // The scene must be loaded before the search, as the truck comes with it.
    engine->LoadSceneNow("testtrack");
    car = engine->FindObjectOfType<VdxCarControllerV2>();
  }
  void Key(const char* k, bool d) { engine->System<InputSystem>().FeedKey(k, d); }
  // Steps at 60 frames a second and returns the seconds until f first holds, or -1 when time runs
  // out, so a printed -1.00 means the goal was not reached. Without f it runs the full time.
  float Run(float s, std::function<bool()> f = [] { return false; }) {
    for (int i = 1; i <= int(s * 60); ++i) { engine->RunFrame(1 / 60.f); if (f()) return i / 60.f; }
    return -1;
  }
};
TEST(ZzProbe, Figures) {
  for (const char* truck : {"UAZ", "Ural"}) {
    {
      Probe p(truck);
      p.Key("W", true);
      // Gears count from 0, so index 2 is the third gear.
      float t = p.Run(40, [&] { return p.car->currentGear >= 2 && p.car->speed >= 60; });
      printf("%s: gear 3 and 60 km/h after %.2f s\n", truck, t);
    }
    {
      Probe p(truck);
      p.Key("W", true);
      p.Run(40, [&] { return p.car->speed >= 50; });
      p.Key("W", false);
      p.Key("S", true);
      Vector3 a = p.car->transform().position();
      bool abs = false;
      // ABS may act for single frames only, so it is gathered after each one.
      float t = p.Run(20, [&] { abs |= p.car->ABSAct; return p.car->speed < 0.5f; });
      printf("%s: 50 -> rest in %.2f s over %.1f m, ABS acted %d\n", truck, t, Vector3::Distance(a, p.car->transform().position()), abs);
    }
    {
      Probe p(truck);
      p.Run(2.5f);
      p.Key("S", true);
      float t = p.Run(10, [&] { return p.car->reverseGear; });
      p.Run(6);
      printf("%s: reverse engaged after %.2f s, 6 s later %.2f m/s forward, %.1f km/h\n", truck, t, p.car->LocalVelocity().z, p.car->speed);
    }
    for (float grade : {0.25f, 0.3f}) {
      Probe p(truck);
      p.Run(0.1f);
      float x = grade == 0.3f ? 90 : 70, z = -85, pitch = -std::atan(grade) * Mathf::kRad2Deg;
      // The height follows a slope rising from z = -100: at z = -85 a grade of 0.25 gives 0.25 *
      // 15 + 0.2 = 3.95 m, the 0.2 being clearance. The negative pitch turns the nose uphill.
      p.car->transform().SetPositionAndRotation({x, grade * (z + 100) + 0.2f, z}, Quaternion::Euler(pitch, 0, 0));
      p.car->rigid->SetVelocity(Vector3::zero());
      p.Key("Space", true);
      // The truck settles for four seconds first, so that the drop is not counted as creep.
      p.Run(4);
      Vector3 a = p.car->transform().position();
      p.Run(5);
      printf("%s: slope %.0f %% creep %.5f m/s y=%.2f\n", truck, grade * 100, Vector3::Distance(a, p.car->transform().position()) / 5, a.y);
    }
    {
      Probe p(truck);
      p.Key("W", true);
      p.Run(20, [&] { return p.car->speed >= 30; });
      p.Key("D", true);
      bool gas = true;
      float low = 1, vmin = 999, vmax = 0;
      p.Run(10, [&] {
        // The throttle is released above 31 km/h and pressed again below 29; the gap between them
        // keeps it from flickering at 30.
        if (gas && p.car->speed > 31) p.Key("W", gas = false);
        else if (!gas && p.car->speed < 29) p.Key("W", gas = true);
        low = std::min(low, p.car->transform().up().y);
        vmin = std::min(vmin, p.car->speed); vmax = std::max(vmax, p.car->speed);
        return false;
      });
      printf("%s: full lock at 30: lowest up.y %.3f, speed %.1f..%.1f, ESP %d\n", truck, low, vmin, vmax, p.car->ESPAct);
    }
  }
}
}
