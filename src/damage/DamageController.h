#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class CarEvacuation;
class UiText;

/// The damage budget of chosen Story barrel deliveries: each knock the player's truck takes (counted by its
/// CarEvacuation) shows "Damaged" and uses one unit of `collisionsCount`; the counter "remaining/total"
/// is shown, and the level is lost when the budget is gone. Story level 20 uses the second panel; the
/// levels listed in `levels` use the first (a level listed twice counts every knock twice).
class DamageController : public Component {
  TAIGA_COMPONENT(DamageController)
 public:
  Ref<SceneObject> damageObj;     ///< counter panel of the listed levels
  Ref<UiText> damageText;
  Ref<SceneObject> damageObj2;    ///< counter panel of Story level 20
  Ref<UiText> damageText2;
  bool damageActive = false;      ///< the budget is in force on this level
  std::vector<int32_t> levels;    ///< Story levels with a budget
  Ref<CarEvacuation> carEv;       ///< the player's truck's notifier, found on the first frame
  int32_t collisionsCount = 3;    ///< knocks allowed

  static constexpr int kSecondPanelLevel = 20;

  static void Reflect(TypeBuilder<DamageController>& t);
  void OnFirstFrame() override;
  /// One counted knock.
  void HandleDamage();
  int durability() const { return durability_; }

 private:
  void Subscribe();
  std::string Counter() const;
  int durability_ = 3;
};

}  // namespace taiga
