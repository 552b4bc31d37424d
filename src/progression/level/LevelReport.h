#pragma once

#include <string>

namespace taiga {

/// The level's sections of the run report: "outcome" ("win", "lose" or "none": how the last level
/// ending of the run went), "gameOverCalls" (every GameOver call of the run) and "profile" (the player
/// profile by its field names) and "mission" (the running mission: level, mode, actionRequired, carType,
/// reward, night, rain, timed, loseReason).
class LevelReport {
 public:
  /// Registers the sections (idempotent).
  static void Register();
  /// A mission completed.
  static void RecordWin() { outcome_ = "win"; }
  /// A GameOver call (each one counts).
  static void RecordGameOver() {
    outcome_ = "lose";
    ++gameOverCalls_;
  }
  /// "win", "lose" or "none".
  static const std::string& outcome() { return outcome_; }
  /// GameOver calls of the run.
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
