#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class Button;
class HarvesterHand;
class RigidBody;

/// The harvester's felling head. When every grip zone encloses a tree, the first zone's tree log is taken:
/// a weightless body carried under the first zone; the saw button (valid 0.5 s, "ButtonClickInactive")
/// cuts a gripped tree: saw sound, the standing model hidden, the log renamed "Cargo". When a zone lets go
/// the log drops with gravity into `treesContainer`.
class HarvesterHandHandler : public Component {
  TAIGA_COMPONENT(HarvesterHandHandler)
 public:
  std::vector<Ref<HarvesterHand>> hands;  ///< grip zones; the first is the master
  Ref<RigidBody> treeRigidbody;           ///< the log held now
  Ref<Button> buttonSaw;                  ///< the saw button
  Ref<Transform> treesContainer;          ///< where released logs go

  static constexpr float kSawWindow = 0.5f;   ///< s a saw press counts
  static constexpr float kLogMass = 50;       ///< kg of a held log
  static constexpr float kHeldAngularDrag = 7;
  static constexpr float kDroppedAngularDrag = 1;

  static void Reflect(TypeBuilder<HarvesterHandHandler>& t);
  void OnFirstFrame() override;
  /// The saw button's click.
  void ButtonSawClicked();
  /// End of the saw press's half second.
  void ButtonClickInactive() { buttonSawClicked_ = false; }
  /// The log-fall sound, for scene content (an animation event).
  void SoundFall();
  /// Takes or releases the log after the grip zones' states.
  void ChangeTreeState();
  bool sawClicked() const { return buttonSawClicked_; }

 private:
  RigidBody* GetTreeRigidbody();
  void LetGo();  ///< drops the held trunk into the trees' container
  void SetSawInteractable(bool interactable);
  bool buttonSawClicked_ = false;
};

}  // namespace taiga
