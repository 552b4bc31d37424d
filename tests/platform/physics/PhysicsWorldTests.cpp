#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/physics/PhysicsTestWorld.h"
#include "platform/physics/TerrainData.h"

namespace taiga {
namespace {

using test::PhysicsTestWorld;

TEST(PhysicsWorld, BoxDroppedOnPlaneSettlesOnTop) {
  PhysicsTestWorld t;
  t.Floor();
  BodyId box = t.DynamicBox({0, 3, 0}, {1, 1, 1}, 10);
  t.Simulate(4);
  EXPECT_NEAR(t.world.GetPosition(box).y, 0.5f, 0.02f);
  EXPECT_LT(t.world.GetVelocity(box).magnitude(), 0.01f);
  EXPECT_NEAR(Quaternion::Angle(t.world.GetRotation(box), Quaternion::identity()), 0.0f, 1.0f);
}

// A terrain with a raised plateau in one quarter: the ray down finds the plateau, and a box dropped there
// comes to rest on it.
TEST(PhysicsWorld, DroppedBoxRestsOnHeightfieldWhereTheRaySaysTheGroundIs) {
  PhysicsTestWorld t;
  TerrainData terrain(33, {64, 10, 64}, 8, 8, 1);
  for (int z = 0; z < 33; ++z)
    for (int x = 0; x < 33; ++x) terrain.SetHeight(x, z, x > 16 && z > 16 ? 0.3f : 0.05f);
  BodyId ground = t.world.CreateBody({BodyKind::Static, {-10, -2, -10}, {}, {}});
  ColliderDesc c;
  c.shape.type = ShapeType::Heightfield;
  c.shape.heightfield = terrain.shape();
  t.world.AddCollider(ground, c);

  for (Vector3 at : {Vector3{40, 0, 40}, Vector3{5, 0, 5}}) {
    RayQuery q;
    q.origin = {at.x, 50, at.z};
    q.direction = Vector3::down();
    auto hit = t.world.Raycast(q);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, -2 + terrain.SampleHeight(at.x + 10, at.z + 10), 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
    BodyId box = t.DynamicBox({at.x, hit->point.y + 3, at.z}, {1, 1, 1}, 5);
    t.Simulate(3);
    EXPECT_NEAR(t.world.GetPosition(box).y, hit->point.y + 0.5f, 0.02f) << at.x;
  }
}

TEST(PhysicsWorld, IgnoredLayerPairFallsThrough) {
  PhysicsTestWorld t;
  t.Floor();
  BodyDesc d{BodyKind::Dynamic, {0, 2, 0}, {}, {}};
  d.settings.layer = 8;
  BodyId box = t.world.CreateBody(d);
  ColliderDesc c;
  c.layer = 8;
  t.world.AddCollider(box, c);
  t.world.IgnoreLayerCollision(0, 8);
  t.Simulate(1);
  EXPECT_LT(t.world.GetPosition(box).y, -1.0f);
}

// A kinematic platform of two slabs, one on layer 0 and one on layer 8, with layer 8 ignoring the boxes'
// layer 9: each slab filters by its own layer whatever the body's layer is, so the box over the layer-8
// slab falls through it and the other rests on the layer-0 slab.
TEST(PhysicsWorld, EachColliderOfABodyFiltersByItsOwnLayer) {
  for (int bodyLayer : {0, 8}) {
    PhysicsTestWorld t;
    t.world.IgnoreLayerCollision(8, 9);
    BodyDesc d{BodyKind::Kinematic, {0, 1, 0}, {}, {}};
    d.settings.layer = bodyLayer;
    BodyId platform = t.world.CreateBody(d);
    for (int layer : {0, 8}) {
      ColliderDesc slab;
      slab.shape.size = {2, 0.2f, 2};
      slab.position = {layer == 0 ? -2.0f : 2.0f, 0, 0};
      slab.layer = layer;
      t.world.AddCollider(platform, slab);
    }
    BodyId boxes[2];
    for (int i = 0; i < 2; ++i) {
      BodyDesc b{BodyKind::Dynamic, {i == 0 ? -2.0f : 2.0f, 2, 0}, {}, {}};
      b.settings.layer = 9;
      boxes[i] = t.world.CreateBody(b);
      ColliderDesc c;
      c.shape.size = {0.5f, 0.5f, 0.5f};
      c.layer = 9;
      t.world.AddCollider(boxes[i], c);
    }
    t.Simulate(1.5f);
    EXPECT_NEAR(t.world.GetPosition(boxes[0]).y, 1.35f, 0.02f) << "body layer " << bodyLayer << ": rests on the layer-0 slab";
    EXPECT_LT(t.world.GetPosition(boxes[1]).y, 0) << "body layer " << bodyLayer << ": falls through the layer-8 slab";
  }
}

TEST(PhysicsWorld, TriggerReportsEnterStayEveryStepAndLeave) {
  PhysicsTestWorld t;
  BodyId zone = t.world.CreateBody({BodyKind::Static, {0, 0, 0}, {}, {}});
  ColliderId trigger = t.Trigger(zone, {2, 2, 2});
  BodyDesc d{BodyKind::Dynamic, {-3, 0, 0}, {}, {}};
  d.settings.useGravity = false;
  BodyId ball = t.world.CreateBody(d);
  ColliderDesc c;
  c.shape.type = ShapeType::Sphere;
  c.shape.radius = 0.25f;
  ColliderId ballCollider = t.world.AddCollider(ball, c);
  t.world.SetVelocity(ball, {5, 0, 0});  // crosses the 2 m zone (plus its own 0.5 m) in 0.5 s

  std::vector<ContactPhase> phases;
  t.Simulate(1.4f, [&] {
    for (const TriggerEvent& e : t.world.TakeTriggerEvents()) {
      EXPECT_TRUE((e.a == trigger && e.b == ballCollider) || (e.b == trigger && e.a == ballCollider));
      phases.push_back(e.phase);
    }
  });
  ASSERT_GE(phases.size(), 3u);
  EXPECT_EQ(phases.front(), ContactPhase::Enter);
  EXPECT_EQ(phases.back(), ContactPhase::Exit);
  const auto stays = std::count(phases.begin(), phases.end(), ContactPhase::Stay);
  EXPECT_NEAR(double(stays), 2.5 / 5 / PhysicsTestWorld::kStep - 1, 2.0);  // every step inside
  EXPECT_EQ(std::count(phases.begin(), phases.end(), ContactPhase::Enter), 1);
}

TEST(PhysicsWorld, DisablingColliderInsideTriggerReportsLeaveAtOnce) {
  PhysicsTestWorld t;
  BodyId zone = t.world.CreateBody({BodyKind::Static, {0, 0, 0}, {}, {}});
  t.Trigger(zone, {4, 4, 4});
  BodyDesc d{BodyKind::Dynamic, {0, 0, 0}, {}, {}};
  d.settings.useGravity = false;
  BodyId box = t.world.CreateBody(d);
  ColliderId boxCollider = t.world.AddCollider(box, {});
  t.Simulate(0.1f);
  std::vector<TriggerEvent> events = t.world.TakeTriggerEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events.front().phase, ContactPhase::Stay);  // inside

  ColliderDesc off = t.world.GetCollider(boxCollider);
  off.enabled = false;
  t.world.UpdateCollider(boxCollider, off);
  events = t.world.TakeTriggerEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].phase, ContactPhase::Exit);
  t.Simulate(0.1f);
  EXPECT_TRUE(t.world.TakeTriggerEvents().empty());
}

TEST(PhysicsWorld, DestroyingBodyInsideTriggerReportsLeave) {
  PhysicsTestWorld t;
  BodyId zone = t.world.CreateBody({BodyKind::Static, {0, 0, 0}, {}, {}});
  t.Trigger(zone, {4, 4, 4});
  BodyId box = t.DynamicBox({0, 0, 0}, {1, 1, 1}, 1);
  t.Simulate(0.04f);
  t.world.TakeTriggerEvents();
  t.world.DestroyBody(box);
  std::vector<TriggerEvent> events = t.world.TakeTriggerEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].phase, ContactPhase::Exit);
}

TEST(PhysicsWorld, MovingAChildColliderKeepsTheBodysContacts) {
  PhysicsTestWorld t;
  t.Floor();
  BodyId box = t.DynamicBox({0, 0.5f, 0}, {1, 1, 1}, 2);
  BodyId zone = t.world.CreateBody({BodyKind::Static, {0, 0, 0}, {}, {}});
  t.Trigger(zone, {6, 6, 6});
  ColliderDesc probe;
  probe.shape.size = {0.2f, 0.2f, 0.2f};
  probe.position = {0, 1, 0};
  ColliderId child = t.world.AddCollider(box, probe);
  t.Simulate(1);
  t.world.TakeCollisionEvents();
  t.world.TakeTriggerEvents();
  for (int i = 0; i < 10; ++i) {
    probe.position.x = 0.01f * i;
    t.world.UpdateCollider(child, probe);
    t.world.Step(PhysicsTestWorld::kStep);
    for (const CollisionEvent& e : t.world.TakeCollisionEvents()) EXPECT_EQ(e.phase, ContactPhase::Stay);
    for (const TriggerEvent& e : t.world.TakeTriggerEvents()) EXPECT_EQ(e.phase, ContactPhase::Stay);
  }
  auto hit = t.world.Raycast({{0.09f, 5, 0}, {0, -1, 0}, 10, ~0u, false, {}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, child);
}

// Collision events are kept only for solid pairs where a side asks for them: a quiet box on a quiet floor
// makes none, a listening box makes them with the floor and with the quiet box stacked on it.
TEST(PhysicsWorld, CollisionEventsOnlyForPairsWhereASideAsks) {
  PhysicsTestWorld t;
  auto add = [&](BodyKind kind, Vector3 at, Vector3 size, bool events) {
    BodyDesc d{kind, at, {}, {}};
    d.settings.mass = 5;
    BodyId b = t.world.CreateBody(d);
    ColliderDesc c;
    c.shape.size = size;
    c.contactEvents = events;
    return t.world.AddCollider(b, c);
  };
  const ColliderId floor = add(BodyKind::Static, {0, -0.5f, 0}, {20, 1, 20}, false);
  const ColliderId quiet = add(BodyKind::Dynamic, {-3, 0.5f, 0}, {1, 1, 1}, false);
  const ColliderId listening = add(BodyKind::Dynamic, {3, 0.5f, 0}, {1, 1, 1}, true);
  const ColliderId onTop = add(BodyKind::Dynamic, {3, 1.5f, 0}, {1, 1, 1}, false);
  std::set<std::pair<uint64_t, uint64_t>> entered;
  t.Simulate(0.5f, [&] {
    for (const CollisionEvent& e : t.world.TakeCollisionEvents())
      if (e.phase == ContactPhase::Enter) entered.insert(std::minmax(e.a.key(), e.b.key()));
  });
  const std::set<std::pair<uint64_t, uint64_t>> expected = {std::minmax(listening.key(), floor.key()),
                                                            std::minmax(listening.key(), onTop.key())};
  EXPECT_EQ(entered, expected);
  EXPECT_FALSE(entered.count(std::minmax(quiet.key(), floor.key())));
}

TEST(PhysicsWorld, CollisionEnterCarriesContactsAndImpactVelocity) {
  PhysicsTestWorld t;
  BodyId floor = t.Floor();
  BodyId box = t.DynamicBox({0, 1.5f, 0}, {1, 1, 1}, 2);
  t.world.SetVelocity(box, {0, -8, 0});
  std::vector<CollisionEvent> enters;
  t.Simulate(0.5f, [&] {
    for (CollisionEvent& e : t.world.TakeCollisionEvents())
      if (e.phase == ContactPhase::Enter) enters.push_back(std::move(e));
  });
  ASSERT_EQ(enters.size(), 1u);
  const CollisionEvent& e = enters[0];
  const bool boxIsA = e.bodyA == box;
  EXPECT_EQ(boxIsA ? e.bodyB : e.bodyA, floor);
  ASSERT_FALSE(e.contacts.empty());
  // As the box sees it: the floor comes up at it at about 8 m/s, and pushes it up.
  const Vector3 seenByBox = boxIsA ? e.relativeVelocity : -e.relativeVelocity;
  EXPECT_GT(seenByBox.y, 7.5f);
  const Vector3 normalOnBox = boxIsA ? e.contacts[0].normal : -e.contacts[0].normal;
  EXPECT_GT(normalOnBox.y, 0.99f);
  EXPECT_NEAR(e.contacts[0].point.y, 0.0f, 0.05f);
}

struct RayScene : PhysicsTestWorld {
  BodyId near, far, wall;
  ColliderId trigger;
  RayScene() {
    near = StaticBox({0, 0, 5}, {1, 1, 1});
    far = StaticBox({0, 0, 20}, {1, 1, 1});
    BodyId zone = world.CreateBody({BodyKind::Static, {0, 0, 10}, {}, {}});
    trigger = Trigger(zone, {1, 1, 1});
    wall = StaticBox({0, 0, 0}, {3, 3, 0.5f});  // the ray starts inside it
  }
};

TEST(PhysicsWorld, RaycastAllIsSortedOncePerColliderAndSkipsTheColliderItStartsIn) {
  RayScene s;
  RayQuery q;
  q.origin = {0, 0, 0};
  q.direction = {0, 0, 1};
  q.maxDistance = 100;
  std::vector<RayHit> hits = s.world.RaycastAll(q);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].body, s.near);
  EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hits[1].collider, s.trigger);
  EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);
  EXPECT_EQ(hits[2].body, s.far);

  q.queryTriggers = false;
  hits = s.world.RaycastAll(q);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].body, s.far);
  q.maxDistance = 15;
  EXPECT_EQ(s.world.RaycastAll(q).size(), 1u);
}

TEST(PhysicsWorld, RaycastFirstHitHonoursLayerMask) {
  RayScene s;
  ColliderDesc c = s.world.GetCollider(s.world.RaycastAll({{0, 0, 0}, {0, 0, 1}, 100, ~0u, false, {}})[0].collider);
  RayQuery q{{0, 0, 0}, {0, 0, 1}, 100, ~(1u << 0), true, {}};
  EXPECT_FALSE(s.world.Raycast(q));
  q.layerMask = 1u << 0;
  auto hit = s.world.Raycast(q);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, s.near);
  EXPECT_EQ(c.layer, 0);
}

TEST(PhysicsWorld, CompoundBodyReportsTheChildColliderHit) {
  PhysicsTestWorld t;
  BodyDesc d{BodyKind::Dynamic, {0, 0, 0}, {}, {}};
  d.settings.useGravity = false;
  BodyId body = t.world.CreateBody(d);
  ColliderDesc left, right;
  left.position = {-2, 0, 0};
  right.position = {2, 0, 0};
  right.layer = 9;
  ColliderId l = t.world.AddCollider(body, left);
  ColliderId r = t.world.AddCollider(body, right);
  auto hit = t.world.Raycast({{2, 5, 0}, {0, -1, 0}, 10, ~0u, true, {}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, r);
  EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
  EXPECT_FALSE(t.world.Raycast({{2, 5, 0}, {0, -1, 0}, 10, 1u, true, {}}));
  EXPECT_EQ(t.world.Raycast({{-2, 5, 0}, {0, -1, 0}, 10, 1u, true, {}})->collider, l);
  EXPECT_NEAR(t.world.GetCenterOfMass(body).x, 0.0f, 1e-5f);
}

TEST(PhysicsWorld, KinematicBodyFollowsItsTargetAndPushesBoxes) {
  PhysicsTestWorld t;
  t.Floor();
  BodyDesc d{BodyKind::Kinematic, {-3, 0.5f, 0}, {}, {}};
  BodyId pusher = t.world.CreateBody(d);
  ColliderDesc c;
  c.shape.size = {1, 1, 3};
  t.world.AddCollider(pusher, c);
  BodyId box = t.DynamicBox({0, 0.5f, 0}, {1, 1, 1}, 1);
  float x = -3;
  t.Simulate(2, [&] {
    x += 2.0f * PhysicsTestWorld::kStep;
    t.world.MoveKinematic(pusher, {x, 0.5f, 0}, {});
  });
  EXPECT_NEAR(t.world.GetPosition(pusher).x, 1.0f, 1e-3f);
  EXPECT_GT(t.world.GetPosition(box).x, 1.5f);
}

// A kinematic part put 50 m away in one step (its truck placed at a start) arrives there without sweeping:
// a box touching its new place is pushed aside, not thrown across the map.
TEST(PhysicsWorld, KinematicJumpIsATeleportNotASweep) {
  PhysicsTestWorld t;
  t.Floor();
  BodyDesc d{BodyKind::Kinematic, {-50, 0.5f, 0}, {}, {}};
  BodyId part = t.world.CreateBody(d);
  ColliderDesc c;
  c.shape.size = {1, 1, 1};
  t.world.AddCollider(part, c);
  BodyId box = t.DynamicBox({0.98f, 0.5f, 0}, {1, 1, 1}, 1);
  t.world.MoveKinematic(part, {0, 0.5f, 0}, {});
  t.Simulate(1, [] {});
  EXPECT_NEAR(t.world.GetPosition(part).x, 0.0f, 1e-3f);
  EXPECT_LT(t.world.GetPosition(box).x, 3.0f) << "the box is pushed aside, not thrown";
}

TEST(PhysicsWorld, CenterOfMassMovesTheRotationPointNotTheOrigin) {
  PhysicsTestWorld t;
  BodyDesc d{BodyKind::Dynamic, {1, 2, 3}, {}, {}};
  d.settings.useGravity = false;
  d.settings.angularDrag = 0;
  BodyId body = t.world.CreateBody(d);
  t.world.AddCollider(body, {});
  t.world.SetCenterOfMass(body, {0, 0, 1});
  EXPECT_NEAR((t.world.GetPosition(body) - Vector3{1, 2, 3}).magnitude(), 0.0f, 1e-5f);
  t.world.SetAngularVelocity(body, {0, Mathf::kPi, 0});  // half a turn per second about the centre of mass
  t.Simulate(1);
  // The origin swung round the centre of mass at (1, 2, 4) to (1, 2, 5).
  EXPECT_NEAR((t.world.GetPosition(body) - Vector3{1, 2, 5}).magnitude(), 0.0f, 0.02f);
}

}  // namespace
}  // namespace taiga

namespace taiga {
namespace {

// A handle whose object was removed must read as absent even when a new object took its slot.
TEST(PhysicsWorld, StaleHandlesReadAbsentAfterTheirSlotIsReused) {
  PhysicsWorld world;
  auto box = [&](float y) {
    BodyId b = world.CreateBody({BodyKind::Dynamic, {0, y, 0}, {}, {}});
    return std::pair{b, world.AddCollider(b, ColliderDesc{})};
  };
  auto [oldBody, oldCollider] = box(1);
  auto [other, otherCollider] = box(5);
  JointDesc jd;
  jd.body = oldBody;
  jd.connectedBody = other;
  JointId oldJoint = world.CreateJoint(jd);
  ASSERT_TRUE(world.Exists(oldJoint));
  world.DestroyBody(oldBody);  // takes its collider and joint with it
  auto [newBody, newCollider] = box(9);
  jd.body = newBody;
  JointId newJoint = world.CreateJoint(jd);
  ASSERT_EQ(newBody.index, oldBody.index) << "the test needs the slot reused";
  ASSERT_EQ(newCollider.index, oldCollider.index);
  ASSERT_EQ(newJoint.index, oldJoint.index);
  EXPECT_FALSE(world.Exists(oldBody));
  EXPECT_FALSE(world.Exists(oldCollider));
  EXPECT_FALSE(world.Exists(oldJoint));
  EXPECT_EQ(world.GetPosition(oldBody), Vector3::zero()) << "a stale body reads defaults, not the new body";
  EXPECT_FALSE(world.GetColliderBody(oldCollider));
  EXPECT_FALSE(world.GetJoint(oldJoint).body);
  EXPECT_NEAR(world.GetPosition(newBody).y, 9, 1e-4f);
}

// A teleport leaves the body without spin and its wheels without their old ground.
TEST(PhysicsWorld, TeleportedVehicleHasNoSpinAndItsWheelsForgetTheOldGround) {
  PhysicsTestWorld t;
  t.Floor();
  BodyId body = t.DynamicBox({0, 1, 0}, {2, 0.5f, 4}, 800);
  WheelDesc w;
  w.localPosition = {1, -0.3f, 1.5f};
  w.radius = 0.4f;
  WheelId wheel = t.world.AddWheel(body, w);
  t.Simulate(1);
  ASSERT_TRUE(t.world.GetWheelState(wheel).isGrounded);
  t.world.SetPose(body, {40, 3, -25}, Quaternion::Euler(0, 30, 0));
  t.world.SetVelocity(body, {});
  t.world.SetAngularVelocity(body, {});
  EXPECT_FALSE(t.world.GetWheelState(wheel).isGrounded);
  t.world.Step(0.02f);
  EXPECT_LT(t.world.GetAngularVelocity(body).magnitude(), 1e-3f);
}

}  // namespace
}  // namespace taiga

namespace taiga {
namespace {

// A load resting on a bed: both fall asleep together; when the bed is driven off again (a velocity, or
// a push strong enough to move it), the load wakes and rides along instead of hanging in the air. A push
// at rounding level (a parked truck's anti-roll bars) leaves them asleep.
TEST(PhysicsWorld, LoadOnABedSleepsWithItAndWakesWhenTheBedMoves) {
  struct Case {
    const char* how;
    bool moves;
  } cases[] = {{"velocity", true}, {"force", true}, {"tiny force", false}, {"tiny velocity", false}};
  for (const Case& c : cases) {
    test::PhysicsTestWorld t;
    t.Floor();
    const BodyId bed = t.DynamicBox({0, 0.25f, 0}, {3, 0.5f, 8}, 4000);
    const BodyId load = t.DynamicBox({0, 1.0f, 0}, {1, 1, 1}, 200);
    t.Simulate(4);
    ASSERT_TRUE(t.world.IsSleeping(bed) && t.world.IsSleeping(load)) << c.how;
    const std::string how = c.how;
    t.Simulate(2, [&] {
      if (how == "velocity") t.world.SetVelocity(bed, {0, 0, 2});
      if (how == "force") t.world.AddForce(bed, {0, 0, 4000 * 8.0f});  // past the floor's friction
      if (how == "tiny force") t.world.AddForceAtPosition(bed, {0, 1e-3f, 0}, {1.5f, 0.5f, 4});
      if (how == "tiny velocity") t.world.SetVelocity(bed, {0, 0, 1e-4f});
    });
    EXPECT_EQ(!t.world.IsSleeping(load), c.moves) << c.how;
    if (c.moves) {
      const float bedZ = t.world.GetPosition(bed).z, loadZ = t.world.GetPosition(load).z;
      EXPECT_GT(bedZ, 1) << c.how;
      EXPECT_NEAR(loadZ, bedZ, 1.0f) << c.how << ": the load rode along on the bed";
    } else {
      EXPECT_TRUE(t.world.IsSleeping(bed)) << c.how;
    }
  }
}

}  // namespace
}  // namespace taiga

namespace taiga {
namespace {

// A body at rest under steady pushes that its support balances (pressed down, or a couple like a leaning
// parked truck's anti-roll bars) falls asleep although each push alone would move it well past its
// thresholds; a body held up by a steady lift sleeps in the air too. A push that changes wakes it:
// the lift let go, a shove past the floor's friction.
TEST(PhysicsWorld, SteadyPushOnARestingBodyLetsItSleepAndAChangeWakesIt) {
  const Vector3 lift{0, 9.81f, 0};
  struct Case {
    const char* how;
    Vector3 at;  // the box's centre
    std::function<void(PhysicsWorld&, BodyId)> during, after;
    bool moves;
  };
  const Case cases[] = {
      {"pressed", {0, 0.5f, 0},
       [](PhysicsWorld& w, BodyId b) { w.AddForce(b, {0, -5000, 0}); },
       [](PhysicsWorld& w, BodyId b) { w.AddForce(b, {0, -5000, 0}); }, false},
      {"couple", {0, 0.5f, 0},
       [](PhysicsWorld& w, BodyId b) {
         w.AddForceAtPosition(b, {0, -300, 0}, {-0.5f, 0.5f, 0});
         w.AddForceAtPosition(b, {0, 300, 0}, {0.5f, 0.5f, 0});
       },
       [](PhysicsWorld& w, BodyId b) {
         w.AddForceAtPosition(b, {0, -300, 0}, {-0.5f, 0.5f, 0});
         w.AddForceAtPosition(b, {0, 300, 0}, {0.5f, 0.5f, 0});
       }, false},
      {"lift let go", {0, 3, 0},
       [&](PhysicsWorld& w, BodyId b) { w.AddForce(b, lift, ForceMode::Acceleration); },
       [](PhysicsWorld&, BodyId) {}, true},
      {"pressed, then shoved", {0, 0.5f, 0},
       [](PhysicsWorld& w, BodyId b) { w.AddForce(b, {0, -5000, 0}); },
       [](PhysicsWorld& w, BodyId b) { w.AddForce(b, {20000, -5000, 0}); }, true},
  };
  for (const Case& c : cases) {
    test::PhysicsTestWorld t;
    t.Floor();
    const BodyId box = t.DynamicBox(c.at, {1, 1, 1}, 500);
    t.Simulate(4, [&] { c.during(t.world, box); });
    ASSERT_TRUE(t.world.IsSleeping(box)) << c.how;
    const Vector3 rest = t.world.GetPosition(box);
    t.Simulate(1, [&] { c.after(t.world, box); });
    EXPECT_EQ(!t.world.IsSleeping(box), c.moves) << c.how;
    EXPECT_EQ(Vector3::Distance(t.world.GetPosition(box), rest) > 0.1f, c.moves) << c.how;
  }
}

}  // namespace
}  // namespace taiga
