#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class BoxCollider;
class CanvasGroup;
class UiText;

/// The win of a felling mission (the running mission's kind is "felling"): the mission is complete once
/// as many felled trunks as it asks for (`quantityActionRequired`, at least one) lie still on the load bed
/// of the player's truck for `settleSeconds`. A trunk counts when it was cut (named "Cargo"), is not held
/// by the head, lies inside the bed's load-bed volume (the truck's LogTrigger box) and has come to rest.
/// Keeps the mission controller's counters (trees cut, trunks on the truck) and shows "ON THE BED n/N" in
/// `label`. Any other mission: does nothing and hides the label. While the game is paused (the pause
/// menu, the win and lose screens) the felling interface (`group`) is hidden and lets pointers through.
class FellingJob : public Component {
  TAIGA_COMPONENT(FellingJob)
 public:
  Ref<Transform> treesContainer;  ///< where the level's prepared and felled trees are (the head's container)
  Ref<UiText> label;              ///< the progress text; its object is shown on felling missions only
  Ref<CanvasGroup> group;         ///< the felling interface, out of the way while the game is paused
  float settleSeconds = 1;        ///< s the trunks must lie still on the bed before the job is done
  float restSpeed = 0.25f;        ///< m/s below which a trunk is at rest

  static void Reflect(TypeBuilder<FellingJob>& t);
  void OnFrame() override;

  /// Trunks cut so far, and those lying on the bed at rest, as last counted.
  int cut() const { return cut_; }
  int onBed() const { return onBed_; }
  bool done() const { return done_; }

 private:
  /// The load-bed volume of the player's truck, or none.
  static BoxCollider* Bed();
  static bool Inside(const BoxCollider& bed, Vector3 point);
  int cut_ = 0;
  int onBed_ = 0;
  float settled_ = 0;
  bool done_ = false;
};

}  // namespace taiga
