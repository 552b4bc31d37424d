#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Tags.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"
#include "world/CarAI.h"
#include "world/Waypoint.h"

namespace taiga::test {

/// Road nodes, traffic cars and obstacles built in code on a flat static ground, stepped headless.
class TrafficFixture : public EngineFixture {
 protected:
  /// Builds objects with their hooks held back until every field is set.
  void Build(const std::function<void()>& make) {
    engine().BeginBatch();
    make();
    engine().EndBatch();
  }
  SceneObject* Ground(float size = 1200) {
    SceneObject* g = engine().CreateObject("Terrain");
    g->transform().SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {size, 1, size};
    return g;
  }
  /// A node tagged "Node" facing `yaw` degrees, with the small collider the search rays meet.
  Waypoint* Node(const std::string& name, Vector3 position, float yaw = 0) {
    SceneObject* o = engine().CreateObject(name);
    o->tag = Tags::kNode;
    o->transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.4f;
    return o->AddComponent<Waypoint>();
  }
  Waypoint* ManualNode(const std::string& name, Vector3 position, std::vector<Ref<SceneObject>> next) {
    Waypoint* w = Node(name, position);
    w->manual = true;
    w->possibleNodes = std::move(next);
    return w;
  }
  /// A traffic car: kinematic body, solid box tagged "TrafficCar", a trigger volume around it.
  CarAI* Car(const std::string& name, Vector3 position, float yaw = 0, float speed = 8) {
    SceneObject* o = engine().CreateObject(name);
    o->tag = Tags::kTrafficCar;
    o->transform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
    auto* body = o->AddComponent<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* box = o->AddComponent<BoxCollider>();
    box->center = {0, 0.7f, 0};
    box->size = {1.8f, 1.4f, 4.2f};
    SceneObject* near = engine().CreateObject("Proximity", &o->transform());
    auto* trigger = near->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = {0, 1, 0};
    trigger->size = {2.4f, 2, 5.4f};
    auto* ai = o->AddComponent<CarAI>();
    ai->citySpeed = speed;
    ai->highWaySpeed = speed * 2;
    ai->UpdateSpeeds(true);
    return ai;
  }
  /// A solid (or trigger) box with a tag.
  SceneObject* Block(const std::string& name, Vector3 position, Vector3 size, const std::string& tag = "Untagged",
                     bool trigger = false, bool moving = false) {
    SceneObject* o = engine().CreateObject(name);
    o->tag = tag;
    o->transform().SetPosition(position);
    if (moving) {
      auto* body = o->AddComponent<RigidBody>();
      body->isKinematic = true;
    }
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return o;
  }
  float Seconds(float s) {
    Frames(int(s * 60 + 0.5f));
    return s;
  }
};

}  // namespace taiga::test
