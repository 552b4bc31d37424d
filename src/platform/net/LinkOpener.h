#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"

namespace taiga {

class Engine;

/// Opens store and web links in the system browser: xdg-open is started directly (no shell) with the
/// link as its one argument. Only http://, https:// and market:// links without spaces, control
/// characters or shell metacharacters are opened; every other link is refused. Every request is logged.
/// Headless runs log the link and open nothing.
class LinkOpener : public EngineSystem {
 public:
  /// Starts a program from its argument list; true when it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  explicit LinkOpener(Engine& engine);
  int order() const override { return SystemOrder::kLinks; }

  /// Opens the link; false when it was refused or the browser could not be started.
  bool Open(const std::string& url);
  /// Whether a link may be opened; `why` says what is wrong with it.
  static bool IsAllowed(const std::string& url, std::string& why);
  /// Replaces how the browser is started (tests); set, it is used headless too.
  void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
  /// Links opened (or, headless, that would have been), oldest first.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  static bool Spawn(const std::vector<std::string>& argv);

  bool headless_;
  Launcher launcher_;
  std::vector<std::string> opened_;
};

}  // namespace taiga
