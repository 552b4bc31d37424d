#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "controls/HornButton.h"
#include "controls/VdxUIController.h"
#include "platform/engine/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "progression/menu/MenuFixture.h"

namespace taiga::test {
namespace {

struct Box {
  std::string name;
  float left, top, right, bottom;  // canvas units, y down
};

Box BoxOf(const RectTransform& r) {
  const UiRect local = r.rect();
  const Affine2D m = r.localToCanvas();
  const Vector2 a = m.Apply(local.min), b = m.Apply(local.max);
  return {r.object().name, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The three aspects the interface must hold at: 4:3, 16:9 and a 20:9 phone.
const std::pair<int, int> kAspects[] = {{960, 720}, {1280, 720}, {1600, 720}};

class Layout : public MenuFixture {
 protected:
  void SetScreen(int w, int h) { engine_->System<UiSystem>().SetScreenSize(w, h); }
};

// Every touch control, button and panel of the driving interface stays on the screen and clear of the
// others. Pairs that are never shown together (the wheel and the arrows, the two timers, the mission
// text and its folded tab) may share a place.
TEST_F(Layout, LevelControlsStayOnScreenAndApart) {
  SceneLoader loader(*engine_);
  SceneObject* hud = loader.InstantiatePrefab("LevelHUD");
  ASSERT_NE(hud, nullptr);
  const std::set<std::pair<std::string, std::string>> exclusive = {
      {"Left", "SteeringWheel"}, {"Right", "SteeringWheel"}, {"CareerTimerPanel", "StoryTimerPanel"},
      {"MissionTab", "MissionText"}};
  for (auto [w, h] : kAspects) {
    SetScreen(w, h);
    std::vector<Box> boxes;
    for (const char* root : {"CommonGUI", "GameGUI"}) {
      Transform* t = hud->transform().Find(root);
      ASSERT_NE(t, nullptr) << root;
      for (RectTransform* r : t->object().GetComponentsInChildren<RectTransform>(true)) {
        SceneObject& o = r->object();
        const bool control = o.GetComponent<Button>() || o.GetComponent<VdxUIController>() ||
                             o.GetComponent<HornButton>() || o.GetComponent<EventTrigger>() ||
                             o.name == "Dashboard" || o.name == "MoneyText" || o.name.find("TimerPanel") != std::string::npos;
        if (control) boxes.push_back(BoxOf(*r));
      }
    }
    ASSERT_GT(boxes.size(), 20u);
    const float width = 720.0f * w / h;
    for (const Box& b : boxes) {
      EXPECT_GE(b.left, 0) << b.name << " at " << w << "x" << h;
      EXPECT_GE(b.top, 0) << b.name << " at " << w << "x" << h;
      EXPECT_LE(b.right, width) << b.name << " at " << w << "x" << h;
      EXPECT_LE(b.bottom, 720) << b.name << " at " << w << "x" << h;
    }
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        auto pair = std::minmax(boxes[i].name, boxes[j].name);
        if (exclusive.count({pair.first, pair.second})) continue;
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " and " << boxes[j].name << " at " << w << "x" << h;
      }
  }
}

// Every element of every menu screen lies inside the canvas on a desktop and on a phone.
TEST_F(Layout, MenuElementsLieInsideTheCanvas) {
  SceneObject* canvas = engine_->Find("MenuCanvas");
  ASSERT_NE(canvas, nullptr);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    SetScreen(w, h);
    const float width = 720.0f * w / h;
    int checked = 0;
    for (RectTransform* r : canvas->GetComponentsInChildren<RectTransform>(true)) {
      const Box b = BoxOf(*r);
      ++checked;
      EXPECT_TRUE(b.left >= -0.5f && b.top >= -0.5f && b.right <= width + 0.5f && b.bottom <= 720.5f)
          << r->object().transform().path() << " at " << w << "x" << h << ": " << b.left << "," << b.top << " - "
          << b.right << "," << b.bottom;
    }
    EXPECT_GT(checked, 200);
  }
}

}  // namespace
}  // namespace taiga::test
