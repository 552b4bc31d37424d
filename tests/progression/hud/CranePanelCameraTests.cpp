#include <gtest/gtest.h>

#include "cameras/VdxCamManager.h"
#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "progression/LevelSession.h"
#include "progression/level/GameManager.h"
#include "progression/level/LevelLauncher.h"

namespace taiga::test {
namespace {

// On the map's crane and felling levels the crane panel hides the driving controls and their camera
// button: its own camera button steps the same camera switch, as C does.
TEST(CranePanelCamera, TheCranePanelsCameraButtonStepsTheCamera) {
  const std::pair<int, const char*> cases[] = {{22, "CraneSite/CraneUI"}, {29, "FellingSite/FellingUI"}};
  for (const auto& [level, site] : cases) {
    SCOPED_TRACE(site);
    LevelSession session("taiga-crane-camera");
    Engine& engine = session.engine();
    ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, level));
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60);
    auto tap = [&](const std::string& path) {
      SceneObject* o = engine.Find(path);
      ASSERT_TRUE(o && o->GetComponent<Button>()) << path;
      o->GetComponent<Button>()->Click();
      engine.RunFrame(1.0f / 60);
    };
    tap(std::string(site) + "/CraneButton");
    SceneObject* cam = engine.Find(std::string(site) + "/CranePanel/CameraButton");
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->activeInHierarchy()) << "shown with the crane panel";
    VdxCamManager* manager = engine.FindObjectOfType<VdxCamManager>();
    ASSERT_NE(manager, nullptr);
    const int before = manager->cameraChangeCount;
    tap(std::string(site) + "/CranePanel/CameraButton");
    EXPECT_NE(manager->cameraChangeCount, before);
  }
}

}  // namespace
}  // namespace taiga::test
