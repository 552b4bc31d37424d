#include "equipment/CranePanelSwitch.h"

namespace taiga {

TAIGA_REGISTER(CranePanelSwitch)

void CranePanelSwitch::Reflect(TypeBuilder<CranePanelSwitch>& t) {
  TAIGA_FIELDS(t, CranePanelSwitch, cranePanel, drivePanel)
      .Method("ShowCrane", &CranePanelSwitch::ShowCrane)
      .Method("ShowDrive", &CranePanelSwitch::ShowDrive);
}

void CranePanelSwitch::Show(bool crane) {
  if (cranePanel) cranePanel->SetActive(crane);
  if (drivePanel) drivePanel->SetActive(!crane);
}

}  // namespace taiga
