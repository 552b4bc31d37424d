#include <gtest/gtest.h>

#include "platform/engine/SceneLoader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "progression/level/GameManager.h"
#include "support/EngineFixture.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VdxTruckTrailer.h"

namespace taiga {
namespace {

/// A level controller whose player truck has its own hooks switched off, a floor with its top at y = 0,
/// and a kinematic trailer with one wheel (radius 0.5 m, 0.3 m of travel) and its model.
class TrailerTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneObject* floor = engine().CreateObject("Terrain");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {100, 1, 100};

    SceneObject* truckObject = engine().CreateObject("Truck");
    truck = truckObject->AddComponent<VdxCarControllerV2>();
    truck->SetEnabled(false);
    GameManager::instance.Reset();
    engine().CreateObject("GameManager")->AddComponent<GameManager>()->playerTransform = &truckObject->transform();

    SceneObject* t = engine().CreateObject("Trailer");
    t->transform().SetPosition({0, 0.6f, 0});
    body = t->AddComponent<RigidBody>();
    body->isKinematic = true;
    SceneObject* wheelObject = engine().CreateObject("Wheel", &t->transform());
    wheelObject->transform().SetLocalPosition({1, 0, 1});
    wheel = wheelObject->AddComponent<WheelCollider>();
    model = &engine().CreateObject("WheelModel", &t->transform())->transform();
    trailer = t->AddComponent<VdxTruckTrailer>();
    trailer->wheelColliders = {wheel};
    trailer->wheelTransforms = {model};
  }
  void TearDown() override {
    GameManager::instance.Reset();
    EngineFixture::TearDown();
  }
  /// Static solid or trigger box of 0.5 x 0.1 x 0.5 m under the wheel, top at `top`.
  BoxCollider* BoxUnderWheel(float top, Transform* parent, bool trigger) {
    SceneObject* o = engine().CreateObject("Below", parent);
    o->transform().SetPosition({1, top - 0.05f, 1});
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {0.5f, 0.1f, 0.5f};
    box->isTrigger = trigger;
    return box;
  }

  VdxCarControllerV2* truck = nullptr;
  RigidBody* body = nullptr;
  WheelCollider* wheel = nullptr;
  Transform* model = nullptr;
  VdxTruckTrailer* trailer = nullptr;
};

TEST_F(TrailerTest, FindsThePlayersTruckThroughTheLevelController) {
  Frames(1);
  EXPECT_EQ(trailer->carController.get(), truck);
  EXPECT_EQ(trailer->rotationValues, std::vector<float>{0});
  EXPECT_EQ(body->interpolation, RigidbodyInterpolation::Interpolate);
}

TEST_F(TrailerTest, WheelModelSitsOnTheGroundOrHangsAtFullTravel) {
  struct Case {
    float trailerHeight;
    float modelHeight;  // ground + radius, or centre - travel
  } cases[] = {{0.6f, 0.5f}, {0.75f, 0.5f}, {5, 4.7f}};
  for (const Case& c : cases) {
    trailer->transform().SetPosition({0, c.trailerHeight, 0});
    Frames(3);
    EXPECT_NEAR(model->position().y, c.modelHeight, 1e-4f) << c.trailerHeight;
    EXPECT_NEAR(model->position().x, 1, 1e-4f);
  }
}

TEST_F(TrailerTest, TriggersAndTheTrailersOwnCollidersAreNotGround) {
  BoxUnderWheel(0.3f, nullptr, true);                  // a trigger volume
  BoxUnderWheel(0.2f, &trailer->transform(), false);  // the trailer's own mudguard
  Frames(3);
  EXPECT_NEAR(model->position().y, 0.5f, 1e-4f);
}

TEST_F(TrailerTest, ModelTurnsByTheAccumulatedSpin) {
  Frames(1);
  trailer->rotationValues[0] = 30;
  Frames(1);
  // The kinematic trailer's wheel does not spin, so the value stays and the model shows it about its axle.
  EXPECT_NEAR(trailer->rotationValues[0], 30, 1e-3f);
  EXPECT_LT(Quaternion::Angle(model->rotation(), Quaternion::Euler(30, 0, 0)), 0.01f);
}

TEST_F(TrailerTest, WheelModelsStayWhileTheTruckSleeps) {
  Frames(3);
  truck->sleepingRigid = true;
  trailer->transform().SetPosition({0, 5, 0});
  Frames(3);
  EXPECT_NEAR(model->position().y, 0.5f + 4.4f, 1e-4f);  // carried by the trailer, not re-aligned
  truck->sleepingRigid = false;
  Frames(1);
  EXPECT_NEAR(model->position().y, 4.7f, 1e-4f);
}

TEST_F(TrailerTest, WheelsGetTheTrucksThrottleAsTokenTorque) {
  const float throttle[] = {0.6f, 0, 1};
  for (float gas : throttle) {
    truck->gasInput = gas;
    Frames(3);
    EXPECT_FLOAT_EQ(wheel->motorTorque, gas);
  }
  GameManager::instance.Reset();
  trailer->carController = nullptr;  // no truck at all: the wheels roll free
  Frames(3);
  EXPECT_FLOAT_EQ(wheel->motorTorque, 0);
}

TEST_F(TrailerTest, CentreOfMassSitsAtTheMarkerOnAScaledTrailer) {
  trailer->transform().SetLocalScale({2, 1, 1});
  Transform* marker = &engine().CreateObject("COM", &trailer->transform())->transform();
  marker->SetLocalPosition({0.5f, -0.25f, 1});
  trailer->centerOfMass = marker;
  Frames(3);
  EXPECT_EQ(body->worldCenterOfMass(), marker->position());
}


/// The Trailer prefab hitched to the UAZ prefab on a flat floor; the truck's controller is off and the
/// truck is pulled along at a steady 5 m/s instead.
TEST(TrailerPrefab, RollsBehindTheTruckOnItsWheels) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  SceneObject* floor = engine.CreateObject("Terrain");
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->size = {400, 1, 400};
  SceneLoader loader(engine);
  SceneObject* truck = loader.InstantiatePrefab("UAZ");
  ASSERT_NE(truck, nullptr);
  truck->transform().SetPosition({0, 0.15f, 0});
  truck->GetComponent<VdxCarControllerV2>()->SetEnabled(false);
  SceneObject* t = loader.InstantiatePrefab("Trailer");
  ASSERT_NE(t, nullptr) << (loader.errors().empty() ? "" : loader.errors()[0]);
  t->transform().SetPosition({0, 0.15f, -4.65f});  // tow eye (2.6 m ahead) at the truck's hitch
  auto* trailer = t->GetComponent<VdxTruckTrailer>();
  t->GetComponent<ConfigurableJoint>()->connectedBody = truck->GetComponent<RigidBody>();
  auto* truckBody = truck->GetComponent<RigidBody>();
  const Vector3 start = t->transform().position();
  for (int frame = 0; frame < 240; ++frame) {
    if (frame > 60) truckBody->SetVelocity(truck->transform().forward() * 5);
    engine.RunFrame(1 / 60.f);
  }
  const float travelled = t->transform().position().z - start.z;
  EXPECT_GT(travelled, 7);  // about 3 s at 5 m/s
  EXPECT_GT(t->transform().up().y, 0.95f);
  const Vector3 eye = t->transform().TransformPoint({0, 0.6f, 2.6f});
  EXPECT_LT(Vector3::Distance(eye, truck->transform().TransformPoint({0, 0.6f, -2.05f})), 0.15f);
  for (const Ref<Transform>& model : trailer->wheelTransforms) EXPECT_NEAR(model->position().y, 0.35f, 0.05f);
  for (float spin : trailer->rotationValues) EXPECT_GT(spin, 360);  // rolled forwards: > 1 turn
}

}  // namespace
}  // namespace taiga
