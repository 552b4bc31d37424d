#include "controls/VdxDashboardInputs.h"

namespace taiga {

TAIGA_REGISTER(VdxDashboardInputs)

void VdxDashboardInputs::Reflect(TypeBuilder<VdxDashboardInputs>& t) {
  using C = VdxDashboardInputs;
  t.Field("_UIType", &C::_UIType)
      .Field("RPMNeedle", &C::RPMNeedle)
      .Field("KMHNeedle", &C::KMHNeedle)
      .Field("RPMNeedleUI", &C::RPMNeedleUI)
      .Field("KMHNeedleUI", &C::KMHNeedleUI)
      .Field("RPMNeedleNGUI", &C::RPMNeedleNGUI)
      .Field("KMHNeedleNGUI", &C::KMHNeedleNGUI)
      .Field("RPM", &C::RPM)
      .Field("KMH", &C::KMH)
      .Field("Gear", &C::Gear)
      .Field("NGear", &C::NGear)
      .Field("ABS", &C::ABS)
      .Field("ESP", &C::ESP)
      .Field("Park", &C::Park)
      .Field("Headlights", &C::Headlights)
      .Method("GetNeedles", &C::GetNeedles);
}

void VdxDashboardInputs::GetNeedles() {
  if (_UIType == UIType::UI) {
    RPMNeedleUI = RPMNeedle ? RPMNeedle->GetComponent<RectTransform>() : nullptr;
    KMHNeedleUI = KMHNeedle ? KMHNeedle->GetComponent<RectTransform>() : nullptr;
  } else {
    RPMNeedleNGUI = RPMNeedle;
    KMHNeedleNGUI = KMHNeedle;
  }
}

}  // namespace taiga
