/*
 * Swaps the mission text and its tab, folding the text once its timer runs out. OnFrame counts
 * game time only while the body is active, and Expand starts the count afresh.
 */
#include "controls/MissionTextPanel.h"

namespace taiga {

TAIGA_REGISTER(MissionTextPanel)

void MissionTextPanel::Reflect(TypeBuilder<MissionTextPanel>& t) {
  TAIGA_FIELDS(t, MissionTextPanel, body, tab, showSeconds)
      .Method("Collapse", &MissionTextPanel::Collapse)
      .Method("Expand", &MissionTextPanel::Expand)
      .Method("Toggle", &MissionTextPanel::Toggle);
}

void MissionTextPanel::OnFrame() {
  if (!body || !body->activeSelf()) return;
  if (tab && tab->activeSelf()) tab->SetActive(false);  // the mission controller unfolded it
  shownFor_ += Time::deltaTime();
  if (shownFor_ >= showSeconds) Collapse();
}

void MissionTextPanel::Collapse() {
  // Without a body the tab is left as it is.
  if (!body) return;
  body->SetActive(false);
  if (tab) tab->SetActive(true);
}

void MissionTextPanel::Expand() {
  if (!body) return;
  shownFor_ = 0;
  body->SetActive(true);
  if (tab) tab->SetActive(false);
}

void MissionTextPanel::Toggle() {
  // A missing body falls through to Expand, which returns at once.
  if (body && body->activeSelf()) Collapse();
  else Expand();
}

}  // namespace taiga
