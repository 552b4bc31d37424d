#pragma once

#include <string>

#include "CommandLine.h"

namespace taiga {

class Engine;

/// The services the runner starts around the engine: data folder and settings store, window and
/// renderer, audio, the profile; each present only when its layer is built in.
namespace AppHooks {

/// Opens the data folder, settings store and (unless headless) the window and audio device.
bool Open(Engine& engine, const CommandLine& options);
void Close(Engine& engine);
bool HasWindow();
bool WindowClosed();
/// True while the window has lost the focus: the game stands still (its sound muted) and only the
/// window's events are taken, until the focus comes back.
bool PausedForFocus();
/// Starts a level as the menu would (mode "story"/"career").
bool StartLevel(Engine& engine, const std::string& mode, int level);
/// Asks for the next drawn frame (UI included) to be written to a PNG file at the end of that frame.
void RequestScreenshot(const std::string& path);
bool CanScreenshot();
/// True once the requested screenshot was written.
bool ScreenshotWritten();
/// --inspect-save: exit code.
int InspectSave(const std::string& path);

}  // namespace AppHooks
}  // namespace taiga
