/*
 * Checks that physics components take their settings from scene JSON. The test writes the scene
 * text to a folder under the build directory, points a headless engine at that folder and loads
 * the scene by name. It then finds the objects and compares their fields with the values in the
 * text, and finally runs one frame to see that the loaded body is live in the simulation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"

namespace taiga {
namespace {

// Every physics component can be set up from a scene file by field name.
constexpr const char* kScene = R"({
  "objects": [
    {"id": "ground", "name": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "size": [30, 1, 30],
                     "sharedMaterial": {"name": "ContentAsphalt", "staticFriction": 0.9}}]},
    {"id": "truck", "name": "Truck", "position": [0, 2, 0],
     "components": [{"type": "RigidBody", "mass": 1200, "angularDrag": 0.1, "interpolation": "Interpolate"},
                    {"type": "BoxCollider", "center": [0, 0.2, 0], "size": [2, 1, 4]},
                    {"type": "ConfigurableJoint", "xMotion": "Locked",
                     "angularYMotion": "Limited", "angularYLimit": {"limit": 30}, "yDrive": {"positionSpring": 50}}],
     "children": [
       {"name": "WheelFL", "position": [-0.8, -0.3, 1.5],
        "components": [{"type": "WheelCollider", "radius": 0.45, "suspensionSpring": {"spring": 40000, "damper": 2000, "targetPosition": 0.4},
                        "forwardFriction": {"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8, "asymptoteValue": 0.75, "stiffness": 1}}]}
     ]},
    {"name": "Terrain", "components": [{"type": "TerrainCollider", "size": [10, 2, 10], "resolution": 2,
                                         "heights": [0, 0, 0, 1], "mapWidth": 1, "mapHeight": 1, "layers": 2, "weights": [0.25, 0.75]}]}
  ]
})";

TEST(PhysicsContent, SceneFileSetsEveryComponentsFields) {
  const std::filesystem::path dir = std::filesystem::path(TAIGA_BINARY_DIR) / "physics-content-test";
  std::filesystem::create_directories(dir / "scenes");
  // The stream is a temporary that closes at the end of this statement, so the whole text is on
  // disk before the engine loads it. An older file from a previous run is overwritten.
  std::ofstream(dir / "scenes" / "physics.json") << kScene;
  EngineConfig config;
  config.headless = true;
  config.contentDir = dir.string();
  Engine engine(config);
  // The name is given without folder or extension; it matches scenes/physics.json under the
  // content directory set above.
  ASSERT_TRUE(engine.LoadSceneNow("physics"));

  auto* ground = engine.Find("Ground")->GetComponent<BoxCollider>();
  // The material is defined inline in the scene, and the collider still gets its own instance of
  // it, while sharedMaterial keeps the friction that was read.
  EXPECT_EQ(ground->material().name, "ContentAsphalt (Instance)");
  EXPECT_FLOAT_EQ(ground->sharedMaterial->staticFriction, 0.9f);
  auto* body = engine.Find("Truck")->GetComponent<RigidBody>();
  EXPECT_FLOAT_EQ(body->mass, 1200);
  // Enum fields are written in the scene as the names of their values.
  EXPECT_EQ(body->interpolation, RigidbodyInterpolation::Interpolate);
  auto* joint = engine.Find("Truck")->GetComponent<ConfigurableJoint>();
  EXPECT_EQ(joint->connectedBody.get(), nullptr);  // none: the joint holds to the world
  EXPECT_EQ(joint->xMotion, ConfigurableJointMotion::Locked);
  EXPECT_EQ(joint->angularYMotion, ConfigurableJointMotion::Limited);
  EXPECT_FLOAT_EQ(joint->angularYLimit.limit, 30);
  EXPECT_FLOAT_EQ(joint->yDrive.positionSpring, 50);
  auto* wheel = engine.Find("Truck/WheelFL")->GetComponent<WheelCollider>();
  EXPECT_FLOAT_EQ(wheel->suspensionSpring.spring, 40000);
  EXPECT_FLOAT_EQ(wheel->suspensionSpring.targetPosition, 0.4f);
  EXPECT_FLOAT_EQ(wheel->forwardFriction.asymptoteValue, 0.75f);
  // The wheel's object has no RigidBody, so the wheel must find the one on its parent, the truck.
  EXPECT_EQ(wheel->attachedRigidbody(), body);
  auto* terrain = engine.Find("Terrain")->GetComponent<TerrainCollider>();
  // Heights are fractions of the terrain's height: the last of the four samples is 1 at the far
  // corner (10, 10), and 1 * 2 gives 2 m.
  EXPECT_FLOAT_EQ(terrain->data().SampleHeight(10, 10), 2.0f);
  // A 1 x 1 map has a single cell, so its two weights hold across the whole terrain, its middle
  // included.
  EXPECT_EQ(terrain->data().TextureMix(5, 5), (std::vector<float>{0.25f, 0.75f}));
  engine.RunFrame(0.02f);
  // Checked after a frame, by which time the body must have a valid handle in the physics world.
  EXPECT_TRUE(body->handle());
}

}  // namespace
}  // namespace taiga
