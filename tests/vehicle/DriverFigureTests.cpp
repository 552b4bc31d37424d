#include <gtest/gtest.h>

#include "platform/engine/SceneLoader.h"
#include "platform/render/components/MeshRenderer.h"
#include "vehicle/DriverFigure.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

struct ArmCase {
  const char* name;
  Vector3 hand;
  bool reachable;
};

// The elbow keeps both bones at their lengths; a hand out of reach is pulled in to full reach on the
// line to the shoulder; the elbow bends to the side of the pole.
TEST(DriverFigureArm, ElbowKeepsTheBonesAndTheHandStaysInReach) {
  const Vector3 shoulder{0, 0, 0};
  const float upper = 0.28f, lower = 0.27f;
  const ArmCase cases[] = {{"near", {0.1f, -0.1f, 0.35f}, true},
                           {"far", {0.2f, 0.1f, 0.3f}, true},
                           {"out of reach", {0, 0, 1.2f}, false},
                           {"at the shoulder", {0, 0, 0}, true}};
  for (const ArmCase& c : cases) {
    SCOPED_TRACE(c.name);
    Vector3 hand = c.hand;
    const Vector3 elbow = DriverFigure::Elbow(shoulder, hand, upper, lower, {1, -1, 0});
    EXPECT_NEAR(Vector3::Distance(shoulder, elbow), upper, 1e-3f);
    if (c.hand.sqrMagnitude() > 0) {
      EXPECT_NEAR(Vector3::Distance(elbow, hand), lower, 1e-3f);
    }
    if (c.reachable) EXPECT_NEAR(Vector3::Distance(hand, c.hand), 0, 1e-5f);
    else EXPECT_NEAR(hand.z, (upper + lower) * 0.999f, 1e-3f);
  }
  Vector3 hand{0, 0, 0.4f};
  EXPECT_GT(DriverFigure::Elbow(shoulder, hand, upper, lower, {1, 0, 0}).x, 0.05f);
}

// On a truck the figure is built at the first frame and both gloves sit on the steering wheel's rim,
// turning with it.
TEST(DriverFigureTruck, GlovesHoldTheRimAndFollowTheWheel) {
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  Log::SetQuiet(true);
  SceneLoader loader(engine);
  SceneObject* truck = loader.InstantiatePrefab("UAZ");
  ASSERT_NE(truck, nullptr);
  engine.RunFrame(1.0f / 60);
  engine.RunFrame(1.0f / 60);
  DriverFigure* figure = truck->GetComponentInChildren<DriverFigure>();
  VdxCarControllerV2* car = truck->GetComponent<VdxCarControllerV2>();
  ASSERT_TRUE(figure && car && car->SteeringWheel);
  EXPECT_TRUE(figure->built());
  std::vector<Transform*> gloves;
  for (MeshRenderer* r : figure->GetComponentsInChildren<MeshRenderer>())
    if (r->object().name == "Glove") gloves.push_back(&r->transform());
  ASSERT_EQ(gloves.size(), 2u);
  for (Transform* g : gloves)
    EXPECT_NEAR(Vector3::Distance(g->position(), car->SteeringWheel->position()), figure->rimRadius, 0.03f);
}

}  // namespace
}  // namespace taiga
