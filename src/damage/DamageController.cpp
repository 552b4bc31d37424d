/*
 * Runs a knock budget for selected Story barrel missions. The first frame finds the truck's
 * notifier, fills the budget, and decides from game mode, task and mission level whether a panel
 * is shown and HandleDamage is subscribed. From then on each collision event lowers the budget,
 * rewrites the counter and may end the level.
 */
#include "damage/DamageController.h"

#include "equipment/CarEvacuation.h"
#include "platform/engine/Json.h"
#include "vehicle/VdxCarControllerV2.h"
#include "platform/ui/UiText.h"
#include "progression/level/CarView.h"
#include "progression/level/GameManager.h"
#include "progression/profile/PlayerData.h"
#include "progression/level/TaskController.h"
#include "platform/engine/Json.h"
#include "platform/engine/RunReport.h"

namespace taiga {

TAIGA_REGISTER(DamageController)

namespace {
// The run report's "player" section gains the damage budget left ("durability") when the level has one.
[[maybe_unused]] const bool kReported = (VdxCarControllerV2::AddPlayerReportExtra([](const SceneObject&, Json& section) {
  // The controller is looked up when the callback runs, because registration happens during static
  // initialization, not from a component.
  if (auto* damage = Engine::Current().FindObjectOfType<DamageController>())
    section["durability"] = damage->durability();
}), true);
}  // namespace

void DamageController::Reflect(TypeBuilder<DamageController>& t) {
  TAIGA_FIELDS(t, DamageController, damageObj, damageText, damageObj2, damageText2, damageActive, levels,
               carEv, collisionsCount)
      .Method("HandleDamage", &DamageController::HandleDamage);
}

std::string DamageController::Counter() const {
  return TextFormat::Int(durability_) + "/" + TextFormat::Int(collisionsCount);
}

void DamageController::Subscribe() {
  // With no notifier the counter still shows its starting value, but no knock lowers it.
  if (!carEv) return;
  Ref<DamageController> self = this;
  // The handler tests its reference first, so a knock reported after this controller is gone does
  // nothing.
  carEv->CollisionHappened.Add([self] { if (self) self->HandleDamage(); });
}

void DamageController::OnFirstFrame() {
  GameManager* level = GameManager::instance.get();
  if (level && level->playerCar) carEv = level->playerCar->object().GetComponent<CarEvacuation>();
  if (!carEv && level && level->playerTransform) carEv = level->playerTransform->object().GetComponent<CarEvacuation>();
  // Filled before the early return below, so durability() gives the full count on levels without a
  // budget too.
  durability_ = collisionsCount;
  if (damageObj) damageObj->SetActive(false);
  const bool story = PlayerData::GetGameRegime() == GameRegime::Story;
  const bool barrels = level && level->taskController &&
                       level->taskController->currentTask.actionRequired == ItemType::BarrelDelivery;
  if (!story || !barrels) return;
  for (int32_t entry : levels) {
    // Checked ahead of the list entry and left by return, so this level uses the second panel and
    // subscribes once, even if the list also names it.
    if (PlayerData::missionLevel == kSecondPanelLevel) {
      if (damageObj2) damageObj2->SetActive(true);
      damageActive = true;
      if (damageText2) damageText2->text = Counter();
      Subscribe();
      return;
    }
    if (PlayerData::missionLevel == entry) {
      if (damageObj) damageObj->SetActive(true);
      damageActive = true;
      if (damageText) damageText->text = Counter();
      Subscribe();
    }
  }
}

void DamageController::HandleDamage() {
  GameManager* level = GameManager::instance.get();
  if (level) level->Popup("Damaged");
  --durability_;
  if (damageText) damageText->text = Counter();
  if (damageText2) damageText2->text = Counter();
  // With a budget of 3, the counter reads 2/3, 1/3, then 0/3, and that third knock ends the level.
  if (durability_ < 1 && level) level->GameOver();
}

}  // namespace taiga
