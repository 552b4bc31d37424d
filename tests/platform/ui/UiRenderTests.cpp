/*
 * Draws UI elements and the immediate overlay into an offscreen window and checks the pixels read
 * back. The fixture adds a window and a renderer to the UI fixture and sets the UI's screen size
 * to the window's, so canvas units shrink to a quarter in pixels. Glyphs are checked by counting
 * bright pixels, not by comparing pictures.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/OverlaySystem.h"
#include "platform/ui/UiText.h"

namespace taiga::test {

/// Draws the UI into a headless GL window and reads the picture back.
class UiRender : public UiFixture {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;  // a quarter of the reference size

  void SetUp() override {
    UiFixture::SetUp();
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.headless = true;
    // The window comes first because the renderer needs its GL context. A failed assertion here
    // ends SetUp, and the test body is then not run.
    ASSERT_TRUE(window_.Open(settings)) << "no offscreen GL context";
    ASSERT_TRUE(renderer_.Initialize());
    ui_->SetScreenSize(kWidth, kHeight);
  }
  // The empty frame is rendered first and the UI goes on top of it, before the pixels are read.
  Image Draw() {
    renderer_.Render(RenderFrame{}, kWidth, kHeight);
    ui_->Render();
    return renderer_.ReadPixels(kWidth, kHeight);
  }

  // Declared before the renderer, so it is destroyed after it.
  Window window_;
  Renderer renderer_;
};

TEST_F(UiRender, ImagesAndLabelsLandWhereTheirRectsAreScaledToTheWindow) {
  SceneObject* panel = Element("Panel", 640, 360, 640, 360);  // the bottom-right quarter
  panel->GetComponent<UiImage>()->color = Color::red();
  SceneObject* faded = Element("Faded", 0, 0, 640, 360);
  faded->GetComponent<UiImage>()->color = {0, 0, 1, 0.5f};
  auto* label = Element("Label", 0, 360, 640, 360)->AddComponent<UiText>();
  // Element gives each object an image; it is switched off here so that only glyphs count as
  // bright.
  label->object().GetComponent<UiImage>()->SetEnabled(false);
  label->text = "MMMM";
  label->fontSize = 200;
  label->color = Color::white();
  Image shot = Draw();
  shot.SavePng(std::string(TAIGA_BINARY_DIR) + "/ui-render-test.png");
  // The panel covers pixels 160 to 320 by 90 to 180, so 240, 135 is its middle; 80, 45 is the
  // middle of the faded one.
  Color red = shot.GetPixel(240, 135), blue = shot.GetPixel(80, 45);
  EXPECT_GT(red.r, 0.9f);
  EXPECT_LT(red.g, 0.1f);
  EXPECT_GT(blue.b, 0.4f);
  int bright = 0;
  for (int x = 0; x < 160; ++x)
    for (int y = 90; y < 180; ++y) bright += shot.GetPixel(x, y).g > 0.8f;
  EXPECT_GT(bright, 200) << "label glyphs";
}

TEST_F(UiRender, OverlayBoxAndLabelDrawOverTheUi) {
  OverlaySystem& overlay = engine().System<OverlaySystem>();
  renderer_.Render(RenderFrame{}, kWidth, kHeight);
  Image before = renderer_.ReadPixels(kWidth, kHeight);
  overlay.BeginOverlay();
  ASSERT_TRUE(overlay.drawing());
  // Overlay rectangles are in window pixels, not canvas units: this box holds the pixel 60, 50
  // tested below.
  Overlay::Box({10, 10, 100, 60}, "Speed");
  Overlay::SetFontSize(30);
  Overlay::Label({160, 100, 150, 60}, "Press E");
  overlay.EndOverlay();
  Image shot = renderer_.ReadPixels(kWidth, kHeight);
  shot.SavePng(std::string(TAIGA_BINARY_DIR) + "/ui-overlay-test.png");
  EXPECT_LT(shot.GetPixel(60, 50).r, before.GetPixel(60, 50).r) << "the box darkens";
  int bright = 0;
  for (int x = 160; x < 310; ++x)
    for (int y = 100; y < 140; ++y) bright += shot.GetPixel(x, y).r > 0.9f;
  EXPECT_GT(bright, 50) << "label glyphs";
  // The items can still be read after EndOverlay, and setting the font size adds none.
  ASSERT_EQ(Overlay::items().size(), 2u);
  EXPECT_EQ(Overlay::items()[1].text, "Press E");
}

}  // namespace taiga::test
