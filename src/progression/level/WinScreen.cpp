/*
 * Presents the win panel. Show pauses the game, activates the panel and starts the count-up
 * routine, which AE_ShowMoney can start again.
 */
#include "progression/level/WinScreen.h"

#include "progression/level/AudioManager.h"
#include "progression/level/GameManager.h"

namespace taiga {

TAIGA_REGISTER(WinScreen)

void WinScreen::Reflect(TypeBuilder<WinScreen>& t) {
  // The name "cr_MoneyTick" must match the string given to StartRoutine below.
  TAIGA_FIELDS(t, WinScreen, money, anim)
      .Method("AE_ShowMoney", &WinScreen::AE_ShowMoney)
      .Method("cr_MoneyTick", &WinScreen::MoneyTick);
}

void WinScreen::Show(int reward) {
  if (GameManager::instance) GameManager::instance->Pause();
  object().SetActive(true);
  if (AudioManager::instance) AudioManager::instance->PlaySound("win");
  // Stored before the routine starts, because MoneyTick reads it.
  reward_ = reward;
  if (anim) anim->Play("WinScreen");
  StartRoutine("cr_MoneyTick");
}

void WinScreen::AE_ShowMoney() { StartRoutine("cr_MoneyTick"); }

int WinScreen::CountAt(int reward, float t, float duration) {
  // A reward of 333 at 0.5 s of 1 s gives 166.5, shown as 166. `duration` must not be zero.
  return int(float(reward) * t / duration);  // toward zero
}

Routine WinScreen::MoneyTick() {
  float t = 0;
  while (t < money_anim_time_) {
    if (money) money->text = TextFormat::Int(CountAt(reward_, t, money_anim_time_));
    t += Time::unscaledDeltaTime();
    co_await Wait::NextFrame();
  }
  // The loop's last value is taken before the full duration, so this writes the exact reward.
  if (money) money->text = TextFormat::Int(reward_);
}

}  // namespace taiga
