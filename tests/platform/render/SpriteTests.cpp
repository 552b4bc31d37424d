/*
 * Checks the camera-facing geometry: lines, text, particles and light flares. Each test builds its
 * sprites on the CPU, adds them to a frame with a black background and no lights, and draws it.
 * Peak then looks for the brightest pixel in a region, which tolerates small shifts in where a
 * glyph or an edge lands. Dark regions are checked too, so a sprite that fills the picture would
 * fail.
 */
#include "platform/render/Font.h"
#include "platform/render/LineGeometry.h"
#include "platform/render/OffscreenFixture.h"
#include "platform/render/ParticleEmitter.h"

namespace taiga {
namespace {

float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

class SpriteTest : public OffscreenFixture {
 protected:
  // A black picture seen from z = -5 looking along +Z.
  RenderFrame Frame() {
    RenderFrame f;
    f.camera.position = {0, 0, -5};
    f.camera.clear = ClearMode::SolidColor;
    f.camera.backgroundColor = Color::black();
    return f;
  }
  // Brightest pixel of a rectangle given in fractions of the picture.
  float Peak(const Image& image, float x0, float x1, float y0, float y1) {
    float best = 0;
    // The end row and column are left out, so a fraction of 1 stays inside the picture; 0.3 to
    // 0.35 of the width covers columns 48 to 55.
    for (int y = int(y0 * kHeight); y < int(y1 * kHeight); ++y)
      for (int x = int(x0 * kWidth); x < int(x1 * kWidth); ++x) best = std::max(best, Brightness(image.GetPixel(x, y)));
    return best;
  }
};

TEST_F(SpriteTest, LineIsDrawnAcrossThePicture) {
  RenderFrame f = Frame();
  // The camera position is passed in because the strip is turned to face it. At 5 m the view
  // reaches about 3.8 m to each side, so the line's ends at 3 m stay in the picture.
  f.sprites.push_back(LineGeometry::Build({{-3, 0, 0}, {3, 0, 0}}, 0.3f, 0.3f, Color::white(), Color::white(),
                                          f.camera.position));
  Image image = Draw(f);
  EXPECT_GT(Peak(image, 0.3f, 0.35f, 0.45f, 0.55f), 0.9f);
  EXPECT_LT(Peak(image, 0.3f, 0.35f, 0.1f, 0.3f), 0.05f) << "nothing above the line";
}

TEST_F(SpriteTest, TextShowsWhereItIsAnchored) {
  Font font;
  ASSERT_TRUE(font.Load());
  TextStyle style;
  style.anchor = TextAnchor::MiddleCenter;
  style.characterSize = 1;  // 1.3 m high, a quarter of the view
  RenderFrame f = Frame();
  f.sprites.push_back(font.Layout("HAUL", style, Matrix4x4::identity()));
  Image image = Draw(f);
  EXPECT_GT(Peak(image, 0.3f, 0.7f, 0.4f, 0.6f), 0.8f);
  EXPECT_LT(Peak(image, 0.0f, 0.15f, 0.0f, 1.0f), 0.05f) << "centred: the left edge stays dark";
  // Two letters should take about half the width of four; the tolerance allows for letters of
  // unequal width.
  EXPECT_NEAR(font.MeasureWidth("HAUL", style), font.MeasureWidth("HA", style) * 2, 0.3f);
}

TEST_F(SpriteTest, ParticlesAreVisibleBillboards) {
  ParticleEmitter e;
  e.settings.startSpeed = 0;
  e.settings.startSize = 2;
  e.Emit(1, Matrix4x4::identity());
  RenderFrame f = Frame();
  // The quads are built for one camera rotation, so a frame with a turned camera needs them built
  // again.
  f.sprites.push_back(e.BuildSprites(f.camera.rotation));
  EXPECT_GT(Peak(Draw(f), 0.45f, 0.55f, 0.45f, 0.55f), 0.8f);
}

TEST_F(SpriteTest, FlareBrightnessScalesTheGlowAndZeroHidesIt) {
  struct Case { float brightness; float minPeak, maxPeak; };
  for (Case c : {Case{0, 0, 0.01f}, Case{1, 0.5f, 1.01f}}) {
    RenderFrame f = Frame();
    f.flares.push_back({{0, 0, 10}, Color::white(), c.brightness, 0.2f});
    float peak = Peak(Draw(f), 0.4f, 0.6f, 0.4f, 0.6f);
    EXPECT_GE(peak, c.minPeak);
    EXPECT_LE(peak, c.maxPeak);
  }
  RenderFrame behind = Frame();
  // The flare is 15 m from the camera, as in the cases above, but on the far side of it, so only
  // its direction can hide it.
  behind.flares.push_back({{0, 0, -20}, Color::white(), 1, 0.2f});
  EXPECT_LT(Peak(Draw(behind), 0, 1, 0, 1), 0.01f) << "a light behind the camera shows no flare";
}

}  // namespace
}  // namespace taiga
