/*
 * Carries cargo along with a load bed by changing parents on entry and exit; other colliders pass
 * through untouched.
 */
#include "equipment/LogTrigger.h"

#include "equipment/CargoRules.h"
#include "platform/physics/Collider.h"
#include "progression/level/GameManager.h"

namespace taiga {

TAIGA_REGISTER(LogTrigger)

void LogTrigger::Reflect(TypeBuilder<LogTrigger>&) {}

void LogTrigger::OnTriggerEnter(Collider& other) {
  if (CargoRules::IsCargo(other)) other.transform().SetParent(&transform());
}

void LogTrigger::OnTriggerLeave(Collider& other) {
  if (!CargoRules::IsCargo(other)) return;
  // With no level or no player vehicle the piece gets a null parent.
  Transform* player = GameManager::instance ? GameManager::instance->playerTransform.get() : nullptr;
  other.transform().SetParent(player ? player->parent() : nullptr);
}

}  // namespace taiga
