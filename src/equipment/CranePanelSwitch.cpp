#include "equipment/CranePanelSwitch.h"

#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(CranePanelSwitch)

void CranePanelSwitch::Reflect(TypeBuilder<CranePanelSwitch>& t) {
  TAIGA_FIELDS(t, CranePanelSwitch, cranePanel, drivePanel)
      .Method("ShowCrane", &CranePanelSwitch::ShowCrane)
      .Method("ShowDrive", &CranePanelSwitch::ShowDrive);
}

// The truck stands on its parking brake while the crane works: its driving controls are off (a parked
// truck holds its handbrake), so neither the crane's reactions nor stray driving keys roll it away.
void CranePanelSwitch::Show(bool crane) {
  if (cranePanel) cranePanel->SetActive(crane);
  if (drivePanel) drivePanel->SetActive(!crane);
  if (VdxCarControllerV2* truck = VdxCarControllerV2::Player()) truck->canControl = !crane;
}

}  // namespace taiga
