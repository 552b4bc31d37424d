/*
 * Ends the level when the log hits the ground object, then updates the message and the ropes.
 * Unlike CargoCollider it does not ask which mission is running.
 */
#include "equipment/CargoLog.h"

#include "equipment/CargoRules.h"
#include "equipment/Rope.h"
#include "platform/physics/Collision.h"
#include "platform/render/components/LineRenderer.h"
#include "progression/level/GameManager.h"

namespace taiga {

namespace {
constexpr const char* kGroundName = "Terrain";
}  // namespace

TypeInfo& CargoLog::StaticType() {
  static TypeInfo& info = MakeComponentType<CargoLog>("Log", nullptr);
  return info;
}
// The initializer calls StaticType() at program start, so the type is registered without other
// code asking for it.
[[maybe_unused]] static const bool taigaRegisteredCargoLog = (CargoLog::StaticType(), true);

void CargoLog::Reflect(TypeBuilder<CargoLog>&) {}

void CargoLog::OnCollisionEnter(const Collision& collision) {
  if (!collision.object || collision.object->name != kGroundName) return;
  CargoRules::EndLevel();
  // Without a level controller only the message is skipped; the ropes are still hidden.
  if (GameManager::instance && GameManager::instance->lostLogMessage)
    GameManager::instance->lostLogMessage->SetActive(true);
  for (Rope* rope : Engine::Current().FindObjectsOfType<Rope>())
    if (rope->lr) rope->lr->SetEnabled(false);
}

}  // namespace taiga
