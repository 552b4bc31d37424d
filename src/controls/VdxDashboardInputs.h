#pragma once

#include "platform/engine/Api.h"
#include "platform/ui/RectTransform.h"

namespace taiga {

/// Which UI kind the dashboard needles belong to.
enum class UIType : int32_t { UI = 0, NGUI = 1 };
TAIGA_ENUM(UIType, UI, NGUI)

/// The dashboard's values, filled every frame by the driven truck's controller and read by the display.
class VdxDashboardInputs : public Component {
  TAIGA_COMPONENT(VdxDashboardInputs)
 public:
  UIType _UIType = UIType::UI;
  Ref<SceneObject> RPMNeedle, KMHNeedle;       ///< the needles (content)
  Ref<RectTransform> RPMNeedleUI, KMHNeedleUI; ///< their rect transforms (GetNeedles, UI kind)
  Ref<SceneObject> RPMNeedleNGUI, KMHNeedleNGUI;  ///< the needles themselves (GetNeedles, NGUI kind)
  float RPM = 0;        ///< engine speed, rev/min
  float KMH = 0;        ///< road speed, km/h
  float Gear = 0;       ///< 0 first gear, -1 reversing
  bool NGear = false;   ///< show neutral (a gear change is in progress)
  bool ABS = false, ESP = false, Park = false, Headlights = false;  ///< lamps

  static void Reflect(TypeBuilder<VdxDashboardInputs>& t);
  /// Looks up the needles for the UI kind; called by the truck controller when it starts.
  void GetNeedles();
};

}  // namespace taiga
