/*
 * Creates the wheel colliders of a truck from its wheel models and stores them in the car's four
 * main slots. Build straightens the truck, adds a holder object, lets AddWheel make a tuned
 * collider for each model present, then collects the colliders from the hierarchy. The radius
 * comes from the measured mesh, so the truck must be upright before that step.
 */
#include "vehicle/WheelColliderBuilder.h"

#include "platform/render/components/MeshFilter.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VdxWheelCollider.h"

namespace taiga {

namespace {
constexpr float kSpring = 35000;     ///< N/m
constexpr float kDamper = 1500;      ///< N s/m
constexpr float kTravel = 0.2f;      ///< m
constexpr float kForcePoint = 0.15f; ///< m
constexpr float kWheelMass = 125;    ///< kg
constexpr float kDampingRate = 1;

void AddWheel(VdxCarControllerV2& car, Transform& model, Transform& holder) {
  SceneObject* o = Engine::Current().CreateObject(model.object().name, &holder);
  // The position comes from the model but the rotation from the truck, so a model turned inside
  // its parent doesn't tilt the wheel's axes.
  o->transform().SetPositionAndRotation(model.position(), car.transform().rotation());
  o->transform().SetLocalScale(Vector3::one());
  WheelCollider* wheel = o->AddComponent<WheelCollider>();
  o->AddComponent<VdxWheelCollider>();
  // The measured height is in world units while the collider sits under the scaled truck, so the
  // truck's scale is divided out: 0.75 m at scale 1.5 gives a radius of 0.5. A model without a
  // mesh gives 0.
  wheel->radius = WheelColliderBuilder::RendererHalfHeight(model) / car.transform().localScale().y;
  // The spring is read, changed and written back, so whatever else it holds keeps its value.
  JointSpring spring = wheel->suspensionSpring;
  spring.spring = kSpring;
  spring.damper = kDamper;
  wheel->suspensionSpring = spring;
  wheel->suspensionDistance = kTravel;
  wheel->forceAppPointDistance = kForcePoint;
  wheel->mass = kWheelMass;
  wheel->wheelDampingRate = kDampingRate;
  car.forwardFriction = WheelFrictionCurve{0.4f, 1.0f, 0.8f, 0.75f, 1.0f};
  car.sidewaysFriction = WheelFrictionCurve{0.25f, 1.0f, 0.5f, 0.75f, 1.0f};
  wheel->forwardFriction = car.forwardFriction;
  wheel->sidewaysFriction = car.sidewaysFriction;
}
}  // namespace

float WheelColliderBuilder::RendererHalfHeight(const Transform& model) {
  // The model's own mesh, or the first one below it (a tyre turned onto its side inside the model).
  const MeshFilter* filter = model.object().GetComponentInChildren<MeshFilter>(true);
  if (!filter || !filter->sharedMesh()) return 0.0f;
  const Bounds& local = filter->sharedMesh()->bounds();
  const Transform& frame = filter->transform();
  float lo = INFINITY, hi = -INFINITY;
  for (int corner = 0; corner < 8; ++corner) {
    // The three low bits of the corner number choose the signs of x, y and z: corner 5 (binary
    // 101) is +x, -y, +z. Transforming all eight corners takes the mesh's rotation and scale into
    // account.
    Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
    float y = frame.TransformPoint(local.center + Vector3::Scale(local.extents, sign)).y;
    lo = std::fmin(lo, y);
    hi = std::fmax(hi, y);
  }
  return (hi - lo) * 0.5f;
}

void WheelColliderBuilder::Build(VdxCarControllerV2& car) {
  if (!car.FrontLeftWheelTransform) return;
  // Heights are measured along the world's vertical, so a leaning truck would give wrong radii.
  car.transform().SetRotation(Quaternion::identity());
  SceneObject* holder = Engine::Current().CreateObject("Wheel Colliders", &car.transform());
  holder->transform().SetLocalRotation(Quaternion::identity());
  holder->transform().SetLocalPosition(Vector3::zero());
  holder->transform().SetLocalScale(Vector3::one());
  for (Transform* model : {car.FrontLeftWheelTransform.get(), car.FrontRightWheelTransform.get(),
                           car.RearLeftWheelTransform.get(), car.RearRightWheelTransform.get()})
    if (model) AddWheel(car, *model, holder->transform());
  std::vector<WheelCollider*> found = car.GetComponentsInChildren<WheelCollider>(true);
  Ref<WheelCollider>* slots[] = {&car.FrontLeftWheelCollider, &car.FrontRightWheelCollider,
                                 &car.RearLeftWheelCollider, &car.RearRightWheelCollider};
  // Slots are filled in the order of the search, which matches FL, FR, RL, RR only if the four
  // models are all present and the search follows creation order.
  for (size_t i = 0; i < 4 && i < found.size(); ++i) *slots[i] = found[i];
}

}  // namespace taiga
