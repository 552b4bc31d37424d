/*
 * Checks how the truck takes damage and when lying over ends the level. The Damage tests pass
 * hand-made collisions to OnCollisionEnter and compare the panel's vertices with the copy kept in
 * originalMeshData; sounds, sparkles and the sleep flag are read from the car. The RollOver tests
 * hold the truck at an angle, call VehicleDamage::ResetCar after every frame and read LevelReport
 * and the time scale.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/audio/ClipSynth.h"
#include "platform/physics/Collision.h"
#include "vehicle/RollingTruckFixture.h"
#include "vehicle/VehicleDamage.h"

namespace taiga {
namespace {

/// The rolling truck with one deformable 1 x 1 m panel of 11 x 11 vertices on its right side (x = 1 m,
/// facing +X), its wheel models and one sparkle template.
class Damage : public RollingTruckFixture {
 protected:
  // The panel, wheel model, sparkle template and crash clip have to exist before the car is
  // initialised at the end, because that is when meshes are collected and the sparkle pool is
  // filled.
  void SetUp() override {
    SceneObject* panel = engine.CreateObject("Panel", &car->transform());
    panel->transform().SetLocalPosition({1, 0.5f, 0});
    filter = panel->AddComponent<MeshFilter>();
    std::vector<Vector3> grid;
    // The vertex index is 11 * y + z with 0.1 m between neighbours: 0 is a corner, 60 (5 * 11 + 5)
    // the centre, and 62 lies 0.2 m from the centre along Z. The dent test relies on this order.
    for (int y = 0; y <= 10; ++y)
      for (int z = 0; z <= 10; ++z) grid.push_back({0, float(y) / 10 - 0.5f, float(z) / 10 - 0.5f});
    filter->mesh().SetVertices(grid);
    SceneObject* model = engine.CreateObject("WheelModel", &car->transform());
    // One vertex is enough: if wheel models were not skipped, this filter would appear as a second
    // deformable mesh.
    engine.CreateObject("Tyre", &model->transform())->AddComponent<MeshFilter>()->mesh().SetVertices({{0, 0, 0}});
    car->FrontLeftWheelTransform = &model->transform();
    SceneObject* sparkle = engine.CreateObject("Sparkle");
    sparkle->AddComponent<ParticleSystem>()->settings.looping = false;
    sparkle->SetActive(false);
    car->contactSparkle = sparkle;
    car->crashClips = {ClipSynth::Make("crash")};
    Run(0.2f);  // settle on the wheels
    // Keeps the OnFirstFrame call below from starting the engine.
    car->runEngineAtAwake = false;
    car->OnFirstFrame();
  }
  /// A hit on the panel's centre (world (1, 0.95, 0)) with contact normal `normal` and the other body's
  /// velocity relative to the truck `velocity`.
  Collision Hit(Vector3 normal, Vector3 velocity) const {
    Collision c;
    ContactPoint p;
    p.point = car->transform().TransformPoint({1, 0.5f, 0});
    p.normal = normal;
    c.contacts.push_back(p);
    c.relativeVelocity = velocity;
    return c;
  }
  // Compares vertices pairwise by index, so it needs an initialised car and a mesh whose vertex
  // order has not changed. The result is in the panel's local space.
  float LargestDent() const {
    float largest = 0;
    const auto& now = filter->mesh().vertices();
    const auto& original = car->originalMeshData[0].meshVerts;
    for (size_t i = 0; i < now.size(); ++i) largest = std::max(largest, Vector3::Distance(now[i], original[i]));
    return largest;
  }
  // Crash sounds are recognised by the name of their child object, so comparing the count before
  // and after a hit tells whether one was played.
  int CrashSources() const {
    int n = 0;
    for (int i = 0; i < car->allAudioSources->transform().childCount(); ++i)
      n += car->allAudioSources->transform().GetChild(i)->object().name == "Crash Sound AudioSource";
    return n;
  }

  MeshFilter* filter = nullptr;
};

TEST_F(Damage, InitCollectsBodyMeshesButNotTheWheelModelsAndFillsTheSparklePool) {
  ASSERT_EQ(car->deformableMeshFilters.size(), 1u);
  EXPECT_EQ(car->deformableMeshFilters[0].get(), filter);
  ASSERT_EQ(car->originalMeshData.size(), 1u);
  EXPECT_EQ(car->originalMeshData[0].meshVerts.size(), 121u);
  // Five is the default maximumContactSparkle. The pooled copies are active with emission off,
  // although the template itself is inactive.
  ASSERT_EQ(car->contactSparkeList.size(), 5u);
  EXPECT_FALSE(car->contactSparkeList[0]->settings.emissionEnabled);
  EXPECT_TRUE(car->contactSparkeList[0]->object().activeSelf());
}

// The sound depends on the speed alone: 4.9 stays under the default minimumCollisionForce of 5. A
// dent also depends on direction: 20 straight up and 30 along the panel leave none, while 12 into
// it does.
TEST_F(Damage, OnlyHardHitsAcrossTheSurfaceDent) {
  struct Case {
    const char* what;
    Vector3 normal, velocity;
    bool sound, dent;
  } cases[] = {
      {"below the minimum force", {-1, 0, 0}, {-4.9f, 0, 0}, false, false},
      {"straight from below", {0, 1, 0}, {0, 20, 0}, true, false},
      {"glancing along the panel", {-1, 0, 0}, {0, 0, 30}, true, false},
      {"side impact", {-1, 0, 0}, {-12, 0, 0}, true, true},
  };
  for (const Case& c : cases) {
    // Undoes the previous case's dent, which would otherwise be measured again. Setting sleep to
    // true likewise makes a change to false visible.
    filter->mesh().SetVertices(car->originalMeshData[0].meshVerts);
    car->sleep = true;
    const int before = CrashSources();
    car->OnCollisionEnter(Hit(c.normal, c.velocity));
    EXPECT_EQ(CrashSources() > before, c.sound) << c.what;
    EXPECT_EQ(LargestDent() > 0.01f, c.dent) << c.what;
    EXPECT_EQ(car->sleep, !c.dent) << c.what;
  }
}

TEST_F(Damage, DentPushesInAroundTheContactOnly) {
  // Without the random part the depths can be computed exactly.
  car->randomizeVertices = 0;
  car->OnCollisionEnter(Hit({-1, 0, 0}, {-20, 0, 0}));
  // localVector = v / 50 = 0.4 m inwards (-X); the centre vertex moves the full amount.
  const auto& v = filter->mesh().vertices();
  EXPECT_NEAR(v[60].x, -0.4f, 2e-3f);  // the settled truck leans a little
  EXPECT_NEAR(v[0].x, 0, 1e-6f) << "a corner is 0.7 m away, outside the 0.5 m radius";
  // The dent fades linearly with distance: 1 - 0.2 / 0.5 = 0.6, so 0.4 m becomes 0.24 m.
  EXPECT_NEAR(v[62].x, -0.4f * 0.6f, 2e-3f) << "0.2 m from the contact: 60 % of the dent";
}

TEST_F(Damage, NoVertexEverMovesFartherThanMaximumDamage) {
  // A single hit asks for 40 / 50 = 0.8 m, already more than the 0.5 m limit. The lower bound
  // shows that vertices are held at the limit, not stopped well short of it.
  for (int i = 0; i < 30; ++i) car->OnCollisionEnter(Hit({-1, 0, 0}, {-40, 0, 0}));
  EXPECT_LE(LargestDent(), car->maximumDamage + 1e-5f);
  EXPECT_GT(LargestDent(), car->maximumDamage - 0.01f);
}

TEST_F(Damage, RepairBringsTheShapeBackAndSwitchesItselfOff) {
  car->OnCollisionEnter(Hit({-1, 0, 0}, {-20, 0, 0}));
  ASSERT_GT(LargestDent(), 0.3f);
  Run(0.5f);
  VehicleDamage::Damage(*car);
  EXPECT_GT(LargestDent(), 0.3f) << "no repair without repairNow";
  car->repairNow = true;
  // Repair takes many frames. The limit of 600, or 10 s, makes a repair that never finishes fail
  // the checks below instead of looping forever.
  for (int i = 0; i < 600 && car->repairNow; ++i) {
    engine.RunFrame(1 / 60.f);
    VehicleDamage::Damage(*car);
  }
  EXPECT_FALSE(car->repairNow);
  EXPECT_TRUE(car->sleep);
  EXPECT_LT(LargestDent(), car->minimumVertDistanceForDamagedMesh);
}

TEST_F(Damage, SparklesStartAtTheContactUpToTheFirstStillPlaying) {
  // With the third system busy, the first two start and the search ends there, so the fourth stays
  // off although it is free.
  car->contactSparkeList[2]->Play();  // still playing from an earlier hit
  car->OnCollisionEnter(Hit({-1, 0, 0}, {-12, 0, 0}));
  const Vector3 point = car->transform().TransformPoint({1, 0.5f, 0});
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(car->contactSparkeList[i]->settings.emissionEnabled);
    EXPECT_EQ(car->contactSparkeList[i]->transform().position(), point);
  }
  EXPECT_FALSE(car->contactSparkeList[3]->settings.emissionEnabled);
}

/// Roll-over: the truck body, not driven by physics here, held at a roll angle and a speed.
class RollOver : public RollingTruckFixture {
 protected:
  // Rotation is set before each frame and speed after it, so ResetCar sees the held speed whatever
  // the frame wrote. Adding 0.5 rounds to the nearest frame: 3.1 s gives 186.
  void Hold(float rollDegrees, float speed, float seconds) {
    body->isKinematic = false;
    body->useGravity = false;
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) {
      car->transform().SetRotation(Quaternion::Euler(0, 0, rollDegrees));
      engine.RunFrame(1 / 60.f);
      car->speed = speed;
      VehicleDamage::ResetCar(*car);
    }
  }
};

// Time on the side or roof adds up across spells: 2 + 1.2 = 3.2 s ends the level even with 2 s
// upright between. Time above 5 km/h is not counted, so 2 + 0.9 = 2.9 s does not.
TEST_F(RollOver, LyingOverForMoreThanThreeSecondsInTotalEndsTheLevel) {
  struct Case {
    const char* what;
    std::vector<std::array<float, 3>> spells;  // roll degrees, km/h, seconds
    bool gameOver;
  } cases[] = {
      {"on its side 3.1 s", {{90, 0, 3.1f}}, true},
      {"on its side 2.9 s", {{90, 0, 2.9f}}, false},
      {"on its roof", {{180, 2, 3.1f}}, true},
      {"leaning 55 degrees", {{55, 0, 5}}, false},
      {"sliding on its side at 6 km/h", {{90, 6, 5}}, false},
      {"tipped twice, upright between", {{90, 0, 2}, {0, 0, 2}, {270, 0, 1.2f}}, true},
      {"faster than 5 km/h pauses the count", {{90, 0, 2}, {90, 8, 3}, {90, 0, 0.9f}}, false},
  };
  for (const Case& c : cases) {
    // Ending the level stops the clock, so the report, time scale and counter all have to be put
    // back before the next case.
    LevelReport::Reset();
    Time::SetTimeScale(1);
    car->resetTime = 0;
    for (const auto& spell : c.spells) Hold(spell[0], spell[1], spell[2]);
    // Exactly one call is expected, although the frames continue after the limit has been passed.
    EXPECT_EQ(LevelReport::gameOverCalls(), c.gameOver ? 1 : 0) << c.what;
    EXPECT_EQ(Time::timeScale() == 0, c.gameOver) << c.what;
  }
}

}  // namespace
}  // namespace taiga
