/*
 * Drives the truck selection screen through its public calls and checks what it hands over to the
 * chosen truck and the cameras. The fixture's first frame lets the switcher gather the trucks,
 * after which the tests step through them, select one and go back. Button texts are read from the
 * overlay, which stands for what the player would see.
 */
#include <gtest/gtest.h>

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCameraOrbit.h"
#include "cameras/VdxCarCamera.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/Overlay.h"
#include "vehicle/VdxCarChange.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

/// Three bare trucks in a row and the camera object with the manager, chase, orbit and switcher.
class VehicleSwitcherTest : public ::testing::Test {
 protected:
  VehicleSwitcherTest() : engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR}) {
    Log::SetQuiet(true);
    for (int i = 0; i < 3; ++i) {
      SceneObject* o = engine.CreateObject("Truck" + std::to_string(i));
      o->transform().SetPosition({float(i) * 8, 0, 0});
      cars.push_back(o->AddComponent<VdxCarControllerV2>());
      // The controllers' own hooks stay off, so changes to canControl and engineRunning come from
      // the switcher.
      cars.back()->SetEnabled(false);
    }
    SceneObject* cam = engine.CreateObject("Main Camera");
    cam->AddComponent<Camera>();
    chase = cam->AddComponent<VdxCarCamera>();
    manager = cam->AddComponent<VdxCamManager>();
    cam->AddComponent<VdxCameraOrbit>();
    switcher = cam->AddComponent<VdxCarChange>();
    engine.RunFrame(1 / 60.f);
  }
  std::vector<std::string> Buttons() {
    // A frame has to run first, so that the overlay holds the buttons of the current state and not
    // those from before the last call.
    engine.RunFrame(1 / 60.f);
    std::vector<std::string> out;
    for (const OverlayItem& item : Overlay::items())
      if (item.kind == "button") out.push_back(item.text);
    return out;
  }
  Engine engine;
  std::vector<VdxCarControllerV2*> cars;
  VdxCarCamera* chase = nullptr;
  VdxCamManager* manager = nullptr;
  VdxCarChange* switcher = nullptr;
};

TEST_F(VehicleSwitcherTest, NextAndPreviousWrapBothWays) {
  // Nothing hands the trucks to the switcher, so this also checks that it found all three itself.
  ASSERT_EQ(switcher->objects().size(), 3u);
  switcher->Previous();
  EXPECT_EQ(switcher->activeObjectIdx(), 2) << "previous on the first shows the last";
  switcher->Next();
  EXPECT_EQ(switcher->activeObjectIdx(), 0) << "next on the last shows the first";
}

TEST_F(VehicleSwitcherTest, SelectionScreenOffersThreeButtonsAndFliesToTheShownTruck) {
  const std::vector<std::string> selection{"Next", "Previous", "Select"};
  EXPECT_EQ(Buttons(), selection);
  switcher->Next();
  for (int i = 0; i < 120; ++i) engine.RunFrame(1 / 60.f);
  // The switcher sits on the camera object, so its distance to the truck is the camera's: about 10
  // m once two seconds of flight have passed.
  const Vector3 toTruck = cars[1]->transform().position() - switcher->transform().position();
  EXPECT_NEAR(toTruck.magnitude(), 10, 0.2f);
}

TEST_F(VehicleSwitcherTest, SelectHandsOverOnlyTheChosenTruckAndShowsOnlySelectScreen) {
  switcher->Next();
  switcher->Select();  // the scene has no dashboard switch buttons
  EXPECT_EQ(Buttons(), std::vector<std::string>{"Select Screen"});
  EXPECT_TRUE(cars[1]->canControl);
  EXPECT_EQ(chase->playerCar.get(), &cars[1]->transform());
  EXPECT_TRUE(manager->enabled());
  // The trucks passed over must be left without control and with their engines off.
  for (int i : {0, 2}) {
    EXPECT_FALSE(cars[size_t(i)]->canControl) << i;
    EXPECT_FALSE(cars[size_t(i)]->engineRunning) << i;
  }
  // Going back undoes the handover: the truck is shut down and both camera components are switched
  // off again.
  switcher->SelectScreen();
  EXPECT_FALSE(cars[1]->canControl);
  EXPECT_FALSE(cars[1]->engineRunning);
  EXPECT_FALSE(chase->enabled());
  EXPECT_FALSE(manager->enabled());
  EXPECT_EQ(Buttons().size(), 3u);
}

}  // namespace
}  // namespace taiga
