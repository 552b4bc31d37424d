/*
 * Describes the live menu as JSON for the run report, without changing anything in it. Register
 * hands over a callback, and each time that runs, Section looks up the menu's objects afresh and
 * passes them to the small helpers, so no pointer is kept between reports. Missing objects become
 * null, false, an empty string or an absent key.
 */
#include "progression/menu/MenuReport.h"

#include "platform/engine/Api.h"
#include "platform/ui/UiImage.h"
#include "progression/garage/GarageMenu.h"
#include "progression/menu/MenuController.h"
#include "progression/menu/MenuScreens.h"
#include "progression/garage/UpgradeController.h"
#include "progression/garage/UpgradeController2.h"
#include "platform/engine/Json.h"
#include "platform/engine/RunReport.h"

namespace taiga::MenuReport {
namespace {

// A missing label reads the same as an empty one, which keeps its key in the report.
std::string Text(const Ref<UiText>& label) { return label ? label->text : ""; }
Json ButtonState(const Ref<Button>& b) {
  if (!b) return nullptr;
  return {{"interactable", b->interactable}, {"active", b->object().activeInHierarchy()}};
}

// `locked` is true only if child 1 exists and has an enabled image, the same image MenuController
// disables when it opens a level.
Json LevelButton(const Button& b) {
  bool locked = false;
  if (b.transform().childCount() > 1)
    if (const UiImage* lock = b.transform().GetChild(1)->object().GetComponent<UiImage>()) locked = lock->enabled();
  const UiImage* image = b.GetComponent<UiImage>();
  return {{"interactable", b.interactable}, {"locked", locked}, {"sprite", image ? image->sprite.name : ""}};
}

// Each && tests the reference before using it, so a missing arrow or coin image reports false.
Json Garage(const GarageMenu& g) {
  return {{"numberCar", g.numberCar},
          {"CostText", Text(g.CostText)},
          {"EngineText", Text(g.EngineText)},
          {"BreaksText", Text(g.BreaksText)},
          {"TiresText", Text(g.TiresText)},
          {"MoneyText", Text(g.MoneyText)},
          {"leftInteractable", g.LeftButton && g.LeftButton->interactable},
          {"rightInteractable", g.RightButton && g.RightButton->interactable},
          {"coinShown", g.CoinSpriteImage && g.CoinSpriteImage->enabled()},
          {"active", g.object().activeInHierarchy()}};
}

// A template because both upgrade controllers are read through the same member names; renaming a
// member in one of them stops this from compiling.
template <class Panel>
Json UpgradePanel(const Panel& u) {
  return {{"active", u.object().activeInHierarchy()},
          {"moneyText", Text(u.moneyText)},
          {"engineText", Text(u.engineText)},
          {"breaksText", Text(u.breaksText)},
          {"steerText", Text(u.steerText)},
          {"engineLevelText", Text(u.engineLevelText)},
          {"breaksLevelText", Text(u.breaksLevelText)},
          {"steerLevelText", Text(u.steerLevelText)},
          {"engineButton", ButtonState(u.engineButton)},
          {"breaksButton", ButtonState(u.breaksButton)},
          {"towButton", ButtonState(u.towButton)}};
}

// Without a MenuController the whole section is null, whatever other objects are found.
Json Section() {
  Engine& e = Engine::Current();
  const MenuController* menu = e.FindObjectOfType<MenuController>(true);
  if (!menu) return nullptr;
  const MenuScreens* screens = e.FindObjectOfType<MenuScreens>(true);
  Json buttons = Json::array();
  // An empty entry is reported as null instead of being dropped, so position i still means level i
  // + 1.
  for (const Ref<Button>& b : menu->lvl_buttons) buttons.push_back(b ? LevelButton(*b) : Json(nullptr));
  Json out = {{"screen", screens && screens->current() ? screens->current()->name : ""},
              {"gameRegime", EnumToString(menu->gameRegime)},
              {"currentLevel", menu->currentLevel()},
              {"carType", EnumToString(menu->carType)},
              {"levelButtons", buttons}};
  // These three keys appear only when their object is found.
  if (const GarageMenu* g = e.FindObjectOfType<GarageMenu>(true)) out["garage"] = Garage(*g);
  if (const UpgradeController* u = e.FindObjectOfType<UpgradeController>(true)) out["upgrades"] = UpgradePanel(*u);
  if (const UpgradeController2* u = e.FindObjectOfType<UpgradeController2>(true)) out["garageUpgrades"] = UpgradePanel(*u);
  return out;
}

}  // namespace

void Register() { RunReport::SetSection("menu", [] { return Section(); }); }

}  // namespace taiga::MenuReport
