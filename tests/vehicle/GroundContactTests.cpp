/*
 * Checks what the truck's ground contact shows and sounds like, and how wheel models are placed,
 * leaned and turned. The tests set fields on the car and the level, call the static step under
 * test themselves, and read the result from the particle systems, audio sources, dirt image or
 * transforms. Frames run only where a fade or a wheel's pose needs time. The mud tests share the
 * static GameManager::instance, which is why their fixture resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include "platform/audio/ClipSynth.h"
#include "platform/physics/BoxCollider.h"
#include "progression/level/GameManager.h"
#include "vehicle/TruckFixture.h"
#include "vehicle/VehicleGroundContact.h"
#include "vehicle/VehicleWheelModels.h"

namespace taiga {
namespace {

TEST(GroundSurface, DominantTerrainLayerNamesTheSurface) {
  Engine engine(EngineConfig{.headless = true});
  auto* car = engine.CreateObject("Truck")->AddComponent<VdxCarControllerV2>();
  // The surface is looked up through these indices, so the mixes below only make sense with this
  // mapping.
  car->terrainSplatMapAsphaltIndex = 2;
  car->terrainSplatMapGrassIndex = 0;
  car->terrainSplatMapSandIndex = 1;
  // A layer must hold more than half of the mix to name the surface; being the largest is not
  // enough. Sand at 0.51 wins, but grass at 0.4 over two layers of 0.3 falls back to asphalt, as
  // do an even 0.5 split and an empty mix.
  struct Case {
    std::vector<float> mix;  // layer 0 grass, 1 sand, 2 asphalt
    GroundMaterial expected;
  } cases[] = {
      {{0, 0, 1}, GroundMaterial::Asphalt}, {{0.6f, 0.4f, 0}, GroundMaterial::Grass},
      {{0.3f, 0.51f, 0.19f}, GroundMaterial::Sand}, {{0.4f, 0.3f, 0.3f}, GroundMaterial::Asphalt},
      {{0.5f, 0.5f, 0}, GroundMaterial::Asphalt}, {{}, GroundMaterial::Asphalt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VehicleGroundContact::SurfaceOfMix(*car, c.mix), c.expected) << testing::PrintToString(c.mix);
}

/// The bare truck with a level controller, mud and splash sources, a dirt overlay and three exhaust
/// systems: index 0 the exhaust, 1 and 2 the mud spray.
class MudSpray : public TruckFixture {
 protected:
  MudSpray() {
    // The instance is static and outlives one test's engine, so whatever an earlier test left must
    // go before the new level is created.
    GameManager::instance.Reset();
    level = engine.CreateObject("Level")->AddComponent<GameManager>();
    level->MudAudioSource = engine.CreateObject("Mud")->AddComponent<AudioSource>();
    level->MudAudioSource->clip = ClipSynth::Make("skid_grass");
    level->SplashAudioSource = engine.CreateObject("Splash")->AddComponent<AudioSource>();
    level->SplashAudioSource->clip = ClipSynth::Make("crash");
    level->DirtImage = engine.CreateObject("Dirt")->AddComponent<UiImage>();
    level->DirtImage->color.a = 0;
    level->DirtImage->SetEnabled(false);  // as the level controller leaves it
    for (int i = 0; i < 3; ++i) {
      auto* system = engine.CreateObject("Spray")->AddComponent<ParticleSystem>();
      // The exhaust starts on and the mud systems off, so a step that touched the wrong index
      // would show up.
      system->SetEmissionEnabled(i == 0);
      car->exhaustGas.push_back(system);
    }
  }
  ~MudSpray() override { GameManager::instance.Reset(); }
  bool Spraying(int i) const { return VehicleGroundContact::IsEmitting(*car->exhaustGas[size_t(i)]); }
  // Applies the effect once, with no frame run, so callers see what this single call switched.
  void Step(bool mud, float speed, float gas) {
    level->inDirt = mud;
    car->speed = speed;
    car->gasInput = gas;
    VehicleGroundContact::SmokeWeedEveryday(*car);
  }

  GameManager* level = nullptr;
};

TEST_F(MudSpray, WheelsThrowMudOnlyInMudBetweenStandingAndFortyKmh) {
  struct Case {
    const char* what;
    bool mud;
    float speed, gas;
    bool spray, mudSound;
  } cases[] = {
      {"dry ground", false, 20, 1, false, false},
      {"in mud on the throttle", true, 20, 1, true, true},
      {"in mud coasting", true, 20, 0, true, false},
      {"in mud at 40 km/h", true, 40, 1, false, false},
      {"in mud standing", true, 0.05f, 0, false, false},
  };
  for (const Case& c : cases) {
    // A standing step on dry ground ends any spray from the row before, so each case starts from
    // the same state and the rows do not depend on their order.
    Step(false, 0, 0);
    Step(c.mud, c.speed, c.gas);
    EXPECT_EQ(Spraying(1), c.spray) << c.what;
    EXPECT_EQ(Spraying(2), c.spray) << c.what;
    EXPECT_EQ(level->MudAudioSource->isPlaying(), c.mudSound) << c.what;
    EXPECT_TRUE(Spraying(0)) << "the exhaust is left alone: " << c.what;
  }
}

TEST_F(MudSpray, ThrottleMakesAFasterFinerSprayAndStoppingEndsIt) {
  Step(true, 20, 1);
  // A reference, not a copy: the later expectations read the values that the following Step calls
  // write.
  const ParticleSettings& s = car->exhaustGas[1]->settings;
  EXPECT_EQ(s.rateOverTime, 25);
  EXPECT_EQ(s.startSpeed, 4);
  EXPECT_EQ(s.startSize, 0.5f);
  // Coasting thins the spray from a rate of 25 to 5, while its particles start at 5 instead of 4
  // and grow from 0.5 to 0.7 in size.
  Step(true, 20, 0);
  EXPECT_EQ(s.rateOverTime, 5);
  EXPECT_EQ(s.startSpeed, 5);
  EXPECT_EQ(s.startSize, 0.7f);
  Step(true, 0.05f, 0);
  EXPECT_FALSE(Spraying(1));
  EXPECT_FALSE(level->MudAudioSource->isPlaying());
}

TEST_F(MudSpray, SprayStartingSometimesSplashesTheScreen) {
  // Each start splashes with probability one half; twenty starts all without one: one in a million.
  for (int i = 0; i < 20 && !level->DirtImage->enabled(); ++i) {
    // Only the start of a spray can splash, so the dry step must end the last one first. No frames
    // run in this loop, and it stops at the first splash, so the fade is timed from the Run below.
    Step(false, 0, 0);
    Step(true, 10, 1);
  }
  ASSERT_TRUE(level->DirtImage->enabled());
  Run(0.25f);
  EXPECT_GT(level->DirtImage->color.a, 0.9f) << "faded in within 0.2 s";
  EXPECT_TRUE(level->SplashAudioSource->isPlaying());
  Run(2.1f);
  EXPECT_LT(level->DirtImage->color.a, 0.01f) << "and out within 2 s";
}

/// One wheel collider under the bare truck at y = 2 (radius 0.5, travel 0.3) and its model.
class WheelModel : public TruckFixture {
 protected:
  WheelModel() {
    car->transform().SetPosition({0, 2, 0});
    AddWheels();
    model = &engine.CreateObject("Model")->transform();
  }
  void Box(float top, Transform* parent, bool trigger) {
    SceneObject* o = engine.CreateObject("Below", parent);
    o->transform().SetPosition({0, top - 0.5f, 0});
    auto* box = o->AddComponent<BoxCollider>();
    box->isTrigger = trigger;
  }
  // Runs frames first, then aligns the model by hand, so the returned world height is the one
  // WheelAlign has just set.
  float ModelHeight() {
    Run(0.05f);
    VehicleWheelModels::WheelAlign(*car, *car->FrontLeftWheelCollider, *model, 0);
    return model->position().y;
  }
  Transform* model = nullptr;
};

// The model follows the wheel collider's own contact (no ray of its own): a wheel that has not been through
// a physics step (this truck has no body) hangs at full travel whatever lies below. Standing on the
// ground is the test track's StandingTruckWithoutInputSleepsAndItsWheelModelsRest.
TEST_F(WheelModel, HangsAtFullTravelUntilItsWheelHasBeenThroughAStep) {
  EXPECT_NEAR(ModelHeight(), 1.7f, 1e-4f) << "nothing below: hanging at full travel";
  // A wheel hanging at 1.7 with radius 0.5 reaches down to 1.2, below this top at 1.3. Were the
  // box taken into account, the model would stand at 1.8, far outside the tolerance.
  Box(1.3f, nullptr, false);
  EXPECT_NEAR(ModelHeight(), 1.7f, 1e-4f) << "ground the wheel has not met yet";
}

TEST_F(WheelModel, CamberLeansHangingWheelsInAtTheTopMirroredLeftAndRight) {
  for (WheelCollider* wheel : car->MainWheels()) {
    const bool left = wheel == car->FrontLeftWheelCollider.get() || wheel == car->RearLeftWheelCollider.get();
    // WheelCamber is given nothing but the wheel, so each one is first put plainly on its own
    // side. The angle is compared through DeltaAngle because a lean of -2 may read back as 358.
    wheel->transform().SetLocalPosition({left ? -1.0f : 1.0f, 0, 0});
    VehicleWheelModels::WheelCamber(*wheel);
    // No load: lerp(-2, 2, 0) = -2 degrees, negated on the left.
    EXPECT_NEAR(Mathf::DeltaAngle(0, wheel->transform().localEulerAngles().z), left ? 2 : -2, 1e-3f);
  }
}

TEST_F(WheelModel, DiffLockShowsPairedWheelsTurningAlike) {
  car->difflock = true;
  // RR starts above both front values, so ending at 30 proves that the rear wheel's own 50 is
  // overwritten and not counted in the maximum.
  car->_rotationValueFL = 10, car->_rotationValueFR = 30, car->_rotationValueRL = 5, car->_rotationValueRR = 50;
  VehicleWheelModels::DiffLockDisplay(*car);
  EXPECT_EQ(car->_rotationValueRR, 30) << "the rear pair takes the front pair's maximum";
  // The largest value sits at index 1 and must reach FL, RL and the entries on either side of it.
  // The main wheels still hold what the first call left, none of it above 30.
  car->_rotationValueExtra = {1, 70, 3};
  VehicleWheelModels::DiffLockDisplay(*car);
  for (float v : {car->_rotationValueFL, car->_rotationValueRL, car->_rotationValueExtra[0], car->_rotationValueExtra[2]})
    EXPECT_EQ(v, 70) << "with extra axles everything takes max(FL, RL, first extra)";
}

}  // namespace
}  // namespace taiga
