#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

/// The root of the in-level interface (a prefab every level shares): its buttons call these, and each
/// passes the call on to the level's controller (GameManager.instance), so the interface names nothing
/// outside itself. Without a level controller the calls do nothing.
class LevelHud : public Component {
  TAIGA_COMPONENT(LevelHud)
 public:
  static void Reflect(TypeBuilder<LevelHud>& t);

  void Pause();
  void Play();
  void Restart();
  void Menu();
  void NextLevel();
  void LoadLast();
  void DiffLock();
  void LowGear();
  void TutorialCompleted();
  void Popup(const std::string& message);
};

}  // namespace taiga
