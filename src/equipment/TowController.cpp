/*
 * Runs the tow coupling as a small state machine in the frame step. A click only opens a short
 * window; the frame step then compares the two tips' vehicles, and with the window open and the
 * cooldown over it builds the joint and announces the coupling. From then on the same step watches
 * the joint, and drops it once the truck's tow flags or the connected body are gone. The truck
 * controller's `towCoupled` is shared state, set here on coupling and cleared on release.
 * Collision penalties run beside this on their own timer.
 */
#include "equipment/TowController.h"

#include "vehicle/VdxUIDashboardButton.h"
#include "equipment/CarEvacuation.h"
#include "equipment/Tow.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiText.h"
#include "progression/level/GameManager.h"
#include "progression/level/MissionTimer.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {

// The connected anchors and the hand anchor that fit each vehicle model's tow eye (vehicle space, m).
const Vector3 kDefaultConnectedAnchor{0.993f, 3.4f, 7.2f};
const Vector3 kFullUralConnectedAnchor{0, 0, 8.96f};
const Vector3 kFullUralAnchor{0, -1.99f, 0};
const Vector3 kHarvesterConnectedAnchor{0, 2.34f, 8.2f};
constexpr float kLiftSpring = 50;      ///< y drive of the lifted models
constexpr float kLiftDamper = 5;
constexpr float kPitchLimit = 60;      ///< degrees either way
constexpr float kRollLimit = 5;        ///< degrees

}  // namespace

TAIGA_REGISTER(TowController)

void TowController::Reflect(TypeBuilder<TowController>& t) {
  TAIGA_FIELDS(t, TowController, uralX, uralY, uralZ, carHand, attachCar, towTipRight, towTipLeft, towObject,
               timer, car)
      .Method("ClickedAttach", &TowController::ClickedAttach)
      .Method("CantBeAttached", &TowController::CantBeAttached);
}

void TowController::OnFirstFrame() {
  // Both timers start at their thresholds, so the first frame's time already carries them past the
  // strict comparisons, and neither the first coupling nor the first penalty has to wait.
  damageTimer_ = kPenaltyInterval;
  cullDownTimer_ = kCoolDown;
  if (attachCar) attachCarText_ = attachCar->GetComponentInChildren<UiText>(true);
  if (towObject) towButton_ = towObject->GetComponent<VdxUIDashboardButton>();
  if (towButton_) {
    Ref<TowController> self = this;
    // The handler checks its reference before use, because the button may outlive this component.
    towButton_->CarDecouple.Add([self] {
      if (self && !self->CarDecoupled.empty()) self->CarDecoupled.Invoke();
    });
  }
  vdx_ = GetComponent<VdxCarControllerV2>();
}

void TowController::ClickedAttach() {
  canAttach_ = true;
  // Scheduled by name, so the string must match the method name registered in Reflect.
  Invoke("CantBeAttached", kAttachWindow);
}

void TowController::SetButton(bool interactable, const char* caption) {
  caption_ = caption;
  if (attachCar) attachCar->interactable = interactable;
  if (attachCarText_) attachCarText_->text = caption;
}

void TowController::OnFrame() {
  damageTimer_ += Time::deltaTime();
  cullDownTimer_ += Time::deltaTime();
  if (!vdx_) return;
  // Any one of three losses ends the coupling: the tow switched off, the connected body gone, or
  // `towCoupled` cleared from elsewhere. Clearing the flag and restarting the cooldown here keeps
  // the truck, the button and the joint in step.
  if (joint1_ && (!vdx_->towOn || !joint1_->connectedBody || !vdx_->towCoupled)) {
    car = nullptr;
    Destroy(joint1_.get());
    joint1_ = nullptr;
    cullDownTimer_ = 0;
    vdx_->towCoupled = false;
    return;
  }
  SceneObject* left = towTipLeft ? towTipLeft->carToEvacuate.get() : nullptr;
  SceneObject* right = towTipRight ? towTipRight->carToEvacuate.get() : nullptr;
  // An existing connection also ends the frame here, so a coupled truck never couples a second
  // time.
  if (!left || !right || left != right || (joint1_ && joint1_->connectedBody)) {
    if (vdx_->towCoupled) SetButton(true, DETACH);
    else SetButton(false, ATTACH);
    return;
  }
  SetButton(true, ATTACH);
  // A press made during the cooldown can still count: one at 2.5 s stays valid until about 3.5 s,
  // so it couples on the first frame past 3 s if both tips still touch.
  if (cullDownTimer_ <= kCoolDown || !canAttach_) return;
  Couple(*left);
}

void TowController::Couple(SceneObject& vehicle) {
  RigidBody* body = vehicle.GetComponentInParent<RigidBody>();
  // Leaving before any state changes keeps the press open, so the next frames retry until its
  // window closes.
  if (!body || !carHand) return;
  canAttach_ = false;
  vdx_->towCoupled = true;
  joint1_ = carHand->object().GetComponent<ConfigurableJoint>();
  if (!joint1_) joint1_ = carHand->object().AddComponent<ConfigurableJoint>();
  SetUpJoint(*joint1_, *body);
  car = body->object().GetComponent<CarEvacuation>();
  if (!car) car = vehicle.GetComponent<CarEvacuation>();
  if (!CarCoupled.empty()) CarCoupled.Invoke(body->object().name);
}

void TowController::SetUpJoint(ConfigurableJoint& joint, RigidBody& body) {
  using M = ConfigurableJointMotion;
  joint.xMotion = joint.yMotion = joint.zMotion = M::Locked;
  joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = M::Free;
  joint.axis = Vector3::right();
  joint.autoConfigureConnectedAnchor = false;
  joint.connectedAnchor = kDefaultConnectedAnchor;
  joint.secondaryAxis = Vector3::up();
  // One model is matched by its whole name, the other by a part of it, so an added suffix sends
  // only the first back to the default anchor.
  const std::string& name = body.object().name;
  const bool fullUral = name == "FullUral";
  const bool harvester = name.find("HarvesterTo") != std::string::npos;
  if (fullUral) {
    joint.connectedAnchor = kFullUralConnectedAnchor;
    joint.anchor = kFullUralAnchor;
  } else if (harvester) {
    // The joint's own anchor is left as it stands for this model.
    joint.connectedAnchor = kHarvesterConnectedAnchor;
  }
  if (fullUral || harvester) {
    joint.yMotion = M::Limited;
    joint.angularXMotion = M::Limited;
    joint.angularZMotion = M::Limited;
    joint.yDrive = JointDrive{};
    joint.yDrive.positionSpring = kLiftSpring;
    joint.yDrive.positionDamper = kLiftDamper;
    joint.yDrive.maximumForce = 0;
    joint.lowAngularXLimit = SoftJointLimit{};
    joint.lowAngularXLimit.limit = -kPitchLimit;
    joint.highAngularXLimit = SoftJointLimit{};
    joint.highAngularXLimit.limit = kPitchLimit;
    joint.angularZLimit = SoftJointLimit{};
    joint.angularZLimit.limit = kRollLimit;
    joint.enablePreprocessing = false;
  }
  // Linked once the anchors and limits are in place. The body must also stop being kinematic,
  // since a joint cannot pull a kinematic body along.
  joint.connectedBody = &body;
  body.isKinematic = false;
}

void TowController::OnCollisionEnter(const Collision& collision) {
  if (collision.contacts.empty() || collision.relativeVelocity.magnitude() < kPenaltySpeed) return;
  if (damageTimer_ <= kPenaltyInterval) return;
  // Restarted before the mission timer is looked at, so a hard hit while that timer is stopped
  // also uses up the interval.
  damageTimer_ = 0;
  if (!timer || !timer->timerActive) return;
  // Floors at zero: 45 s left becomes 15, 20 s left becomes 0.
  timer->residualTime = timer->residualTime <= kPenaltySeconds ? 0 : timer->residualTime - kPenaltySeconds;
  if (GameManager::instance) GameManager::instance->Popup("-30 sec");
}

}  // namespace taiga
