/*
 * Tests how the camera manager steps through its numbered view modes and how settings reach the
 * chase camera. The fixture builds a headless scene with a truck, a wheel mount on it and a main
 * camera carrying both the chase camera and the manager, then runs one frame so that first-frame
 * setup is done. The tests call the manager directly and read the mode number and the camera's
 * parent, with no further frames. The angle clamp of the orbit camera is checked on its own,
 * without a scene.
 */
#include <gtest/gtest.h>

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCameraOrbit.h"
#include "cameras/VdxCarCamera.h"
#include "cameras/VdxCarCameraConfig.h"
#include "cameras/VdxWheelCamera.h"

namespace taiga {
namespace {

class CameraManagerTest : public ::testing::Test {
 protected:
  CameraManagerTest() : engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR}) {
    Log::SetQuiet(true);
    truck = engine.CreateObject("Truck");
    SceneObject* wheelMount = engine.CreateObject("WheelMount", &truck->transform());
    wheelMount->AddComponent<VdxWheelCamera>();
    main = engine.CreateObject("Main Camera");
    main->AddComponent<Camera>();
    chase = main->AddComponent<VdxCarCamera>();
    // The followed vehicle is set before the first frame, when the manager takes its own target
    // from it.
    chase->playerCar = &truck->transform();
    manager = main->AddComponent<VdxCamManager>();
    engine.RunFrame(1 / 60.f);  // first frames
  }
  Engine engine;
  SceneObject* truck = nullptr;
  SceneObject* main = nullptr;
  VdxCarCamera* chase = nullptr;
  VdxCamManager* manager = nullptr;
};

TEST_F(CameraManagerTest, FirstFrameAddsTheOrbitCameraAndAppliesNoMode) {
  EXPECT_TRUE(manager->orbitScript);
  EXPECT_EQ(manager->target.get(), &truck->transform());
  EXPECT_EQ(manager->cameraChangeCount, 0);
}

// The full cycle here is 0, 3, 5, 6, 7 and back to 0: modes whose object is absent are passed over
// in a single call.
TEST_F(CameraManagerTest, StepsFromTheWheelViewOverTheMissingFourthViewToFiveSixSeven) {
  // No orbit, no cockpit: from the chase view the next available mode is the wheel mount (3).
  manager->ChangeCamera();
  EXPECT_EQ(manager->cameraChangeCount, 3);
  EXPECT_EQ(main->transform().parent(), truck->transform().Find("WheelMount"));
  manager->ChangeCamera();
  EXPECT_EQ(manager->cameraChangeCount, 5) << "no fourth-view transform: mode 4 passed over";
  EXPECT_EQ(main->transform().parent(), truck->transform().Find("WheelMount")) << "mode 5 changes nothing";
  manager->ChangeCamera();
  EXPECT_EQ(manager->cameraChangeCount, 6);
  manager->ChangeCamera();
  EXPECT_EQ(manager->cameraChangeCount, 7);
  manager->ChangeCamera();
  EXPECT_EQ(manager->cameraChangeCount, 0) << "8 and 9 need their transforms";
  EXPECT_EQ(main->transform().parent(), nullptr);
  EXPECT_TRUE(chase->enabled());
}

TEST_F(CameraManagerTest, DefaultCameraSkipsSwitchedOffModes) {
  // The position in the list is the mode number, so the first mode switched on is 6. An empty
  // list, as below, blocks nothing and gives mode 0.
  manager->enabledCams = {false, false, false, false, false, false, true, true, true, true};
  manager->DefaultCamera();
  EXPECT_EQ(manager->cameraChangeCount, 6);
  manager->enabledCams.clear();
  manager->DefaultCamera();
  EXPECT_EQ(manager->cameraChangeCount, 0);
}

TEST_F(CameraManagerTest, NoFollowedVehicleChangesNothing) {
  chase->playerCar = nullptr;
  manager->ChangeCamera();
  EXPECT_EQ(manager->cameraChangeCount, 0);
}

TEST(CameraOrbit, ClampAngleWrapsOnceThenClamps) {
  // One turn is added or taken off before clamping: -370 becomes -10 and 370 becomes 10, both
  // inside -20 to 80, while 100 needs no turn and is cut to 80.
  struct Row {
    float angle, expected;
  } rows[] = {{-370, -10}, {370, 10}, {100, 80}, {-50, -20}, {30, 30}};
  for (const Row& r : rows) EXPECT_FLOAT_EQ(VdxCameraOrbit::ClampAngle(r.angle, -20, 80), r.expected) << r.angle;
}

// A vehicle whose camera settings come into the scene after the followed one (a map's AI truck, a car to
// tow) leaves the chase camera at the followed truck's distance and height: on the map every level
// was chased at the last truck's.
TEST_F(CameraManagerTest, OnlyTheFollowedVehiclesSettingsReachTheChaseCamera) {
  auto enableSettings = [](SceneObject* vehicle, float distance, float height) {
    auto* config = vehicle->AddComponent<VdxCarCameraConfig>();
    config->distance = distance;
    config->height = height;
    // Switching the component off and on applies the settings after both values are set; they
    // reach the chase camera at once, with no frame run in between.
    config->SetEnabled(false);
    config->SetEnabled(true);
  };
  enableSettings(truck, 9.5f, 5.0f);
  EXPECT_FLOAT_EQ(chase->height, 5.0f);
  enableSettings(engine.CreateObject("AITruck"), 12.5f, 4.4f);
  EXPECT_FLOAT_EQ(chase->distance, 9.5f);
  EXPECT_FLOAT_EQ(chase->height, 5.0f);
}

}  // namespace
}  // namespace taiga
