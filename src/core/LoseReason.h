#pragma once

#include <string>

namespace taiga {

/// Why a level was lost, for the lose screen. Whatever ends a level sets its cause just before it calls
/// the level controller's GameOver; a new level starts with none.
enum class LoseCause { None, TimeOut, CargoLost, TruckLost, RolledOver, Damaged };

/// The cause of the running level's loss (process-wide, like the profile).
class LoseReason {
 public:
  /// Records the cause; the first one of a level stands (later GameOver calls repeat the screen only).
  static void Set(LoseCause cause) {
    if (cause_ == LoseCause::None) cause_ = cause;
  }
  static LoseCause cause() { return cause_; }
  /// Forgets the cause (a level starts).
  static void Reset() { cause_ = LoseCause::None; }
  /// The line the lose screen shows for a cause; empty for None.
  static std::string Text(LoseCause cause);
  /// The name the run report writes ("none", "timeOut", ...).
  static std::string Name(LoseCause cause);

 private:
  static inline LoseCause cause_ = LoseCause::None;
};

}  // namespace taiga
