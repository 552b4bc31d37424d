/*
 * Checks a trigger zone that fades the sun, the sky tint and the fog between bright and dark
 * values. A body made by Body starts outside the zone, MoveTo puts it in or out, and Frames then
 * runs the engine, at 60 frames to the second, so that the zone notices and fades. The results are
 * read from the scene's RenderSettings and the sun, which the zone writes to, and from the zone's
 * own fadeState.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/components/Light.h"
#include "platform/render/components/RenderSettings.h"
#include "support/EngineFixture.h"
#include "world/AtmoXfade.h"

namespace taiga {
namespace {

/// The scene's mood with fog, a sun, a 10 m atmosphere zone at the origin and a floating body outside it.
class AtmosphereZoneTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mood = engine().CreateObject("Mood")->AddComponent<RenderSettings>();
    mood->fog = true;
    sun = engine().CreateObject("Sun")->AddComponent<Light>();
    sun->lightType = LightType::Directional;
    // The tests expect this value again as the bright end of the fade.
    sun->intensity = 0.85f;
    SceneObject* zoneObject = engine().CreateObject("Gorge");
    auto* volume = zoneObject->AddComponent<BoxCollider>();
    volume->size = {10, 10, 10};
    volume->isTrigger = true;
    zone = zoneObject->AddComponent<AtmoXfade>();
    zone->dirLight = sun;
  }
  // Gravity is off because the scene has no ground to hold the body up. At x 30 it is well clear
  // of the zone, which reaches 5 m from the origin. Tag and material are separate arguments so
  // that a test can set one without the other.
  BoxCollider* Body(const std::string& tag, const std::string& material) {
    SceneObject* o = engine().CreateObject("Truck");
    o->tag = tag;
    o->transform().SetPosition({30, 0, 0});
    o->AddComponent<RigidBody>()->useGravity = false;
    auto* box = o->AddComponent<BoxCollider>();
    box->sharedMaterial = PhysicMaterial::Named(material);
    return box;
  }
  // Only the position changes here; the zone reacts in the frames that follow, so callers run some
  // before checking.
  void MoveTo(Collider& c, Vector3 p) {
    c.transform().SetPosition(p);
  }
  Color Tint() { return mood->SkyMaterial(zone->skyMat)->GetColor("_Tint"); }
  RenderSettings* mood = nullptr;
  Light* sun = nullptr;
  AtmoXfade* zone = nullptr;
};

TEST_F(AtmosphereZoneTest, StartSetsTheBrightValuesAtOnce) {
  Frames(1);
  EXPECT_TRUE(mood->fog);
  EXPECT_FLOAT_EQ(mood->fogColor.r, 0.5f);
  EXPECT_FLOAT_EQ(Tint().r, 0.5f);
  EXPECT_FLOAT_EQ(sun->color.r, 0.5f);
  EXPECT_FLOAT_EQ(zone->curIntensity, 0.85f);
}

TEST_F(AtmosphereZoneTest, EnteredAndNeverLeftReachesTheDarkValuesAfterEightySeconds) {
  BoxCollider* truck = Body("Player", "Player");
  Frames(2);
  MoveTo(*truck, {0, 0, 0});
  Frames(2);
  EXPECT_EQ(zone->fadeState, FadeState::FadeDark);
  // One second more than the fade takes, to cover the frames spent on noticing the entry.
  Frames(81 * 60);
  EXPECT_NEAR(sun->intensity, 0.2f, 1e-5f);
  EXPECT_NEAR(Tint().r, 0, 1e-5f);
  EXPECT_NEAR(sun->color.g, 0, 1e-5f);
  EXPECT_NEAR(mood->fogColor.b, 0, 1e-5f);
  EXPECT_NEAR(mood->fogDensity, 0.02f, 1e-6f);
}

TEST_F(AtmosphereZoneTest, LeavingFadesBackFromWhereTheDarkFadeStopped) {
  BoxCollider* truck = Body("Player", "Player");
  Frames(2);
  MoveTo(*truck, {0, 0, 0});
  Frames(10 * 60);
  // Taken ten seconds into the dark fade, so it lies between the two ends. If leaving restarted
  // the fade from the dark end, the intensity would fall below it and fail the check further down.
  const float partWay = sun->intensity;
  EXPECT_LT(partWay, 0.85f);
  MoveTo(*truck, {30, 0, 0});
  Frames(2);
  EXPECT_EQ(zone->fadeState, FadeState::FadeBright);
  EXPECT_GE(sun->intensity, partWay - 1e-4f) << "continues from the part-way value";
  Frames(81 * 60);
  EXPECT_NEAR(sun->intensity, 0.85f, 1e-5f);
  EXPECT_NEAR(mood->fogDensity, 0.004f, 1e-6f);
  EXPECT_NEAR(Tint().r, 0.5f, 1e-5f);
}

TEST_F(AtmosphereZoneTest, ThePlayerMaterialDecidesNotTheTag) {
  struct Row {
    const char* tag;
    const char* material;
    bool fades;
  } rows[] = {{"Player", "Rubber", false}, {"Untagged", "Player", true}};
  for (const Row& r : rows) {
    BoxCollider* body = Body(r.tag, r.material);
    Frames(2);
    // Each row starts from the bright state, so a dark state afterwards can only come from this
    // row's body.
    zone->fadeState = FadeState::FadeBright;
    MoveTo(*body, {0, 0, 0});
    Frames(3);
    EXPECT_EQ(zone->fadeState == FadeState::FadeDark, r.fades) << r.tag << " / " << r.material;
    // The body is removed before the next row, so that it does not stand in the zone during that
    // row's check.
    engine().Destroy(&body->object());
    Frames(2);
  }
}

TEST_F(AtmosphereZoneTest, WithoutRenderFogTheFogIsSwitchedOffAndLeftAlone) {
  // Set before the first frame, so the zone already has it when it starts.
  zone->useRenderFog = false;
  // Neither the bright density of 0.004 nor the dark one of 0.02, so a write of either end would
  // show.
  mood->fogDensity = 0.01f;
  BoxCollider* truck = Body("Player", "Player");
  Frames(2);
  EXPECT_FALSE(mood->fog);
  MoveTo(*truck, {0, 0, 0});
  Frames(20 * 60);
  EXPECT_LT(sun->intensity, 0.85f) << "the sun still fades";
  EXPECT_FLOAT_EQ(mood->fogDensity, 0.01f);
  EXPECT_FALSE(mood->fog);
}

}  // namespace
}  // namespace taiga
