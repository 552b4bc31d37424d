/*
 * Fills one set of needle references from RPMNeedle and KMHNeedle, chosen by _UIType; the other
 * set keeps its values.
 */
#include "controls/VdxDashboardInputs.h"

namespace taiga {

TAIGA_REGISTER(VdxDashboardInputs)

void VdxDashboardInputs::Reflect(TypeBuilder<VdxDashboardInputs>& t) {
  using C = VdxDashboardInputs;
  TAIGA_FIELDS(t, C, _UIType, RPMNeedle, KMHNeedle, RPMNeedleUI, KMHNeedleUI, RPMNeedleNGUI, KMHNeedleNGUI,
               RPM, KMH, Gear, NGear, ABS, ESP, Park, Headlights)
      .Method("GetNeedles", &C::GetNeedles);
}

void VdxDashboardInputs::GetNeedles() {
  if (_UIType == UIType::UI) {
    // A needle that is not set clears its reference instead of being dereferenced.
    RPMNeedleUI = RPMNeedle ? RPMNeedle->GetComponent<RectTransform>() : nullptr;
    KMHNeedleUI = KMHNeedle ? KMHNeedle->GetComponent<RectTransform>() : nullptr;
  } else {
    RPMNeedleNGUI = RPMNeedle;
    KMHNeedleNGUI = KMHNeedle;
  }
}

}  // namespace taiga
