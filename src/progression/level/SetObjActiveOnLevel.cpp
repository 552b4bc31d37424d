/*
 * Applies one level's object switches once, on the first frame, if the game mode matches `story`.
 */
#include "progression/level/SetObjActiveOnLevel.h"

#include "progression/profile/PlayerData.h"

namespace taiga {

TAIGA_REGISTER(SetObjActiveOnLevel)

void SetObjActiveOnLevel::Reflect(TypeBuilder<SetObjActiveOnLevel>& t) {
  TAIGA_FIELDS(t, SetObjActiveOnLevel, setActiveObj, setInactiveObj, story);
}

void SetObjActiveOnLevel::OnFirstFrame() {
  const bool storyMode = PlayerData::GetGameRegime() == GameRegime::Story;
  if (storyMode != story) return;
  const int n = PlayerData::missionLevel;
  if (n < 0) return;
  // Each list has its own bound, so they may differ in length. Switching off comes second: an
  // object in both lists ends inactive.
  if (size_t(n) < setActiveObj.size() && setActiveObj[size_t(n)]) setActiveObj[size_t(n)]->SetActive(true);
  if (size_t(n) < setInactiveObj.size())
    for (const Ref<SceneObject>& o : setInactiveObj[size_t(n)].objects)
      if (o) o->SetActive(false);
}

}  // namespace taiga
