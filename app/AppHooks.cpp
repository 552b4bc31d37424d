#include "AppHooks.h"

#include <iostream>

#include "platform/engine/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/OverlaySystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SettingsStore.h"
#include "progression/level/LevelLauncher.h"
#include "progression/profile/SaveFileDump.h"
#include "progression/settings/GameSettings.h"

namespace taiga::AppHooks {
namespace {
RenderSystem* gRender = nullptr;
DataFolderLock gDataLock;
}  // namespace

bool Open(Engine& engine, const CommandLine& options) {
  if (!options.dataDir.empty()) DataFolder::SetOverride(options.dataDir);
  std::string error;
  if (!DataFolder::EnsureExists(&error)) {
    std::cerr << "cannot use the data folder " << DataFolder::Path() << ": " << error << '\n';
    return false;
  }
  // One running game per data folder: a second one would write its older profile back over the
  // first one's progress when it quits.
  if (!gDataLock.Acquire(DataFolder::Path(), &error)) {
    std::cerr << "taiga-haul: " << error << "; give this one another --data-dir\n";
    return false;
  }
  SettingsStore::Instance().Open(DataFolder::Path());
  NavMeshCache::SetFolder(DataFolder::Path() / "navmesh");
  // Headless runs draw only when a screenshot is asked for; windowed runs always.
  if (!options.headless || !options.screenshotFile.empty()) {
    gRender = &engine.System<RenderSystem>();
    WindowSettings settings;
    settings.width = engine.config().windowWidth;
    settings.height = engine.config().windowHeight;
    settings.headless = options.headless;
    if (!gRender->Open(settings)) {
      std::cerr << "cannot open a window or an offscreen context\n";
      if (!options.headless) return false;
      gRender = nullptr;
    }
  }
  // The UI reads pointers headless too (scripted taps); with a window it also takes the SDL events.
  engine.System<UiSystem>();
  engine.System<OverlaySystem>();
  // The player's settings (graphics preset, volume, window) from the start, in every scene: the menu
  // and the levels apply them again, but the yards, the camp and the town have no settings of their own.
  GameSettings::Current().Load();
  GameSettings::Current().Apply();
  return true;
}

void Close(Engine&) {
  SettingsStore::Instance().Save();
  SettingsStore::Instance().Close();
  gDataLock.Release();
  gRender = nullptr;
}

bool PausedForFocus() {
  static float volumeBeforePause = -1;
  if (!HasWindow()) return false;
  bool paused = !gRender->window().hasFocus();
  if (paused) {
    if (volumeBeforePause < 0) {
      volumeBeforePause = AudioListener::volume();
      AudioListener::SetVolume(0);
    }
    gRender->window().PollEvents();
  } else if (volumeBeforePause >= 0) {
    AudioListener::SetVolume(volumeBeforePause);
    volumeBeforePause = -1;
  }
  return paused;
}

bool HasWindow() { return gRender && gRender->isOpen() && !gRender->window().isHeadless(); }
bool WindowClosed() { return gRender && gRender->window().isCloseRequested(); }

bool StartLevel(Engine&, const std::string& mode, int level) {
  return StartLevelFromCommandLine(mode == "career" ? GameRegime::Career : GameRegime::Story, level);
}

void RequestScreenshot(const std::string& path) {
  if (gRender) gRender->RequestScreenshot(path);
}

bool CanScreenshot() { return gRender && gRender->isOpen(); }

bool ScreenshotWritten() { return gRender && gRender->screenshotWritten(); }

int InspectSave(const std::string& path) { return InspectSaveFile(path, std::cout, std::cerr); }

}  // namespace taiga::AppHooks
