#include <gtest/gtest.h>

#include "cameras/VdxCarCamera.h"
#include "core/Tags.h"
#include "platform/physics/BoxCollider.h"

namespace taiga {
namespace {

/// A body gliding at a set velocity (no gravity, no drag) and the chase camera following it.
class ChaseCameraTest : public ::testing::Test {
 protected:
  ChaseCameraTest() : engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR}) {
    Log::SetQuiet(true);
    truck = engine.CreateObject("Truck");
    body = truck->AddComponent<RigidBody>();
    body->useGravity = false;
    SceneObject* main = engine.CreateObject("Main Camera");
    main->transform().SetPosition({0, 1, -6});
    camera = main->AddComponent<Camera>();
    chase = main->AddComponent<VdxCarCamera>();
    chase->playerCar = &truck->transform();
    engine.RunFrame(1 / 60.f);
  }
  void Glide(Vector3 velocity, float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      body->SetVelocity(velocity);
      engine.RunFrame(1 / 60.f);
    }
  }
  float Heading() const { return chase->transform().eulerAngles().y; }

  Engine engine;
  SceneObject* truck = nullptr;
  RigidBody* body = nullptr;
  Camera* camera = nullptr;
  VdxCarCamera* chase = nullptr;
};

TEST_F(ChaseCameraTest, AtRestItSitsOneMetreLowWithTheNarrowestViewAndDoesNotTurn) {
  truck->transform().SetRotation(Quaternion::Euler(0, 90, 0));  // the truck faces +X; the camera stays put
  Glide(Vector3::zero(), 6);
  EXPECT_FLOAT_EQ(camera->fieldOfView, chase->minimumFOV);
  EXPECT_NEAR(chase->transform().position().y, chase->height - 1, 0.01f);
  EXPECT_NEAR(Mathf::DeltaAngle(Heading(), 0), 0, 0.01f) << "heading rate 0 at rest";
}

TEST_F(ChaseCameraTest, AJumpOfTheFollowedTruckPutsItStraightBehindAtItsHeight) {
  // A level placing its truck, or a reset far away: at rest the camera would never swing round.
  truck->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  truck->transform().SetPosition({100, 5, 0});
  Glide(Vector3::zero(), 1 / 60.f);
  EXPECT_NEAR(Mathf::DeltaAngle(Heading(), 90), 0, 0.01f);
  EXPECT_NEAR(chase->transform().position().x, 100 - chase->distance, 0.01f);
  EXPECT_NEAR(chase->transform().position().y, 5 + chase->height - 1, 0.01f);
  truck->transform().SetRotation(Quaternion::identity());  // a short move keeps the damping: no turn at rest
  truck->transform().SetPosition({110, 5, 0});
  Glide(Vector3::zero(), 1 / 60.f);
  EXPECT_NEAR(Mathf::DeltaAngle(Heading(), 90), 0, 0.01f);
}

TEST_F(ChaseCameraTest, FieldOfViewWidensToTheMaximumAtFiftyMetresPerSecond) {
  Glide({0, 0, 25}, 0.1f);
  EXPECT_NEAR(camera->fieldOfView, 60, 0.01f) << "half way: 25 x 3 / 150";
  Glide({0, 0, 50}, 0.1f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, chase->maximumFOV);
}

TEST_F(ChaseCameraTest, ReversingFasterThanThreePointThreeMetresPerSecondSwingsItToTheFront) {
  struct Row {
    float reverseSpeed, expectedHeading;
  } rows[] = {{3, 0}, {4, 180}};
  for (const Row& r : rows) {
    chase->transform().SetPosition({0, 1, truck->transform().position().z - 6});
    chase->transform().SetRotation(Quaternion::identity());
    Glide({0, 0, -r.reverseSpeed}, 8);
    EXPECT_NEAR(Mathf::DeltaAngle(Heading(), r.expectedHeading), 0, 5) << r.reverseSpeed << " m/s backwards";
  }
}

TEST_F(ChaseCameraTest, RollFollowsSideSpeedWithinTenDegrees) {
  Glide({20, 0, 10}, 5);  // sliding right
  EXPECT_LT(chase->tiltAngle, -15);
  float roll = Mathf::DeltaAngle(0, chase->transform().eulerAngles().z);
  EXPECT_NEAR(roll, -10, 0.01f);
}

// Cargo riding on the truck draws the camera back by as much as it sticks out past the truck's own tail,
// and up with it; cargo within the truck's length, and cargo lying loose nearby, leave it where it is.
TEST(ChaseCameraCargo, LogsStickingOutBehindDrawItBackByTheOverhang) {
  struct Row {
    const char* what;
    float logRearZ;  ///< m, where the log's rear end lies in the truck's space
    bool aboard;     ///< a child of the truck, as the load bed makes it
    float back;      ///< m the camera should draw back
  } rows[] = {{"within the bed", -4.5f, true, 0}, {"3 m past the tail", -8, true, 3},
              {"loose, 3 m past the tail", -8, false, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
    Log::SetQuiet(true);
    SceneObject* truck = engine.CreateObject("Truck");
    auto* body = truck->AddComponent<RigidBody>();
    body->isKinematic = true;
    auto* hull = truck->AddComponent<BoxCollider>();
    hull->size = {2.5f, 3, 10};  // its tail 5 m behind its origin
    SceneObject* log = engine.CreateObject("Log");
    log->tag = Tags::kCargo;
    if (r.aboard) log->transform().SetParent(&truck->transform());
    log->AddComponent<RigidBody>()->isKinematic = true;
    log->AddComponent<BoxCollider>()->size = {0.4f, 0.4f, 6};
    log->transform().SetPosition({0, 1, r.logRearZ + 3});
    SceneObject* main = engine.CreateObject("Main Camera");
    main->AddComponent<Camera>();
    auto* chase = main->AddComponent<VdxCarCamera>();
    chase->playerCar = &truck->transform();
    for (int i = 0; i < 6 * 60; ++i) engine.RunFrame(1 / 60.f);
    EXPECT_NEAR(-chase->transform().position().z, chase->distance + r.back, 0.05f);
    EXPECT_NEAR(chase->transform().position().y, chase->height - 1 + r.back * VdxCarCamera::kTowRise, 0.05f);
  }
}

}  // namespace
}  // namespace taiga
