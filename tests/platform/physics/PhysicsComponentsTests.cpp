/*
 * Tests the physics components by running them inside a small engine instead of calling the
 * physics world directly. Each test builds its own Scene, places objects with Box or by hand, and
 * most then advance time through Run in frames of 0.02 s. Results are read back from transforms,
 * from component getters, from raycasts, or from a ContactLog that records the hooks it received.
 * Objects and components are set up before the first frame, and later changes need more frames
 * unless a test checks an immediate effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/TerrainSurface.h"
#include "platform/physics/WheelCollider.h"

namespace taiga {

/// Logs the physics hooks it receives: "enter:Name", "stay:Name", "leave:Name", "hit:Name".
class ContactLog : public Component {
  TAIGA_COMPONENT(ContactLog)

 public:
  // Kept in the order the hooks arrive, one entry per call, so a contact that lasts several steps
  // adds one "stay" line for each.
  std::vector<std::string> lines;
  Collision lastHit;
  void OnTriggerEnter(Collider& c) override { lines.push_back("enter:" + c.name()); }
  void OnTriggerStay(Collider& c) override { lines.push_back("stay:" + c.name()); }
  void OnTriggerLeave(Collider& c) override { lines.push_back("leave:" + c.name()); }
  void OnCollisionEnter(const Collision& c) override {
    lines.push_back("hit:" + c.object->name);
    // Copied because the argument is only a reference for the length of the call, while the tests
    // inspect it after the run. A later hit overwrites it.
    lastHit = c;
  }
  int Count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
};
TAIGA_REGISTER(ContactLog)

namespace {

struct Scene {
  Engine engine{EngineConfig{true}};

  // Builds an object with a box collider centred on the given position. With the default mass of 0
  // no RigidBody is added, so the box is fixed scenery such as a floor; any positive mass makes it
  // a body that can move.
  SceneObject* Box(const std::string& name, Vector3 position, Vector3 size, float mass = 0) {
    SceneObject* o = engine.CreateObject(name);
    o->transform().SetPosition(position);
    o->AddComponent<BoxCollider>()->size = size;
    if (mass > 0) o->AddComponent<RigidBody>()->mass = mass;
    return o;
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count, so float error in the division can't drop a
    // frame: 0.1 s gives 5 frames and 3 s gives 150.
    for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) engine.RunFrame(0.02f);
  }
};

TEST(PhysicsSystem, BodyFallsOntoTheFloorAndItsTransformFollows) {
  Scene s;
  s.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject* box = s.Box("Crate", {1, 3, 2}, {1, 1, 1}, 5);
  s.Run(3);
  // The floor is 1 m thick and centred at -0.5, which puts its top at y = 0; a 1 m crate resting
  // on it has its centre at 0.5.
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(box->transform().position().x, 1.0f, 0.02f);
  // Logic moving the transform teleports the body.
  box->transform().SetPosition({5, 0.5f, 5});
  s.Run(0.1f);
  EXPECT_NEAR(box->GetComponent<RigidBody>()->position().x, 5.0f, 0.01f);
}

TEST(PhysicsSystem, TriggerHooksReachTheColliderObjectAndTheBodyObjectAndLeaveOnDisable) {
  Scene s;
  SceneObject* zone = s.Box("Zone", {0, 0, 0}, {4, 4, 4});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  auto* zoneLog = zone->AddComponent<ContactLog>();
  // Re-register the zone as a trigger (the flag is read at each step).
  SceneObject* truck = s.engine.CreateObject("Truck");
  truck->transform().SetPosition({0, 10, 0});
  // The body sits on the truck and the only moving collider sits on its child, the cab. A trigger
  // contact must therefore be reported to both objects, and the zone must name the cab, not the
  // truck.
  auto* body = truck->AddComponent<RigidBody>();
  body->useGravity = false;
  auto* truckLog = truck->AddComponent<ContactLog>();
  SceneObject* cab = s.engine.CreateObject("Cab", &truck->transform());
  cab->transform().SetLocalPosition({0, 0, 0});
  auto* cabCollider = cab->AddComponent<BoxCollider>();
  auto* cabLog = cab->AddComponent<ContactLog>();
  // At y = 10 the cab is well clear of the zone, which reaches from -2 to 2, so the single enter
  // counted below comes from the move to the origin.
  s.Run(0.1f);
  truck->transform().SetPosition({0, 0, 0});
  s.Run(0.1f);
  EXPECT_EQ(zoneLog->Count("enter:Cab"), 1);
  EXPECT_EQ(cabLog->Count("enter:Zone"), 1);
  EXPECT_EQ(truckLog->Count("enter:Zone"), 1);
  // The second run has 5 frames; asking for at least 3 stays leaves room for the step that reports
  // the enter.
  EXPECT_GE(truckLog->Count("stay:Zone"), 3);
  // No frame runs between this call and the next two checks, so disabling the collider has to
  // deliver the leave hooks by itself. The run afterwards proves that the leave isn't repeated and
  // that the disabled collider doesn't enter again.
  cabCollider->SetEnabled(false);
  EXPECT_EQ(zoneLog->Count("leave:Cab"), 1);
  EXPECT_EQ(truckLog->Count("leave:Zone"), 1);
  s.Run(0.1f);
  EXPECT_EQ(zoneLog->Count("leave:Cab"), 1);
  EXPECT_EQ(zoneLog->Count("enter:Cab"), 1);
}

TEST(PhysicsSystem, CollisionHookCarriesImpactSpeedAndContacts) {
  Scene s;
  SceneObject* floor = s.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto* floorLog = floor->AddComponent<ContactLog>();
  SceneObject* box = s.Box("Crate", {0, 2, 0}, {1, 1, 1}, 5);
  auto* boxLog = box->AddComponent<ContactLog>();
  s.Run(0.02f);
  // The crate's underside is 1.5 m above the floor, so at 9 m/s it lands in under 0.17 s, well
  // inside the half second that follows.
  box->GetComponent<RigidBody>()->SetVelocity({0, -9, 0});
  s.Run(0.5f);
  // Exactly one hit on each side: resting on the floor after the impact must not count as a new
  // collision.
  ASSERT_EQ(boxLog->Count("hit:Floor"), 1);
  ASSERT_EQ(floorLog->Count("hit:Crate"), 1);
  const Collision& hit = boxLog->lastHit;
  EXPECT_GT(hit.relativeVelocity.magnitude(), 7.0f);
  ASSERT_FALSE(hit.contacts.empty());
  // The contact is told from the receiver's side: the crate's own collider comes first, and the
  // normal points up, out of the floor towards the crate.
  EXPECT_EQ(hit.contacts[0].thisCollider, box->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.contacts[0].otherCollider, floor->GetComponent<BoxCollider>());
  EXPECT_GT(hit.contacts[0].normal.y, 0.9f);
  // The collision names the other side's body, and the floor has none.
  EXPECT_EQ(hit.rigidbody, nullptr);
}

// A collider asks the world for collision events only where a component that gets its hooks (on its own
// object or on its rigid body's) overrides a collision hook.
TEST(PhysicsSystem, OnlyCollidersWithACollisionHookAskForCollisionEvents) {
  // The flag belongs to the component type, so it can be checked before any object exists.
  EXPECT_TRUE(ContactLog::StaticType().collisionHooks);
  EXPECT_FALSE(BoxCollider::StaticType().collisionHooks);
  EXPECT_FALSE(RigidBody::StaticType().collisionHooks);
  Scene s;
  s.Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  s.Box("Plain", {-6, 0.5f, 0}, {1, 1, 1}, 5);
  s.Box("Listening", {-2, 0.5f, 0}, {1, 1, 1}, 5)->AddComponent<ContactLog>();
  SceneObject* truck = s.engine.CreateObject("Truck");
  truck->transform().SetPosition({2, 0.5f, 0});
  truck->AddComponent<RigidBody>()->mass = 5;
  truck->AddComponent<ContactLog>();
  SceneObject* cab = s.engine.CreateObject("Cab", &truck->transform());
  // The cab has no log of its own. Its collider must still ask for events, because the log sits on
  // the truck, which holds the rigid body.
  cab->AddComponent<BoxCollider>()->size = {1, 1, 1};
  s.Run(0.1f);
  PhysicsWorld& world = s.engine.System<PhysicsSystem>().world();
  struct Case {
    float x;
    bool events;
  } cases[] = {{-6, false}, {-2, true}, {2, true}, {6, false}};  // x 6: the floor
  for (const Case& c : cases) {
    // Each ray drops from y = 5 to y = -5 at the given x and reads the setting of the first
    // collider it meets. At x = 6 no box is in the way, so it reaches the floor, which has no
    // listener.
    auto hit = world.Raycast({{c.x, 5, 0}, {0, -1, 0}, 10, ~0u, false, {}});
    ASSERT_TRUE(hit) << c.x;
    EXPECT_EQ(world.GetCollider(hit->collider).contactEvents, c.events) << c.x;
  }
}

TEST(PhysicsSystem, RuntimeMaterialIsAnInstanceOfTheSharedOne) {
  Scene s;
  SceneObject* ground = s.Box("Ground", {0, 0, 0}, {1, 1, 1});
  auto* c = ground->GetComponent<BoxCollider>();
  LoadContext ctx;
  // A JSON string refers to a shared material by name, while the object read further down defines
  // one under its name.
  c->type().FindField("sharedMaterial")->read(c, Json("Terrain"), ctx);
  ASSERT_TRUE(ctx.ok());
  ASSERT_TRUE(c->sharedMaterial);
  EXPECT_EQ(c->sharedMaterial->name, "Terrain");
  // Asking for material() gives the collider its own copy, marked by the suffix, so the friction
  // change below must not show in the shared "Terrain".
  EXPECT_EQ(c->material().name, "Terrain (Instance)");
  EXPECT_EQ(PhysicMaterial::Named("Terrain"), c->sharedMaterial);
  c->material().staticFriction = 0.1f;  // the instance is this collider's own
  EXPECT_NE(PhysicMaterial::Named("Terrain")->staticFriction, 0.1f);
  Json defined = {{"name", "Ice"}, {"dynamicFriction", 0.05}, {"staticFriction", 0.1}};
  c->type().FindField("sharedMaterial")->read(c, defined, ctx);
  EXPECT_FLOAT_EQ(PhysicMaterial::Named("Ice")->dynamicFriction, 0.05f);
}

TEST(PhysicsSystem, RaycastReportsColliderBodyAndTransform) {
  Scene s;
  s.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject* crate = s.Box("Crate", {0, 5, 0}, {1, 1, 1}, 5);
  // Kinematic, so gravity doesn't pull the crate down and its top stays at 5.5; from y = 10 the
  // ray then travels 4.5 m.
  crate->GetComponent<RigidBody>()->isKinematic = true;
  s.Run(0.02f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit, 100));
  EXPECT_EQ(hit.collider, crate->GetComponent<BoxCollider>());
  EXPECT_EQ(hit.rigidbody, crate->GetComponent<RigidBody>());
  EXPECT_EQ(hit.transform, &crate->transform());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  std::vector<RaycastHit> all = Physics::RaycastAll({0, 10, 0}, Vector3::down(), 100);
  // Hits come nearest first, which makes the floor the second entry.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].collider->name(), "Floor");
  // These objects are on layer 0, so a mask with every layer but 0 finds nothing.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), 100, ~Layers::Mask(0)));
}

TEST(PhysicsSystem, RayFilterPicksByKindAndLooksThroughOneBody) {
  // Down through a kinematic crate with a trigger around it, onto a static floor.
  Scene s;
  s.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject* crate = s.Box("Crate", {0, 5, 0}, {1, 1, 1}, 5);
  crate->GetComponent<RigidBody>()->isKinematic = true;
  SceneObject* zone = s.engine.CreateObject("Zone", &crate->transform());
  auto* volume = zone->AddComponent<BoxCollider>();
  volume->size = {3, 3, 3};
  volume->isTrigger = true;
  s.Run(0.02f);
  const RigidBody* body = crate->GetComponent<RigidBody>();
  struct Case {
    RayFilter filter;
    std::vector<std::string> hits;
  };
  // From above, the surfaces lie at 6.5 for the zone, 5.5 for the crate and 0 for the floor, which
  // fixes the order of the names. Ignoring the body removes the zone as well as the crate, since
  // the zone is a child of the crate and belongs to the same body.
  const Case cases[] = {
      {{}, {"Zone", "Crate", "Floor"}},
      {{.queryTriggers = false}, {"Crate", "Floor"}},
      {{.targets = RayTargets::NoStaticSolids}, {"Zone", "Crate"}},
      {{.targets = RayTargets::StaticSolidsOnly}, {"Floor"}},
      {{.ignore = body}, {"Floor"}},
      {{.layerMask = ~Layers::Mask(0)}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll({0, 10, 0}, Vector3::down(), 100, c.filter)) names.push_back(h.collider->name());
    EXPECT_EQ(names, c.hits);
    RaycastHit first;
    // The single-hit query must agree with the list: it succeeds exactly when the list isn't
    // empty, and returns its front entry.
    EXPECT_EQ(Physics::Raycast({0, 10, 0}, Vector3::down(), first, 100, c.filter), !c.hits.empty());
    if (!c.hits.empty()) {
      EXPECT_EQ(first.collider->name(), c.hits.front());
    }
  }
}

TEST(PhysicsSystem, KinematicPartMovesThroughItsTransformAndPushesBoxes) {
  Scene s;
  s.Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  SceneObject* boom = s.Box("Boom", {-3, 0.5f, 0}, {1, 1, 3}, 100);
  boom->GetComponent<RigidBody>()->isKinematic = true;
  SceneObject* crate = s.Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 5);
  for (int i = 0; i < 100; ++i) {
    // 0.04 m per frame is 2 m/s, and 100 frames carry the boom 4 m, from x = -3 to 1.
    boom->transform().Translate({0.04f, 0, 0});
    s.engine.RunFrame(0.02f);
  }
  EXPECT_NEAR(boom->transform().position().x, 1.0f, 1e-3f);
  // The boom ends with its leading face at 1.5, so a 1 m crate pushed ahead of it has its centre
  // near 2; the limit of 1.4 leaves some slack.
  EXPECT_GT(crate->transform().position().x, 1.4f);
}

TEST(PhysicsSystem, WheelCollidersOnChildObjectsCarryTheBody) {
  Scene s;
  s.Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  SceneObject* car = s.Box("Car", {0, 0.7f, 0}, {2, 0.5f, 4}, 1000);
  std::vector<WheelCollider*> wheels;
  for (Vector3 at : {Vector3{-0.8f, 0, 1.5f}, Vector3{0.8f, 0, 1.5f}, Vector3{-0.8f, 0, -1.5f}, Vector3{0.8f, 0, -1.5f}}) {
    SceneObject* w = s.engine.CreateObject("Wheel", &car->transform());
    w->transform().SetLocalPosition(at);
    auto* wc = w->AddComponent<WheelCollider>();
    wc->radius = 0.4f;
    wc->suspensionSpring = {35000, 3500, 0.5f};
    // The brakes hold the car while it settles on its springs, and are released before the motor
    // torque is applied.
    wc->brakeTorque = 500;
    wheels.push_back(wc);
  }
  wheels[0]->ConfigureVehicleSubsteps(30, 20, 20);
  s.Run(4);
  WheelHit hit;
  ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
  EXPECT_EQ(hit.collider->name(), "Floor");
  // At rest the four wheels share the weight evenly: 1000 * 9.81 / 4 is about 2452 N each, with 5%
  // allowed.
  EXPECT_NEAR(hit.force, 1000 * 9.81f / 4, 0.05f * 1000 * 9.81f / 4);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_TRUE(wheels[0]->isGrounded());
  EXPECT_EQ(wheels[0]->attachedRigidbody(), car->GetComponent<RigidBody>());
  for (WheelCollider* w : wheels) {
    w->brakeTorque = 0;
    w->motorTorque = 300;
  }
  s.Run(1);
  EXPECT_GT(wheels[0]->rpm(), 10.0f);
  EXPECT_GT(car->GetComponent<RigidBody>()->velocity().z, 1.0f);
  Vector3 p;
  Quaternion q;
  wheels[0]->GetWorldPose(p, q);
  // The floor is at y = 0, so the centre of a grounded wheel is one radius, 0.4 m, above it.
  EXPECT_NEAR(p.y, 0.4f, 0.01f);
}

TEST(PhysicsSystem, JointConnectedBodyReadsAbsentOnceDestroyed) {
  Scene s;
  SceneObject* hand = s.Box("Hand", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 10);
  hand->GetComponent<RigidBody>()->isKinematic = true;
  SceneObject* car = s.Box("CarToTow", {0, 3, 0}, {1, 1, 1}, 50);
  auto* joint = hand->AddComponent<ConfigurableJoint>();
  // With all three linear motions locked, the car hangs from the kinematic hand at the 2 m offset
  // it had when joined.
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->connectedBody = car->GetComponent<RigidBody>();
  s.Run(1);
  EXPECT_NEAR(car->transform().position().y, 3.0f, 0.02f);  // hangs where it was
  s.engine.Destroy(car);
  s.Run(0.1f);
  // The joint's reference must turn empty by itself; nothing here clears it after the car is
  // destroyed.
  EXPECT_FALSE(joint->connectedBody);
}

TEST(PhysicsSystem, TerrainSurfaceReadsTheActiveTerrainsWeights) {
  Scene s;
  SceneObject* t = s.engine.CreateObject("Terrain");
  // The terrain's position is its corner, so this offset centres the 100 m square on the origin.
  t->transform().SetPosition({-50, 0, -50});
  auto* terrain = t->AddComponent<TerrainCollider>();
  terrain->size = {100, 10, 100};
  terrain->mapWidth = terrain->mapHeight = 2;
  terrain->layers = 3;
  terrain->SetData(nullptr);
  // A fresh cell has its full weight on layer 0, so that is cleared before layer 2 gets 1.
  terrain->data().SetWeight(1, 1, 0, 0);
  terrain->data().SetWeight(1, 1, 2, 1);
  // With a 2 x 2 map each cell is 50 m wide. World (10, 10) is (60, 60) from the corner and falls
  // in cell (1, 1), which was changed; x = -10 falls in cell 0 along x and still shows the default
  // mix.
  EXPECT_EQ(TerrainSurface::GetTextureMix({10, 0, 10}), (std::vector<float>{0, 0, 1}));
  EXPECT_EQ(TerrainSurface::GetTextureMix({-10, 0, 10}), (std::vector<float>{1, 0, 0}));
  s.Run(0.02f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 50, 10}, Vector3::down(), hit));
  EXPECT_EQ(hit.collider, terrain);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace taiga
