#pragma once

#include <string>

namespace taiga {

/// The level's sections of the run report: "outcome" ("win", "lose" or "none": how the last level
/// ending of the run went), "gameOverCalls" (every GameOver call of the run) and "profile" (the player
/// profile by its field names).
class LevelReport {
 public:
  /// Registers the three sections (idempotent).
  static void Register();
  static void RecordWin() { outcome_ = "win"; }
  static void RecordGameOver() {
    outcome_ = "lose";
    ++gameOverCalls_;
  }
  static const std::string& outcome() { return outcome_; }
  static int gameOverCalls() { return gameOverCalls_; }
  /// "none" and zero calls (process start; tests).
  static void Reset() {
    outcome_ = "none";
    gameOverCalls_ = 0;
  }

 private:
  static inline std::string outcome_ = "none";
  static inline int gameOverCalls_ = 0;
};

}  // namespace taiga
