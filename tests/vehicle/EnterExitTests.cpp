/*
 * Plays out the hand-over between a walking character and a waiting truck on a headless engine,
 * using fed key events and counted frames. The fixture builds a fresh world for each of its tests;
 * a test then stands the walker at a measured gap behind the tailgate and usually presses E.
 * Results are read from both sides: the looker reports the hint, while the door, the car, the
 * chase camera and the walker's parent show who has the truck. Simulated time passes only through
 * Frames, so delays are frame counts at 1/60 s. The last test needs no world and checks a speed
 * rule that depends on its previous answer.
 */
#include <gtest/gtest.h>

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCarCamera.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/SceneLoader.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/components/Camera.h"
#include "platform/services/CharacterController.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VdxCharacterController.h"
#include "vehicle/VdxEnterExitCar.h"
#include "vehicle/VdxEnterExitPlayer.h"

namespace taiga {
namespace {

/// A floor, the main camera with its chase camera and manager, the UAZ prefab at the origin with the
/// enter/exit component, and a walking character behind it looking at its tailgate.
class EnterExitTest : public ::testing::Test {
 protected:
  EnterExitTest() : engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR}) {
    Log::SetQuiet(true);
    SceneObject* floor = engine.CreateObject("Terrain");
    floor->transform().SetPosition({0, -0.5f, 0});
    // The box is 1 m high and centred at y = -0.5, so its top is the ground at y = 0.
    floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
    SceneObject* main = engine.CreateObject("Main Camera");
    camera = main->AddComponent<Camera>();
    main->AddComponent<AudioListener>();
    chase = main->AddComponent<VdxCarCamera>();
    main->AddComponent<VdxCamManager>();
    SceneLoader loader(engine);
    truck = loader.InstantiatePrefab("UAZ");
    truck->transform().SetPosition({0, 0.15f, 0});
    car = truck->GetComponent<VdxCarControllerV2>();
    door = truck->AddComponent<VdxEnterExitCar>();
    walker = engine.CreateObject("Walker");
    walker->AddComponent<CharacterController>();
    SceneObject* head = engine.CreateObject("Head", &walker->transform());
    head->transform().SetLocalPosition({0, 1.1f, 0});
    looker = head->AddComponent<VdxEnterExitPlayer>();
    // One simulated second passes before a test body starts, so tests see a scene that has been
    // running, not one just created.
    Frames(60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1 / 60.f);
  }
  /// Stands the walker `gap` metres behind the tailgate (2.1 m behind the truck's origin), facing it.
  void StandBehind(float gap) {
    // The identity rotation faces +Z, towards the truck. A gap of 1.5 puts the walker at z = -3.6.
    walker->transform().SetPositionAndRotation({0, 0, -2.1f - gap}, Quaternion::identity());
    Frames(2);
  }
  // The frame after the release matters: without it a following PressE would find the key still
  // down. One call takes two frames.
  void PressE() {
    engine.System<InputSystem>().FeedKey("E", true);
    Frames(1);
    engine.System<InputSystem>().FeedKey("E", false);
    Frames(1);
  }
  Engine engine;
  Camera* camera = nullptr;
  VdxCarCamera* chase = nullptr;
  SceneObject* truck = nullptr;
  VdxCarControllerV2* car = nullptr;
  VdxEnterExitCar* door = nullptr;
  SceneObject* walker = nullptr;
  VdxEnterExitPlayer* looker = nullptr;
};

TEST_F(EnterExitTest, TheVehicleWaitsForItsDriver) {
  EXPECT_FALSE(car->canControl);
  EXPECT_FALSE(car->engineRunning);
  EXPECT_FALSE(camera->enabled()) << "the chase camera's camera is off while the player walks";
}

TEST_F(EnterExitTest, HintShowsAtOneAndAHalfMetresNotAtTwoAndAHalf) {
  struct Row {
    float gap;
    bool hint;
  } rows[] = {{2.5f, false}, {1.5f, true}};
  for (const Row& r : rows) {
    StandBehind(r.gap);
    EXPECT_EQ(looker->showGui, r.hint) << r.gap;
  }
}

TEST_F(EnterExitTest, EGetsInAndHandsTheTruckOver) {
  StandBehind(1.5f);
  PressE();
  EXPECT_TRUE(door->opened());
  EXPECT_FALSE(walker->activeSelf());
  EXPECT_EQ(walker->transform().parent(), &truck->transform());
  EXPECT_TRUE(car->canControl);
  EXPECT_EQ(chase->playerCar.get(), &truck->transform());
  EXPECT_TRUE(camera->enabled());
  // Control passes at once, but the engine gets 150 frames, 2.5 s, to start.
  Frames(150);
  EXPECT_TRUE(car->engineRunning) << "the engine was started";
}

TEST_F(EnterExitTest, EWithinTheLockOutIsIgnoredAndAfterItSetsTheWalkerDownOnTheLeft) {
  StandBehind(1.5f);
  PressE();
  // The second press lands 22 frames (about 0.37 s) after the first, inside the lock-out; the
  // third lands 84 frames (1.4 s) after it.
  Frames(20);
  PressE();
  EXPECT_TRUE(door->opened()) << "within a second of getting in";
  Frames(60);
  PressE();
  EXPECT_FALSE(door->opened());
  EXPECT_TRUE(walker->activeSelf());
  EXPECT_EQ(walker->transform().parent(), nullptr);
  const Vector3 left = truck->transform().TransformPoint({-3, 0, 0});
  EXPECT_NEAR(walker->transform().position().x, left.x, 0.05f);
  EXPECT_NEAR(walker->transform().position().z, left.z, 0.05f);
  EXPECT_FALSE(car->canControl);
  EXPECT_FALSE(car->engineRunning);
  EXPECT_FALSE(camera->enabled());
}

// Between the two limits the previous answer stands, so -1.5 gives true or false depending on
// `was`. The row at exactly -2 shows that this limit already counts as reversing.
TEST(DriverFigure, ReversingPoseHoldsBetweenMinusTwoAndMinusOneMetresPerSecond) {
  struct Row {
    float speed;
    bool was, is;
  } rows[] = {{-2.5f, false, true}, {-1.5f, true, true}, {-0.5f, true, false}, {-1.5f, false, false}, {-2, false, true}};
  for (const Row& r : rows) EXPECT_EQ(VdxCharacterController::Reversing(r.speed, r.was), r.is) << r.speed << " " << r.was;
}

}  // namespace
}  // namespace taiga
