#include "progression/menu/MenuScreens.h"

#include <algorithm>

namespace taiga {

TAIGA_REGISTER(MenuScreens)

void MenuScreens::Reflect(TypeBuilder<MenuScreens>& t) {
  TAIGA_FIELDS(t, MenuScreens, screens).Method("Open", &MenuScreens::Open);
}

MenuScreens* MenuScreens::Find() { return Engine::Current().FindObjectOfType<MenuScreens>(); }

void MenuScreens::OnCreated() {
  for (const Ref<SceneObject>& s : screens)
    if (s && s->activeSelf() && !current_) current_ = s;
    else if (s) s->SetActive(false);
}

// Others first, so that a screen's disabled hook (the garage hands the camera back) runs before the next
// screen's enabled hook takes the camera.
void MenuScreens::Show(SceneObject* screen) {
  if (!screen) return;
  if (current_ && current_.get() != screen) {
    history_.push_back(current_);
    if (history_.size() > screens.size()) history_.erase(history_.begin());
  }
  for (const Ref<SceneObject>& s : screens)
    if (s && s.get() != screen && s->activeSelf()) s->SetActive(false);
  if (!screen->activeSelf()) screen->SetActive(true);
  current_ = screen;
}

void MenuScreens::Open(const std::string& name) {
  for (const Ref<SceneObject>& s : screens)
    if (s && s->name == name) {
      Show(s.get());
      return;
    }
  Log::Warning("MenuScreens: no screen named '" + name + "'");
}

void MenuScreens::OnFrame() {
  for (const Ref<SceneObject>& s : screens)
    if (s && s != current_ && s->activeSelf()) {  // opened by the menu's own logic
      Show(s.get());
      return;
    }
  if (current_ && current_->activeSelf()) return;
  while (!history_.empty()) {  // the screen closed itself
    Ref<SceneObject> previous = history_.back();
    history_.pop_back();
    if (previous) {
      current_ = nullptr;
      Show(previous.get());
      return;
    }
  }
}

}  // namespace taiga
