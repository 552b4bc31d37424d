#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

class BoxCollider;
class CanvasGroup;
class UiText;

/// The win of a bed-loading mission of its `kind`: "felling" (the harvester fells trunks and lays them on
/// its bed) or "crane" (the logging truck's crane lifts logs from the ground onto its bed). The mission is
/// complete once as many pieces as it asks for (`quantityActionRequired`, at least one) lie still on the
/// load bed of the player's truck for `settleSeconds`. A piece counts when it is one of the job's (felling:
/// a cut trunk, named "Cargo", in `treesContainer`; crane: a log tagged "Cargo", in `treesContainer` or
/// riding on the bed), is not held by the head or the grapple, lies inside the bed's load-bed volume (the
/// truck's LogTrigger box) and has come to rest. Keeps the mission controller's counters (felling: trees
/// cut; both: pieces on the truck) and shows "ON THE BED n/N" in `label`. A mission of another kind: does
/// nothing and hides the label. While the game is paused (the pause
/// menu, the win and lose screens) the felling interface (`group`) is hidden and lets pointers through.
class FellingJob : public Component {
  TAIGA_COMPONENT(FellingJob)
 public:
  std::string kind = "felling";   ///< the mission kind this job wins: "felling" or "crane"
  Ref<Transform> treesContainer;  ///< where the level's trees (felling) or logs (crane) lie
  Ref<UiText> label;              ///< the progress text; its object is shown on felling missions only
  Ref<CanvasGroup> group;         ///< the felling interface, out of the way while the game is paused
  float settleSeconds = 1;        ///< s the trunks must lie still on the bed before the job is done
  float restSpeed = 0.25f;        ///< m/s below which a trunk is at rest

  static void Reflect(TypeBuilder<FellingJob>& t);
  void OnFrame() override;

  /// Trunks cut so far (crane: logs off the ground, held or on the bed), and those lying on the bed at
  /// rest, as last counted.
  int cut() const { return cut_; }
  int onBed() const { return onBed_; }
  bool done() const { return done_; }

 private:
  /// The load-bed volume of the player's truck, or none.
  static BoxCollider* Bed();
  static bool Inside(const BoxCollider& bed, Vector3 point);
  bool Counts(const SceneObject& piece) const;
  int cut_ = 0;
  int onBed_ = 0;
  float settled_ = 0;
  bool done_ = false;
};

}  // namespace taiga
