/*
 * Feeds hand-made SDL events to the input feeder and reads the outcome through the static Input
 * calls. Events are handed over first and show up once a frame has run, so each check follows
 * Frames(1). The window is 2560 by 1440 against a reference of 1280 by 720, which halves mouse
 * positions, while finger positions are fractions of the window.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/SdlInputFeeder.h"
#include "support/EngineFixture.h"

namespace taiga::test {

/// SDL events made by hand, fed to the input system of a window twice the reference size.
class SdlFeeding : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    input_ = &engine().System<InputSystem>();
    feeder_ = std::make_unique<SdlInputFeeder>(*input_);
    feeder_->SetWindowSize(2560, 1440);
  }
  void Feed(SDL_Event e) { feeder_->Handle(e); }
  // SDL_Event is a union and this fills its button member, so it suits button events only.
  SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  InputSystem* input_ = nullptr;
  std::unique_ptr<SdlInputFeeder> feeder_;
};

TEST_F(SdlFeeding, MouseIsPointerZeroInReferenceUnits) {
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1280, 720));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // a finger's copy: skipped
  Frames(1);
  ASSERT_EQ(Input::pointers().size(), 1u);
  EXPECT_EQ(Input::pointers()[0].id, 0);
  // (1280, 720) in window pixels is halved to (640, 360).
  EXPECT_EQ(Input::pointers()[0].position, (Vector2{640, 360}));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 1280, 720));
  Frames(1);
  // A released pointer stays listed for the frame that reports its release.
  EXPECT_TRUE(Input::pointers()[0].releasedNow);
}

TEST_F(SdlFeeding, EachFingerIsItsOwnPointer) {
  Feed(Finger(SDL_FINGERDOWN, 77, 0.9f, 0.8f));  // the gas pedal
  Feed(Finger(SDL_FINGERDOWN, 78, 0.1f, 0.8f));  // the steering
  Frames(1);
  ASSERT_EQ(Input::pointers().size(), 2u);
  // Fingers are numbered from 1 in the order they land, as 0 belongs to the mouse; SDL's own ids
  // 77 and 78 are not passed on.
  EXPECT_EQ(Input::pointers()[0].id, 1);
  EXPECT_EQ(Input::pointers()[1].id, 2);
  // 0.9 * 1280 = 1152 and 0.8 * 720 = 576.
  EXPECT_NEAR(Input::pointers()[0].position.x, 1152, 1e-3);
  EXPECT_NEAR(Input::pointers()[0].position.y, 576, 1e-3);
  Feed(Finger(SDL_FINGERUP, 78, 0.1f, 0.8f));
  Feed(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));  // a new finger takes the free number
  Frames(1);
  Frames(1);
  bool found = false;
  // The new finger is at 0.5 * 1280 = 640 and the lifted one was at 128, so the position tells
  // them apart under the shared number 2.
  for (const Pointer& p : Input::pointers()) found |= p.id == 2 && p.down && p.position.x > 600;
  EXPECT_TRUE(found);
}

TEST_F(SdlFeeding, KeysAndControllerUseTheirSdlNames) {
  std::string error;
  ASSERT_TRUE(input_->LoadDefinitions(TAIGA_CONTENT_DIR "/input.json", error)) << error;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  Feed(key);
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // Full left deflection: -32767 scales to exactly -1.
  stick.caxis.value = -32767;
  Feed(stick);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

}  // namespace taiga::test
