/*
 * Gives engine tests a fresh engine over a content folder that starts with empty scenes and
 * prefabs folders. A test writes its files with WriteContent, loads them through the engine and
 * steps time with Frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/engine/Api.h"
#include "support/ScratchFolder.h"

namespace taiga::test {

/// A headless engine stepped at 60 frames a second, with an optional scratch content folder.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    contentDir_ = FreshScratchFolder("taiga-test");
    std::filesystem::create_directories(contentDir_ / "scenes");
    std::filesystem::create_directories(contentDir_ / "prefabs");
    EngineConfig config;
    config.headless = true;
    config.contentDir = contentDir_.string();
    engine_ = std::make_unique<Engine>(config);
    Log::SetQuiet(true);
  }
  void TearDown() override {
    // The engine goes first, while its content folder still exists.
    engine_.reset();
    Log::SetQuiet(false);
    // A sink set by a test may refer to that test's locals, so it must not outlive it.
    Log::SetSink(nullptr);
    RemoveScratchFolder(contentDir_);
  }

  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine_->RunFrame(dt);
  }
  // The parent folder has to exist, because opening the stream does not create it.
  void WriteContent(const std::string& relative, const std::string& text) {
    std::ofstream(contentDir_ / relative) << text;
  }
  Engine& engine() { return *engine_; }

  std::filesystem::path contentDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace taiga::test
