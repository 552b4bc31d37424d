/*
 * Builds a seated driver from simple shapes and poses it in truck space. The first frame finds the
 * truck, and only if that has a steering wheel does Build create the parts and set head_, the
 * anchor for the rest of the body. Each later frame Pose eases three 0..1 weights towards the
 * truck's current state, places head and torso from them, and solves each arm from shoulder to
 * hand with Elbow.
 */
#include "vehicle/DriverFigure.h"

#include <cmath>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/MeshFilter.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/services/Animator.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(DriverFigure)

namespace {
constexpr float kUpperArm = 0.28f, kForearm = 0.27f;  // metres
constexpr float kShoulderDrop = 0.2f, kShoulderHalf = 0.19f;
constexpr float kRate = 6;                            // 1/s, how fast a pose blends in
constexpr float kHoldAngle = 60;                      // degrees from the rim's top (ten to two)
constexpr float kInsideHead = 0.75f;                  // m from the head within which a camera is the driver's eyes
}  // namespace

// Plain pointers to the scene objects Build creates. In the arm arrays index 0 is the negative x
// side and index 1 the positive x side, which also reaches for the lever.
struct DriverFigure::Parts {
  Transform *torso = nullptr, *head = nullptr;
  Transform *upper[2] = {}, *lower[2] = {}, *hand[2] = {};
  std::vector<MeshRenderer*> body;  ///< head and torso with what sits on them, hidden from the cockpit camera
};

void DriverFigure::Reflect(TypeBuilder<DriverFigure>& t) {
  TAIGA_FIELDS(t, DriverFigure, jacket, skin, cap, trousers, gloves, rimRadius);
}

Vector3 DriverFigure::Elbow(Vector3 shoulder, Vector3& hand, float upper, float lower, Vector3 pole) {
  Vector3 toHand = hand - shoulder;
  float d = toHand.magnitude();
  // Slightly less than the full length, so a stretched arm keeps a small bend.
  const float reach = (upper + lower) * 0.999f;
  // With the hand practically on the shoulder there is no direction to divide out, so the upper
  // arm simply follows the pole.
  if (d < 1e-4f) return shoulder + pole.normalized() * upper;
  const Vector3 dir = toHand / d;
  if (d > reach) {
    hand = shoulder + dir * reach;
    d = reach;
  }
  // Law of cosines: `along` is the elbow's distance along the line to the hand and `out` its
  // distance off that line. Bones of 0.28 and 0.27 with the hand 0.4 away give 0.1655 / 0.8 =
  // 0.207 along and about 0.189 out.
  const float along = (upper * upper - lower * lower + d * d) / (2 * d);
  // A hand nearer than the difference of the bone lengths would make this negative; the clamp
  // keeps the root from giving NaN.
  const float out = std::sqrt(std::max(upper * upper - along * along, 0.0f));
  // Only the part of the pole at right angles to the arm line sets the bend. A pole parallel to
  // that line leaves nothing, and down is used instead.
  Vector3 side = pole - dir * Vector3::Dot(pole, dir);
  side = side.sqrMagnitude() > 1e-8f ? side.normalized() : Vector3::down();
  return shoulder + dir * along + side * out;
}

void DriverFigure::OnFirstFrame() {
  car_ = GetComponentInParent<VdxCarControllerV2>();
  if (car_) animator_ = car_->GetComponent<Animator>();
  if (!car_ || !car_->SteeringWheel) return;
  Build();
  // A step of one second makes the blend factor 1, so the figure starts in its target pose instead
  // of easing into it.
  Pose(1.0f);
}

void DriverFigure::Build() {
  Engine& engine = object().engine();
  RenderSystem& render = engine.System<RenderSystem>();
  Transform& root = car_->transform();
  // Up and back from the wheel, near enough for the hands to hold it.
  const Vector3 wheel = root.InverseTransformPoint(car_->SteeringWheel->position());
  head_ = wheel + Vector3{0, 0.32f, -0.5f};
  // Sharing the truck's origin and axes lets Pose use truck space positions directly as local
  // positions of the parts.
  transform().SetParent(&root, false);
  transform().SetLocalPosition(Vector3::zero());
  transform().SetLocalRotation(Quaternion::identity());

  parts_ = std::make_shared<Parts>();
  Parts& p = *parts_;
  auto part = [&](const std::string& name, Transform* parent, ShapeDesc desc, Color color) {
    SceneObject* o = engine.CreateObject(name, parent ? parent : &transform());
    o->AddComponent<MeshFilter>()->SetSharedMesh(render.SharedShape(desc));
    MeshRenderer* r = o->AddComponent<MeshRenderer>();
    r->color = color;
    // Collar, cap, bobble and nose hang on another part, so they join head and torso in the hidden
    // list; arms and legs stay out of it.
    if (parent || name == "Head" || name == "Torso") p.body.push_back(r);
    return &o->transform();
  };
  auto box = [](Vector3 size) {
    ShapeDesc d;
    d.shape = "box";
    d.size = size;
    return d;
  };
  auto round = [](const char* shape, float radius, float height, int segments) {
    ShapeDesc d;
    d.shape = shape;
    d.radius = radius;
    d.height = height;
    d.segments = segments;
    return d;
  };
  // Seated: hips under the shoulders, thighs forward to the pedals, shins down.
  const Vector3 hips = head_ + Vector3{0, -0.78f, 0.02f};
  for (float side : {-1.0f, 1.0f}) {
    Transform* thigh = part("Thigh", nullptr, box({0.15f, 0.14f, 0.46f}), trousers);
    thigh->SetLocalPosition(hips + Vector3{side * 0.1f, 0, 0.21f});
    Transform* shin = part("Shin", nullptr, box({0.13f, 0.44f, 0.13f}), trousers);
    shin->SetLocalPosition(hips + Vector3{side * 0.1f, -0.2f, 0.44f});
  }
  p.torso = part("Torso", nullptr, box({0.42f, 0.52f, 0.25f}), jacket);
  Transform* collar = part("Collar", p.torso, round("cylinder", 0.07f, 0.06f, 8), jacket);
  collar->SetLocalPosition({0, 0.28f, 0});
  p.head = part("Head", nullptr, round("sphere", 0.105f, 0, 10), skin);
  Transform* hat = part("Cap", p.head, round("cylinder", 0.112f, 0.09f, 10), cap);
  hat->SetLocalPosition({0, 0.06f, -0.005f});
  Transform* bobble = part("Bobble", p.head, round("sphere", 0.035f, 0, 6), cap);
  bobble->SetLocalPosition({0, 0.125f, -0.005f});
  Transform* nose = part("Nose", p.head, box({0.03f, 0.04f, 0.04f}), skin);
  nose->SetLocalPosition({0, -0.01f, 0.105f});
  for (int i = 0; i < 2; ++i) {
    // The height is the bone length plus twice the radius, which leaves room for a round end past
    // each joint.
    p.upper[i] = part("UpperArm", nullptr, round("capsule", 0.055f, kUpperArm + 0.11f, 8), jacket);
    p.lower[i] = part("Forearm", nullptr, round("capsule", 0.047f, kForearm + 0.094f, 8), jacket);
    p.hand[i] = part("Glove", nullptr, round("sphere", 0.048f, 0, 6), gloves);
  }
  built_ = true;
}

void DriverFigure::OnFrame() {
  if (built_) Pose(Time::deltaTime());
}

void DriverFigure::Pose(float dt) {
  if (!car_ || !car_->SteeringWheel || !parts_) return;
  Parts& p = *parts_;
  // Without an animator the truck's own gear flags are used; danger has no such substitute and
  // stays false.
  const bool reversing = animator_ ? animator_->GetBool("Reversing") : car_->reverseGear;
  const bool shifting = animator_ ? animator_->GetBool("ShiftingGear") : car_->changingGear;
  const bool danger = animator_ && animator_->GetBool("Danger");
  // Share of the remaining way covered this frame: at 60 frames per second 6 / 60 = 0.1. The clamp
  // stops a long frame from overshooting the target.
  const float k = Mathf::Clamp01(dt * kRate);
  lookBack_ = Mathf::Lerp(lookBack_, reversing ? 1.0f : 0.0f, k);
  shift_ = Mathf::Lerp(shift_, shifting ? 1.0f : 0.0f, k);
  brace_ = Mathf::Lerp(brace_, danger ? 1.0f : 0.0f, k);

  Transform& root = car_->transform();
  // Seen from the driver's own eyes (the cockpit camera) only the arms show.
  const Camera* eyes = Camera::main();
  const bool fromInside =
      eyes && Vector3::Distance(eyes->transform().position(), root.TransformPoint(head_)) < kInsideHead;
  for (MeshRenderer* r : p.body)
    if (r->enabled() == fromInside) r->SetEnabled(!fromInside);
  const Vector3 lean{0, 0, -0.06f * brace_};
  const Vector3 head = head_ + lean + Vector3{0.04f * lookBack_, 0, -0.03f * lookBack_};
  p.head->SetLocalPosition(head);
  p.head->SetLocalRotation(Quaternion::Euler(-6 * brace_, 70 * lookBack_, 0));
  p.torso->SetLocalPosition(head_ + Vector3{0, -0.43f, -0.02f} + lean * 0.6f);
  p.torso->SetLocalRotation(Quaternion::Euler(-4 - 6 * brace_, 18 * lookBack_, 0));

  Transform& wheel = *car_->SteeringWheel;
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    // Measured from horizontal: 90 - 60 = 30 degrees, so a 0.18 m rim puts the hands 0.156 m to
    // each side and 0.09 m above the centre.
    const float a = (90 - kHoldAngle) * Mathf::kDeg2Rad;
    // On the rim in the wheel's own plane, so the hands turn with the wheel.
    Vector3 hand = root.InverseTransformPoint(
        wheel.TransformPoint({side * rimRadius * std::cos(a), rimRadius * std::sin(a), -0.02f}));
    if (i == 1) {
      const Vector3 lever = root.InverseTransformPoint(wheel.position()) + Vector3{0.34f, -0.42f, -0.12f};
      // The order matters: the reversing blend comes after the lever blend, so with both at full
      // weight the hand ends 80% of the way to the seat.
      hand = Vector3::Lerp(hand, lever, shift_);
      // Reversing: the right hand lets go and rests on the seat beside.
      hand = Vector3::Lerp(hand, head_ + Vector3{0.3f, -0.5f, -0.1f}, lookBack_ * 0.8f);
    }
    const Vector3 shoulder = head_ + lean + Vector3{side * kShoulderHalf, -kShoulderDrop, -0.02f};
    // Elbow may pull `hand` in, so it has to run before the forearm and the glove are placed from
    // it.
    const Vector3 elbow = Elbow(shoulder, hand, kUpperArm, kForearm, {side * 0.8f, -1, -0.2f});
    auto bone = [](Transform* t, Vector3 from, Vector3 to) {
      t->SetLocalPosition((from + to) * 0.5f);
      t->SetLocalRotation(Quaternion::FromToRotation(Vector3::up(), to - from));
    };
    bone(p.upper[i], shoulder, elbow);
    bone(p.lower[i], elbow, hand);
    p.hand[i]->SetLocalPosition(hand);
  }
}

}  // namespace taiga
