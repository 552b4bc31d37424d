#include "equipment/CraneGrip.h"

#include <algorithm>
#include <cmath>

#include "equipment/CargoRules.h"
#include "equipment/EquipmentLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(CraneGrip)

void CraneGrip::Reflect(TypeBuilder<CraneGrip>& t) {
  using C = CraneGrip;
  TAIGA_FIELDS(t, C, holdPushForce, tearOutDistance).Method("Release", &C::Release);
}

void CraneGrip::OnTriggerEnter(Collider& other) {
  if (!CargoRules::IsCargo(other) || !other.attachedRigidbody()) return;
  if (std::none_of(inside_.begin(), inside_.end(), [&](const Ref<Collider>& c) { return c.get() == &other; }))
    inside_.push_back(&other);
}

void CraneGrip::OnTriggerLeave(Collider& other) {
  std::erase_if(inside_, [&](const Ref<Collider>& c) { return !c || c.get() == &other; });
}

void CraneGrip::Step(bool closing, bool opening, bool tight) {
  Clear();
  if (opening || (holding() && Lag() > tearOutDistance)) Release();
  if (closing && tight && !holding())
    if (RigidBody* body = Nearest()) Take(*body);
}

void CraneGrip::Lever(bool pressed, float value, bool jawsTight) {
  const bool moving = pressed && value != 0.5f;
  const bool closing = moving && value < 0.5f;
  Step(closing, moving && !closing, closing && jawsTight);
}

// The cargo whose centre line passes closest to the middle of the jaws, measured across them (the grip's
// x runs along a gripped log).
RigidBody* CraneGrip::Nearest() const {
  RigidBody* best = nullptr;
  float bestDistance = Mathf::kInfinity;
  for (const Ref<Collider>& c : inside_) {
    RigidBody* body = c ? c->attachedRigidbody() : nullptr;
    if (!body || body->isKinematic) continue;
    Vector3 local = transform().InverseTransformPoint(body->transform().position());
    local.x = 0;
    if (const float d = local.magnitude(); d < bestDistance) {
      bestDistance = d;
      best = body;
    }
  }
  return best;
}

void CraneGrip::Take(RigidBody& body) {
  int layer = body.object().layer;
  for (auto l = letGo_.begin(); l != letGo_.end(); ++l)
    if (l->body.get() == &body) {
      layer = l->layer;
      letGo_.erase(l);
      break;
    }
  const Quaternion inverse = Quaternion::Inverse(transform().rotation());
  held_ = {&body, inverse * (body.transform().position() - transform().position()),
           inverse * body.transform().rotation(), layer};
  body.object().layer = EquipmentLayers::kHeldCargo;
  body.WakeUp();
}

// A piece let go keeps clear of the crane until the grapple has left it: the jaws closed round it while
// they passed through it, and meeting them again at once would throw it off.
void CraneGrip::Release() {
  if (RigidBody* body = held_.body.get()) {
    body->WakeUp();
    letGo_.push_back({held_.body, held_.layer});
  }
  held_ = {};
}

void CraneGrip::Clear() {
  std::erase_if(letGo_, [&](const LetGo& l) {
    if (!l.body) return true;
    if (Vector3::Distance(l.body->transform().position(), transform().position()) < kClearDistance) return false;
    l.body->object().layer = l.layer;
    return true;
  });
}

RigidBody* CraneGrip::Carrier() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (RigidBody* body = t->object().GetComponent<RigidBody>(); body && !body->isKinematic) return body;
  return nullptr;
}

Vector3 CraneGrip::Place() const { return transform().position() + transform().rotation() * held_.localPosition; }

float CraneGrip::Lag() const { return holding() ? Vector3::Distance(held_.body->transform().position(), Place()) : 0; }

bool CraneGrip::pressing() const {
  return Lag() > kPressingLag && held_.body->velocity().magnitude() < kStuckSpeed;
}

// The held piece is given the velocity that closes on its place, changed by no more than the hold force can
// give it in a step on top of bearing its weight; its turn back to its pose is rate-limited.
void CraneGrip::OnPhysicsStep() {
  RigidBody* body = held_.body.get();
  if (!body) return;
  body->WakeUp();  // a slow pull would not wake it (its sleep threshold is high), and held it never rests
  const float h = Time::fixedDeltaTime();
  const Vector3 gravity = Physics::gravity();
  const Vector3 v = body->velocity();
  const Vector3 wanted = (Place() - body->transform().position()) * kCatchUp;
  Vector3 change = wanted - v;
  const float most = holdPushForce / std::max(body->mass, 1.0f) * h;
  if (change.magnitude() > most) change = change.normalized() * most;
  body->SetVelocity(v + change - gravity * h);  // the jaws bear its weight: the step adds gravity's share
  // What the crane gives the piece comes back to the truck carrying it, at the grapple: a log pressed on
  // the truck's own bed does not push the truck along.
  if (RigidBody* truck = Carrier()) truck->AddForceAtPosition((gravity * h - change) * body->mass, transform().position(), ForceMode::Impulse);
  float degrees = 0;
  Vector3 axis;
  (transform().rotation() * held_.localRotation * Quaternion::Inverse(body->transform().rotation())).ToAngleAxis(degrees, axis);
  if (degrees > 180) degrees -= 360;
  const float rate = std::clamp(degrees * Mathf::kDeg2Rad * kCatchUp, -kTurnRate, kTurnRate);
  body->SetAngularVelocity(axis * rate);
}

}  // namespace taiga
