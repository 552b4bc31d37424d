#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

class Button;
class CarEvacuation;
class ConfigurableJoint;
class MissionTimer;
class RigidBody;
class Tow;
class UiText;
class VdxCarControllerV2;
class VdxUIDashboardButton;

/// The tow truck's coupling: when both tow tips touch the same vehicle tagged "CarToEvacuate", the attach
/// button offers "ATTACH"; a press (valid for one second, "CantBeAttached") at least 3 s after the last
/// decoupling joins the vehicle's body to the tow hand with a configurable joint shaped for the vehicle
/// model and raises CarCoupled. The coupling lasts while the truck's `towOn` is on. Hard collisions of the
/// truck (7 m/s) cost 30 s of the mission timer, at most once per 5 s. Sits next to the truck controller.
class TowController : public Component {
  TAIGA_COMPONENT(TowController)
 public:
  static constexpr const char* ATTACH = "ATTACH";  ///< caption offering the coupling
  static constexpr const char* DETACH = "DETACH";  ///< caption while coupled
  float uralX = 0, uralY = 4, uralZ = 9;          ///< scene tuning values, not read
  Ref<Transform> carHand;                          ///< the tow hand; the joint goes here
  Ref<Button> attachCar;                           ///< the attach button (caption in a child label)
  Ref<Tow> towTipRight, towTipLeft;                ///< the two tip volumes
  Ref<SceneObject> towObject;                      ///< carries the dashboard Tow button
  Ref<MissionTimer> timer;                         ///< the mission timer
  Event<const std::string&> CarCoupled;            ///< the coupled vehicle's object name
  Event<> CarDecoupled;                            ///< relayed from the dashboard Tow button
  Ref<CarEvacuation> car;                          ///< the coupled vehicle's notifier

  static constexpr float kAttachWindow = 1;      ///< s a press counts
  static constexpr float kCoolDown = 3;          ///< s after decoupling before a new coupling
  static constexpr float kPenaltyInterval = 5;   ///< s between collision penalties
  static constexpr float kPenaltySpeed = 7;      ///< m/s relative speed of a penalised collision
  static constexpr float kPenaltySeconds = 30;   ///< s taken off the mission timer

  static void Reflect(TypeBuilder<TowController>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCollisionEnter(const Collision& collision) override;
  /// The attach button's click: the press counts for one second.
  void ClickedAttach();
  /// End of the press's second.
  void CantBeAttached() { canAttach_ = false; }

  ConfigurableJoint* joint() const { return joint1_.get(); }
  bool canAttach() const { return canAttach_; }
  /// The attach button's caption as last set.
  const std::string& caption() const { return caption_; }

 private:
  void SetButton(bool interactable, const char* caption);
  void Couple(SceneObject& vehicle);
  void SetUpJoint(ConfigurableJoint& joint, RigidBody& body);

  Ref<ConfigurableJoint> joint1_;
  Ref<VdxCarControllerV2> vdx_;
  Ref<VdxUIDashboardButton> towButton_;
  Ref<UiText> attachCarText_;
  float damageTimer_ = 5;    ///< s since the last collision penalty
  float cullDownTimer_ = 3;  ///< s since the last decoupling
  bool canAttach_ = false;
  std::string caption_ = ATTACH;
};

}  // namespace taiga
