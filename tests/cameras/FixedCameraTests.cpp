/*
 * Tests the trackside cameras, the orbit camera and the blob shadow by moving objects in a
 * headless scene and running frames. With tracking allowed, the fixed-camera set parents the main
 * camera to a post within range of the player and switches the chase camera off; out of all ranges
 * it hands the view back to the chase camera and withdraws the permission. The manager's modes
 * grant or withdraw that same permission, so several tests read both objects. The fixture first
 * runs long enough for the set to gather its posts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCameraOrbit.h"
#include "cameras/VdxCarCamera.h"
#include "cameras/VdxChildFixedCam.h"
#include "cameras/VdxMainFixedCam.h"
#include "cameras/VdxShadowRotConst.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace taiga {
namespace {

// The view narrows in a straight line and reaches its minimum at half the 50 m range. At 10 m that
// is 60 - 40 * 10 / 25 = 44 degrees; from 25 m on it stays at 20.
TEST(FixedCamera, FieldOfViewNarrowsFromSixtyToTwentyHalfWayToTheRangeEdge) {
  struct Row {
    float toPlayer, fov;
  } rows[] = {{0, 60}, {10, 44}, {25, 20}, {40, 20}};
  for (const Row& r : rows) EXPECT_FLOAT_EQ(VdxMainFixedCam::WantedFieldOfView(r.toPlayer, 50, 20, 60), r.fov) << r.toPlayer;
}

/// A truck, the main camera with chase camera and manager, and a fixed-camera set with two children at
/// z = 0 and z = 200 (range 50 m each).
class FixedCameraTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    truck = engine().CreateObject("Truck");
    main = engine().CreateObject("Main Camera");
    camera = main->AddComponent<Camera>();
    chase = main->AddComponent<VdxCarCamera>();
    chase->playerCar = &truck->transform();
    manager = main->AddComponent<VdxCamManager>();
    manager->useFixedCamera = true;
    SceneObject* set = engine().CreateObject("Trackside");
    fixed = set->AddComponent<VdxMainFixedCam>();
    fixed->player = &truck->transform();
    fixed->mainCamera = camera;
    // The ranges leave a gap between the posts: at z = 100 the truck is about 102 m from both,
    // while at z = 10 it is about 23 m from the first.
    for (float z : {0.0f, 200.0f}) {
      SceneObject* child = engine().CreateObject("Post", &set->transform());
      child->transform().SetPosition({20, 5, z});
      child->AddComponent<VdxChildFixedCam>();
    }
    // One frame more than a second at 60 frames per second, so the gathering has surely happened.
    Frames(61);  // the children are gathered after a second
  }
  // The frame after the move lets the cameras react to the new position before a test looks at
  // them.
  void Place(float z) {
    truck->transform().SetPosition({0, 0, z});
    Frames(1);
  }
  SceneObject *truck = nullptr, *main = nullptr;
  Camera* camera = nullptr;
  VdxCarCamera* chase = nullptr;
  VdxCamManager* manager = nullptr;
  VdxMainFixedCam* fixed = nullptr;
};

TEST_F(FixedCameraTest, TracksFromTheChildInRangeAndLooksAtThePlayer) {
  ASSERT_EQ(fixed->childCams.size(), 2u);
  EXPECT_FALSE(fixed->childCams[0]->enabled()) << "children start disabled";
  // Tracking needs this permission as well as a post in range; setting it directly leaves the
  // manager's modes out of the test.
  fixed->canTrackNow = true;
  Place(10);
  EXPECT_EQ(main->transform().parent(), fixed->camPositions[0].get());
  EXPECT_FALSE(chase->enabled()) << "the chase camera rests while a trackside camera carries the view";
  // One more frame lets the camera aim from the post it has just been moved to. A dot product of
  // 0.999 allows an error of about 2.6 degrees.
  Frames(1);
  Vector3 toTruck = (truck->transform().position() - main->transform().position()).normalized();
  EXPECT_GT(Vector3::Dot(main->transform().forward(), toTruck), 0.999f);
  Place(190);
  EXPECT_EQ(main->transform().parent(), fixed->camPositions[1].get()) << "handed to the next post";
}

TEST_F(FixedCameraTest, LeavingEveryRangeReturnsToTheChaseViewAndStopsTracking) {
  fixed->canTrackNow = true;
  Place(10);
  ASSERT_EQ(main->transform().parent(), fixed->camPositions[0].get());
  Place(100);
  EXPECT_EQ(main->transform().parent(), nullptr);
  EXPECT_FALSE(fixed->canTrackNow);
  EXPECT_EQ(manager->cameraChangeCount, 0);
  EXPECT_TRUE(chase->enabled());
  // This is about 21 m from the second post, well in range, so only the withdrawn permission keeps
  // the camera free.
  Place(195);
  EXPECT_EQ(main->transform().parent(), nullptr) << "no tracking until it is allowed again";
}

TEST_F(FixedCameraTest, ChaseModeStopsTrackingAndTheFourthViewStartsIt) {
  manager->currentFourthCamTransform = &fixed->transform();
  // Only modes 0 and 4 are on, so a step from 3 lands on 4 and the next one wraps round to 0.
  manager->enabledCams = {true, false, false, false, true, false, false, false, false, false};
  manager->cameraChangeCount = 3;
  manager->ChangeCamera();
  EXPECT_EQ(manager->cameraChangeCount, 4);
  EXPECT_TRUE(fixed->canTrackNow);
  manager->ChangeCamera();
  EXPECT_EQ(manager->cameraChangeCount, 0);
  EXPECT_FALSE(fixed->canTrackNow);
}

class OrbitCameraTest : public test::EngineFixture {};

TEST_F(OrbitCameraTest, PitchStaysBetweenItsLimitsWhateverThePointerDoes) {
  SceneObject* truck = engine().CreateObject("Truck");
  SceneObject* cam = engine().CreateObject("Orbit");
  auto* orbit = cam->AddComponent<VdxCameraOrbit>();
  orbit->target = &truck->transform();
  auto& input = engine().System<InputSystem>();
  // Holding the axis for 120 frames pushes the pitch all the way to a limit. A positive axis
  // lowers it to -20 and a negative one raises it to 80, so both ends are tested.
  for (float axis : {1.0f, -1.0f}) {
    input.SetAxisOverride("Mouse Y", axis);
    Frames(120);
    EXPECT_GE(orbit->y, -20) << axis;
    EXPECT_LE(orbit->y, 80) << axis;
    EXPECT_FLOAT_EQ(orbit->y, axis > 0 ? -20.0f : 80.0f) << axis;
    // The orbit distance must hold at the limits too, where clamping the pitch could otherwise
    // move the camera nearer or farther.
    EXPECT_NEAR(Vector3::Distance(cam->transform().position(), truck->transform().position()), orbit->distance, 1e-3f);
  }
}

TEST_F(OrbitCameraTest, BlobShadowPointsDownAndTurnsWithTheVehicleHeadingOnly) {
  SceneObject* truck = engine().CreateObject("Truck");
  SceneObject* shadow = engine().CreateObject("Blob Shadow", &truck->transform());
  shadow->AddComponent<VdxShadowRotConst>();
  // Pitch and roll are set along with the heading so that any tilt passed on to the shadow would
  // show.
  truck->transform().SetRotation(Quaternion::Euler(15, 40, -10));
  Frames(1);
  EXPECT_NEAR(Vector3::Dot(shadow->transform().forward(), Vector3::down()), 1, 1e-4f);
  const float heading = truck->transform().eulerAngles().y * Mathf::kDeg2Rad;
  // The level direction of the heading: 40 degrees gives about (0.64, 0, 0.77). The shadow faces
  // straight down, so its heading can be read from its up axis.
  const Vector3 ahead{std::sin(heading), 0, std::cos(heading)};
  EXPECT_NEAR(Vector3::Dot(shadow->transform().up(), ahead), 1, 1e-4f) << "its top edge faces the heading";
}

}  // namespace
}  // namespace taiga
