/*
 * Shares one GL context across a test suite: the window and renderer are made once, SetUp checks
 * both before each test, and Draw renders a frame and reads its pixels back.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/render/gl/Renderer.h"
#include "platform/render/gl/Window.h"

namespace taiga {

/// Opens one headless window and renderer for a test suite and draws frames into a small picture.
class OffscreenFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 120;

  static void SetUpTestSuite() {
    window_ = std::make_unique<Window>();
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.headless = true;
    if (window_->Open(settings)) {
      renderer_ = std::make_unique<Renderer>();
      renderer_->Initialize();
    }
  }
  static void TearDownTestSuite() {
    // The renderer goes first, since it was set up on the window's GL context.
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    // A failed Open leaves renderer_ null; this fatal assert returns before the next line would
    // dereference it.
    ASSERT_TRUE(window_->isOpen()) << "no offscreen GL context";
    ASSERT_TRUE(renderer_->isInitialized());
  }

  Image Draw(const RenderFrame& frame) {
    renderer_->Render(frame, kWidth, kHeight);
    return renderer_->ReadPixels(kWidth, kHeight);
  }

  static inline std::unique_ptr<Window> window_;
  static inline std::unique_ptr<Renderer> renderer_;
};

}  // namespace taiga
