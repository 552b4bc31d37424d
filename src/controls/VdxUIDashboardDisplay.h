#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace taiga {

class VdxDashboardInputs;

/// The dashboard display: engine speed, road speed and gear labels and the ABS, ESP, parking-brake and
/// headlight lamps, refreshed from the dashboard inputs 25 times a second by a timed routine.
class VdxUIDashboardDisplay : public Component {
  TAIGA_COMPONENT(VdxUIDashboardDisplay)
 public:
  Ref<VdxDashboardInputs> inputs;  ///< on the same object (first frame)
  Ref<UiText> RPMLabel, KMHLabel, GearLabel;  ///< any may be absent
  Ref<UiImage> ABS, ESP, Park, Headlights;    ///< lamps; any may be absent

  static void Reflect(TypeBuilder<VdxUIDashboardDisplay>& t);
  void OnFirstFrame() override;
  void OnEnabled() override;
  /// The refresh loop: every 0.04 s, labels and lamps from the inputs.
  Routine DisplayLoop();
  /// Writes the labels and lamps once.
  void Refresh();

  /// The gear label: "N" while shifting, "R" for a negative gear, else gear + 1 ("1" for first gear).
  static std::string GearText(float gear, bool neutral);
};

}  // namespace taiga
