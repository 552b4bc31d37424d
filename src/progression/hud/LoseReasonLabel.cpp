/*
 * Writes the reason for a loss into a label when its object is enabled. The text is read once at
 * that moment, so the cause or the cargo-lost message must be set before the screen appears.
 */
#include "progression/hud/LoseReasonLabel.h"

#include "progression/level/GameManager.h"
#include "core/LoseReason.h"

namespace taiga {

TAIGA_REGISTER(LoseReasonLabel)

void LoseReasonLabel::Reflect(TypeBuilder<LoseReasonLabel>& t) { TAIGA_FIELDS(t, LoseReasonLabel, label); }

void LoseReasonLabel::OnEnabled() {
  if (!label) label = GetComponent<UiText>();
  if (!label) return;
  LoseCause cause = LoseReason::cause();
  const GameManager* level = GameManager::instance;
  if (cause == LoseCause::None && level && level->lostLogMessage && level->lostLogMessage->activeInHierarchy())
    cause = LoseCause::CargoLost;
  label->text = LoseReason::Text(cause);
}

}  // namespace taiga
