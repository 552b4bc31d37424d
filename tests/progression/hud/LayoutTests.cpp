#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "controls/HornButton.h"
#include "controls/VdxUIController.h"
#include "platform/engine/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "progression/level/Task.h"
#include "vehicle/VdxUIDashboardButton.h"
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

/// Everything the player reads or touches under `root`: buttons, touch controls, levers, sticks, the
/// dashboard, the money, the mission clocks and texts, the damage counters.
void CollectControls(SceneObject& root, std::vector<Box>& boxes) {
  for (RectTransform* r : root.GetComponentsInChildren<RectTransform>(true)) {
    SceneObject& o = r->object();
    const bool control = o.GetComponent<Button>() || o.GetComponent<VdxUIController>() || o.GetComponent<HornButton>() ||
                         o.GetComponent<EventTrigger>() || o.GetComponent<Scrollbar>() || o.GetComponent<OnScreenJoystick>() ||
                         o.name == "Dashboard" || o.name == "MoneyText" || o.name == "MissionText" || o.name == "MissionTab" ||
                         o.name.find("TimerPanel") != std::string::npos || o.name.find("DamagePanel") != std::string::npos;
    if (control) boxes.push_back(BoxOf(*r));
  }
}

// Pairs that are never shown together (the wheel and the arrows, the two timers, the mission text and its
// folded tab, the two damage counters, a lever and its own handle button) may share a place.
const std::set<std::pair<std::string, std::string>> kExclusive = {
    {"Left", "SteeringWheel"}, {"Right", "SteeringWheel"}, {"CareerTimerPanel", "StoryTimerPanel"},
    {"MissionTab", "MissionText"}, {"DamagePanel", "DamagePanel20"},
    {"CraneButton", "LoggingTruckSwitchButton"}};  // a work site's crane button covers the interface's own

void ExpectOnScreenAndApart(const std::vector<Box>& boxes, int w, int h, const std::string& what) {
  const float width = 720.0f * w / h;
  const std::string at = " at " + std::to_string(w) + "x" + std::to_string(h) + " (" + what + ")";
  for (const Box& b : boxes) {
    EXPECT_GE(b.left, 0) << b.name << at;
    EXPECT_GE(b.top, 0) << b.name << at;
    EXPECT_LE(b.right, width) << b.name << at;
    EXPECT_LE(b.bottom, 720) << b.name << at;
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      auto pair = std::minmax(boxes[i].name, boxes[j].name);
      if (kExclusive.count({pair.first, pair.second}) || boxes[i].name == boxes[j].name) continue;
      EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " and " << boxes[j].name << at;
    }
}

class Layout : public MenuFixture {
 protected:
  void SetScreen(int w, int h) { engine_->System<UiSystem>().SetScreenSize(w, h); }
};

// Every touch control, button and panel of the driving interface stays on the screen and clear of the
// others.
TEST_F(Layout, LevelControlsStayOnScreenAndApart) {
  SceneLoader loader(*engine_);
  SceneObject* hud = loader.InstantiatePrefab("LevelHUD");
  ASSERT_NE(hud, nullptr);
  for (auto [w, h] : kAspects) {
    SetScreen(w, h);
    std::vector<Box> boxes;
    for (const char* root : {"CommonGUI", "GameGUI"}) {
      Transform* t = hud->transform().Find(root);
      ASSERT_NE(t, nullptr) << root;
      CollectControls(t->object(), boxes);
    }
    ASSERT_GT(boxes.size(), 20u);
    ExpectOnScreenAndApart(boxes, w, h, "level");
  }
}

// The crane panel hides the driving controls, so it has its own camera button: where the driving one is,
// at every aspect, pressing what the driving one presses.
void ExpectTheDrivingCameraButton(SceneObject& cranePanel, SceneObject& drivingCam, int w, int h) {
  Transform* cam = cranePanel.transform().Find("CameraButton");
  ASSERT_NE(cam, nullptr) << cranePanel.transform().path() << " has no camera button";
  const Box a = BoxOf(*cam->object().GetComponent<RectTransform>()), b = BoxOf(*drivingCam.GetComponent<RectTransform>());
  EXPECT_TRUE(a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
      << cranePanel.transform().path() << " at " << w << "x" << h << ": " << a.left << "," << a.top << " - " << a.right
      << "," << a.bottom << " against " << b.left << "," << b.top << " - " << b.right << "," << b.bottom;
  Button* button = cam->object().GetComponent<Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(cam->object().GetComponentInChildren<UiText>(true)->text,
            drivingCam.GetComponentInChildren<UiText>(true)->text);
  if (!drivingCam.GetComponent<Button>()->onClickCalls.empty() && !button->onClickCalls.empty()) {
    // (a map site's button is wired to the level interface's camera switch in the game scene)
    const UiCall& mine = button->onClickCalls.front();
    const UiCall& driving = drivingCam.GetComponent<Button>()->onClickCalls.front();
    EXPECT_EQ(button->onClickCalls.size(), 1u);
    EXPECT_EQ(mine.method, driving.method);
    EXPECT_EQ(mine.target.get(), driving.target.get());
  }
}

// The work yards' driving panel and crane panel, each with the mission clock and text over it: on the
// screen and apart at every aspect, like the level's interface. The crane panel's camera button stands
// where the driving panel's does.
TEST_F(Layout, WorkYardPanelsStayOnScreenAndApart) {
  struct Case { const char* scene; const char* panel; } cases[] = {
      {"yard_logs", "DrivePanel"}, {"yard_logs", "CranePanel"}, {"yard_felling", "DrivePanel"},
      {"yard_felling", "CranePanel"}, {"yard_timber", "DrivePanel"}, {"yard_timber", "CranePanel"},
      {"yard_tow", "DrivePanel"}, {"yard_barrels", "DrivePanel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.panel);
    ASSERT_TRUE(engine_->LoadSceneNow(c.scene));
    Frames(1);
    SceneObject* ui = engine_->Find("UI");
    ASSERT_NE(ui, nullptr);
    for (auto [w, h] : kAspects) {
      SetScreen(w, h);
      std::vector<Box> boxes;
      for (int i = 0; i < ui->transform().childCount(); ++i) {
        SceneObject& part = ui->transform().GetChild(i)->object();
        const bool otherPanel = (part.name == "DrivePanel" || part.name == "CranePanel") && part.name != c.panel;
        const bool alone = part.name == "LoseScreen" || part.name == "LostLogMessage";  // shown over everything
        if (!otherPanel && !alone) CollectControls(part, boxes);
      }
      ASSERT_GT(boxes.size(), 6u);
      ExpectOnScreenAndApart(boxes, w, h, c.scene);
      if (std::string(c.panel) == "CranePanel") {
        Transform* panel = ui->transform().Find("CranePanel");
        Transform* drivingCam = ui->transform().Find("DrivePanel/TouchControls/CameraButton");
        ASSERT_TRUE(panel && drivingCam);
        ExpectTheDrivingCameraButton(panel->object(), drivingCam->object(), w, h);
      }
    }
  }
}

// The map's work canvases over the level interface, as each job shows them: the tow buttons, the damage
// counters, and the crane and felling sites' buttons, progress and crane panels (which hide the cab
// controls, and show their own camera button where the level's is). On the screen and apart at every aspect.
TEST_F(Layout, MapWorkPanelsStayOnScreenAndClearOfTheLevelInterface) {
  SceneLoader loader(*engine_);
  std::map<std::string, SceneObject*> roots;
  for (const char* prefab : {"LevelHUD", "WorkSites", "CraneSite", "FellingSite"}) {
    roots[prefab] = loader.InstantiatePrefab(prefab);
    ASSERT_NE(roots[prefab], nullptr) << prefab;
  }
  const std::vector<std::string> driving = {"LevelHUD:CommonGUI", "LevelHUD:GameGUI"};
  const std::vector<std::string> cranePanel = {"LevelHUD:CommonGUI/PauseButton", "LevelHUD:CommonGUI/MoneyText",
                                               "LevelHUD:GameGUI"};
  auto with = [](std::vector<std::string> parts, std::initializer_list<const char*> more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
  };
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"tow", with(driving, {"WorkSites:WorkUI/TowButtons"})},
      {"damage budget", with(driving, {"WorkSites:WorkUI/DamagePanel", "WorkSites:WorkUI/DamagePanel20"})},
      {"crane site, driving", with(driving, {"CraneSite:CraneUI/CraneButton", "CraneSite:CraneUI/Progress"})},
      {"crane site, crane", with(cranePanel, {"CraneSite:CraneUI/Progress", "CraneSite:CraneUI/CranePanel"})},
      {"felling site, driving", with(driving, {"FellingSite:FellingUI/CraneButton", "FellingSite:FellingUI/Progress"})},
      {"felling site, crane", with(cranePanel, {"FellingSite:FellingUI/Progress", "FellingSite:FellingUI/CranePanel"})}};
  for (const auto& [what, parts] : cases) {
    for (auto [w, h] : kAspects) {
      SetScreen(w, h);
      std::vector<Box> boxes;
      for (const std::string& part : parts) {
        const size_t colon = part.find(':');
        Transform* t = roots[part.substr(0, colon)]->transform().Find(part.substr(colon + 1));
        ASSERT_NE(t, nullptr) << part;
        if (t->object().name == "Progress") {  // the job's count, read over the view
          boxes.push_back(BoxOf(*t->object().GetComponent<RectTransform>()));
        } else {
          CollectControls(t->object(), boxes);
        }
      }
      ASSERT_GT(boxes.size(), 8u) << what;
      ExpectOnScreenAndApart(boxes, w, h, what);
      if (parts.back().find("/CranePanel") != std::string::npos) {
        const std::string& panel = parts.back();
        Transform* t = roots[panel.substr(0, panel.find(':'))]->transform().Find(panel.substr(panel.find(':') + 1));
        Transform* levelCam = roots["LevelHUD"]->transform().Find("CommonGUI/CarGUI/CameraButton");
        ASSERT_TRUE(t && levelCam);
        ExpectTheDrivingCameraButton(t->object(), levelCam->object(), w, h);
      }
    }
  }
}

// A crane lever's caption reads with the lever held at either end, and a stick's with the knob pulled to
// its rim in any direction: the handle never covers it, and it stays on the screen. In the yards and on the
// map's crane and felling sites.
TEST_F(Layout, CraneControlCaptionsStayClearOfTheirHandles) {
  std::vector<SceneObject*> panels;
  SceneLoader loader(*engine_);
  for (const char* prefab : {"CraneSite", "FellingSite"}) {
    SceneObject* site = loader.InstantiatePrefab(prefab);
    ASSERT_NE(site, nullptr) << prefab;
    panels.push_back(site);
  }
  auto check = [&](SceneObject& root, const std::string& what) {
    int controls = 0;
    for (auto [w, h] : kAspects) {
      SetScreen(w, h);
      const std::string at = what + " at " + std::to_string(w) + "x" + std::to_string(h);
      auto clear = [&](const Box& handle, const Box& caption, const std::string& pose) {
        EXPECT_FALSE(Overlap(handle, caption)) << caption.name << " of " << at << " " << pose;
        EXPECT_TRUE(caption.top >= 0 && caption.bottom <= 720) << caption.name << " of " << at;
      };
      for (Scrollbar* bar : root.GetComponentsInChildren<Scrollbar>(true)) {
        Transform* caption = bar->object().transform().Find("Caption");
        if (!caption) continue;
        ++controls;
        for (float end : {0.0f, 1.0f}) {
          bar->SetValue(end);
          bar->UpdateHandle();
          clear(BoxOf(*bar->handleRect), BoxOf(*caption->object().GetComponent<RectTransform>()),
                bar->object().name + " held at " + std::to_string(end));
        }
        bar->SetValue(0.5f);
      }
      for (OnScreenJoystick* stick : root.GetComponentsInChildren<OnScreenJoystick>(true)) {
        Transform* caption = stick->object().transform().Find("Caption");
        ASSERT_TRUE(caption && stick->knob) << stick->object().name;
        ++controls;
        const float reach = stick->radius > 0 ? stick->radius : stick->GetComponent<RectTransform>()->rect().size().x / 2;
        for (Vector2 rim : {Vector2{0, reach}, Vector2{0, -reach}, Vector2{reach, 0}, Vector2{-reach, 0}}) {
          stick->knob->anchoredPosition = rim;
          clear(BoxOf(*stick->knob), BoxOf(*caption->object().GetComponent<RectTransform>()),
                stick->object().name + " pulled to " + std::to_string(rim.x) + "," + std::to_string(rim.y));
        }
        stick->knob->anchoredPosition = {};
      }
    }
    EXPECT_EQ(controls, 3 * 5) << what << ": two sticks and three levers";
  };
  for (SceneObject* site : panels) check(*site, site->name);
  for (const char* yard : {"yard_logs", "yard_felling", "yard_timber"}) {
    ASSERT_TRUE(engine_->LoadSceneNow(yard));
    Frames(1);
    SceneObject* ui = engine_->Find("UI");
    ASSERT_NE(ui, nullptr) << yard;
    check(*ui, yard);
  }
}

// The dashboard shades a switch's own image white (on) or dark grey (off). Its caption reads either way:
// it stands clear in brightness of what is drawn behind it, the switch's face or, without one, the image.
TEST_F(Layout, DashboardSwitchCaptionsReadWithTheSwitchOnAndOff) {
  auto brightness = [](const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  auto check = [&](SceneObject& root, const std::string& what) {
    int switches = 0;
    for (VdxUIDashboardButton* sw : root.GetComponentsInChildren<VdxUIDashboardButton>(true)) {
      SceneObject& o = sw->object();
      const bool shaded = sw->_buttonType != ButtonType::Start && sw->_buttonType != ButtonType::Tow;
      Transform* face = o.transform().Find("Face");
      UiText* caption = o.GetComponentInChildren<UiText>(true);
      ASSERT_NE(caption, nullptr) << what << " " << o.name;
      for (float level : shaded ? std::vector<float>{1.0f, 0.25f} : std::vector<float>{1.0f}) {
        const Color behind = face ? face->object().GetComponent<UiImage>()->color : Color{level, level, level, 1};
        EXPECT_GT(std::fabs(brightness(caption->color) - brightness(behind)), 0.45f)
            << what << " " << o.name << " shaded to " << level;
      }
      ++switches;
    }
    EXPECT_EQ(switches, 6) << what;
  };
  SceneLoader loader(*engine_);
  SceneObject* hud = loader.InstantiatePrefab("LevelHUD");
  ASSERT_NE(hud, nullptr);
  check(*hud, "level");
  for (const char* yard : {"yard_logs", "yard_tow"}) {
    ASSERT_TRUE(engine_->LoadSceneNow(yard));
    SceneObject* ui = engine_->Find("UI");
    ASSERT_NE(ui, nullptr) << yard;
    check(*ui, yard);
  }
}

// Every mission text of both modes, as the level's text panel shows it, fits the panel whole at every
// aspect: wrapped between words or drawn smaller, every word kept.
TEST_F(Layout, EveryMissionTextFitsItsPanelAtEveryAspect) {
  std::ifstream in(std::string(TAIGA_CONTENT_DIR) + "/scenes/game.json");
  const Json scene = Json::parse(in);
  std::vector<std::string> texts;
  std::function<void(const Json&)> walk = [&](const Json& node) {
    if (node.is_object() && node.value("type", std::string()) == "TaskController") {
      for (const char* mode : {"story", "career"})
        for (const Json& mission : node.at(mode)) {
          Task task;
          task.description = mission.value("description", std::string());
          texts.push_back(task.DisplayDescription());
        }
    }
    if (node.is_structured())
      for (const Json& item : node) walk(item);
  };
  walk(scene);
  ASSERT_EQ(texts.size(), 62u);
  auto words = [](const std::string& text) {
    std::istringstream split(text);
    std::vector<std::string> out;
    for (std::string w; split >> w;) out.push_back(w);
    return out;
  };
  SceneLoader loader(*engine_);
  SceneObject* hud = loader.InstantiatePrefab("LevelHUD");
  ASSERT_NE(hud, nullptr);
  Transform* panel = hud->transform().Find("GameGUI/MissionText/Text");
  ASSERT_NE(panel, nullptr);
  UiText* label = panel->object().GetComponent<UiText>();
  ASSERT_NE(label, nullptr);
  for (auto [w, h] : kAspects) {
    SetScreen(w, h);
    const Vector2 box = panel->object().GetComponent<RectTransform>()->rect().size();
    for (const std::string& text : texts) {
      label->text = text;
      const UiText::Fitted f = label->Fit(box);
      EXPECT_TRUE(f.width <= box.x && float(f.lines) * f.fontSize <= box.y)
          << text << " at " << w << "x" << h << ": " << f.width << " wide, " << f.lines << " lines of " << f.fontSize
          << " in " << box.x << "x" << box.y;
      EXPECT_EQ(words(f.text), words(text)) << f.text;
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
