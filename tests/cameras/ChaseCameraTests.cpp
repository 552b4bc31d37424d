#include <gtest/gtest.h>

#include "cameras/VdxCarCamera.h"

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

}  // namespace
}  // namespace taiga
