/*
 * Turns a wheel's contact with the ground into skidmarks, ground resistance and tyre grip. The
 * first frame caches the collider, controller, body, skidmark mesh and friction curves; each
 * physics step then reads one ground hit, passes it to the marks, and for a grounded wheel with a
 * controller sets the ground model and then the grip. The curves are kept as members, edited in
 * place and written back to the collider as a whole.
 */
#include "vehicle/VdxWheelCollider.h"

#include "core/LevelState.h"
#include "vehicle/GroundSurfaces.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VdxSkidmarks.h"

namespace taiga {

TAIGA_REGISTER(VdxWheelCollider)

namespace {
constexpr float kForwardSkidSlip = 0.5f;   ///< forward slip from which marks are laid
constexpr float kSkidMinSpeed = 1;         ///< m/s of the body
constexpr float kLeadSteps = 2;            ///< the mark goes this many steps ahead (the body moves on)
constexpr float kSidewaysMarkWeight = 0.5f, kForwardMarkDivisor = 2.5f;  ///< mark darkness from the slips
constexpr float kFrictionToStiffness = 1.666f;
constexpr float kRainStiffness = 0.7f;
constexpr float kMudFastStiffness = 0.3f, kMudSlowStiffness = 0.2f;
constexpr float kMudFastSpeed = 15;        ///< km/h
constexpr float kDriftFrontSideAsymptote = 0.75f;
constexpr float kDriftRearForwardAsymptote = 1, kDriftRearSideAsymptote = 0.65f;
}  // namespace

void VdxWheelCollider::Reflect(TypeBuilder<VdxWheelCollider>& t) {
  using C = VdxWheelCollider;
  TAIGA_FIELDS(t, C, carController, carRigid, startSlipValue, skidmarks, lastSkidmark, wheelCollider,
               wheelSlipAmountSideways, wheelSlipAmountForward, forwardFrictionCurve, sidewaysFrictionCurve);
}

void VdxWheelCollider::OnFirstFrame() {
  wheelCollider = GetComponent<WheelCollider>();
  carController = GetComponentInParent<VdxCarControllerV2>();
  if (carController)
    carRigid = carController->rigid ? carController->rigid.get() : carController->GetComponent<RigidBody>();
  skidmarks = FindObjectOfType<VdxSkidmarks>();
  // Starting from the collider's own curves keeps its tuned values; ApplyGrip later overwrites
  // just the stiffness and, for DRIFT, some asymptotes.
  if (wheelCollider) {
    forwardFrictionCurve = wheelCollider->forwardFriction;
    sidewaysFrictionCurve = wheelCollider->sidewaysFriction;
  }
}

void VdxWheelCollider::OnPhysicsStep() {
  if (!wheelCollider) return;
  WheelHit hit;
  const bool grounded = wheelCollider->GetGroundHit(hit);
  // Marks come before the grounded test because they need neither ground contact nor a controller
  // to be processed, and this call is also what ends a strip.
  if (skidmarks) LaySkidmark(hit);
  if (!grounded || !carController) return;
  ApplyGround();
  ApplyGrip();
}

// Picks the key for the ground table. A dirt zone outranks the truck's own ground material, and an
// unnamed zone counts as mud. Needs carController set, which OnPhysicsStep checks before getting
// here.
const char* VdxWheelCollider::SurfaceName() const {
  const LevelState* level = LevelState::Current();
  if (level && level->InDirt()) return level->ZoneGround().empty() ? "Mud" : level->ZoneGround().c_str();
  switch (carController->_groundMaterial) {
    case GroundMaterial::Grass: return "Grass";
    case GroundMaterial::Sand: return "Sand";
    default: return "Asphalt";
  }
}

void VdxWheelCollider::ApplyGround() {
  const GroundSurface& ground = GroundSurfaces::Get(SurfaceName());
  wheelCollider->rollingResistance = ground.rollingResistance;
  wheelCollider->sinkage = ground.sinkage;
  wheelCollider->bulldozing = ground.bulldozing;
}

void VdxWheelCollider::LaySkidmark(const WheelHit& hit) {
  wheelSlipAmountSideways = Mathf::Abs(hit.sidewaysSlip);
  wheelSlipAmountForward = Mathf::Abs(hit.forwardSlip);
  const Vector3 velocity = carRigid ? carRigid->velocity() : Vector3::zero();
  const bool slipping = wheelSlipAmountForward > kForwardSkidSlip || wheelSlipAmountSideways > startSlipValue;
  if (!slipping || velocity.magnitude() <= kSkidMinSpeed) {
    lastSkidmark = -1;  // the strip ends; the next slip starts a new one
    return;
  }
  // For example, sideways slip 0.4 and forward slip 0.5 give 0.4 x 0.5 + 0.5 / 2.5 = 0.4.
  const float intensity = wheelSlipAmountSideways * kSidewaysMarkWeight + wheelSlipAmountForward / kForwardMarkDivisor;
  // At 20 m/s with a 0.02 s step the mark lands 20 x 2 x 0.02 = 0.8 m ahead of the contact point.
  const Vector3 at = hit.point + velocity * kLeadSteps * Time::fixedDeltaTime();
  // The returned section is handed back on the next slipping step, which joins the marks into one
  // strip.
  lastSkidmark = skidmarks->AddSkidMark(at, hit.normal, intensity, lastSkidmark);
}

float VdxWheelCollider::SurfaceStiffness() const {
  const VdxCarControllerV2& car = *carController;
  const PhysicMaterial* surface = nullptr;
  switch (car._groundMaterial) {
    case GroundMaterial::Asphalt: surface = car.asphaltPhysicsMaterial.get(); break;
    case GroundMaterial::Grass: surface = car.grassPhysicsMaterial.get(); break;
    case GroundMaterial::Sand: surface = car.sandPhysicsMaterial.get(); break;
  }
  if (!surface) surface = car.asphaltPhysicsMaterial.get();
  // A static friction of 0.6 comes out at about 1.0, the same grip as having no material at all.
  return surface ? surface->staticFriction * kFrictionToStiffness : 1.0f;
}

float VdxWheelCollider::WeatherStiffness(float surface) const {
  float stiffness = surface;
  const LevelState* level = LevelState::Current();
  // Rain replaces the surface value instead of scaling it, so on a wet mission asphalt, grass and
  // sand all grip alike.
  if (level && level->MissionRain()) stiffness = kRainStiffness;
  // Mud wins over rain.
  if (level && level->InDirt())
    stiffness = carController && carController->speed > kMudFastSpeed ? kMudFastStiffness : kMudSlowStiffness;
  return stiffness;
}

// Compares collider identity, so any wheel other than the two front ones, extra rear wheels
// included, counts as rear. Needs carController set.
bool VdxWheelCollider::IsFrontWheel() const {
  const WheelCollider* self = wheelCollider;
  return self && (self == carController->FrontLeftWheelCollider.get() ||
                  self == carController->FrontRightWheelCollider.get());
}

void VdxWheelCollider::ApplyGrip() {
  const float stiffness = WeatherStiffness(SurfaceStiffness());
  forwardFrictionCurve.stiffness = stiffness;
  sidewaysFrictionCurve.stiffness = stiffness;
  // Drift lowers sideways grip past the slip peak more at the rear (0.65) than at the front
  // (0.75), so the tail slides out first.
  if (carController->_wheelTypeChoise == WheelType::DRIFT) {
    if (IsFrontWheel()) {
      sidewaysFrictionCurve.asymptoteValue = kDriftFrontSideAsymptote;
    } else {
      forwardFrictionCurve.asymptoteValue = kDriftRearForwardAsymptote;
      sidewaysFrictionCurve.asymptoteValue = kDriftRearSideAsymptote;
    }
  }
  // The members are copies, so the edits above reach the physics only through these assignments.
  wheelCollider->forwardFriction = forwardFrictionCurve;
  wheelCollider->sidewaysFriction = sidewaysFrictionCurve;
}

}  // namespace taiga
