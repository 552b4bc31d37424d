#include "AppHooks.h"

#include <iostream>

#include "platform/engine/Engine.h"

namespace taiga::AppHooks {

bool Open(Engine&, const CommandLine&) { return true; }
void Close(Engine&) {}
bool HasWindow() { return false; }
bool WindowClosed() { return false; }

bool StartLevel(Engine& engine, const std::string& mode, int level) {
  (void)mode;
  (void)level;
  return engine.LoadSceneNow("game");
}

bool Screenshot(Engine&, const std::string& path) {
  std::cerr << "cannot write screenshot " << path << ": no renderer in this build\n";
  return false;
}

int InspectSave(const std::string& path) {
  std::cerr << "cannot inspect " << path << ": no save reader in this build\n";
  return 2;
}

}  // namespace taiga::AppHooks
