#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace taiga {

/// One timed event of an input script.
struct InputEvent {
  enum class Kind { Key, Axis, AxisRelease, Pointer, Tap, Hold };
  enum class Phase { Down, Up, Move };
  double time = 0;  ///< seconds from the start of the run
  Kind kind = Kind::Key;
  Phase phase = Phase::Down;
  std::string name;  ///< key name, axis name or UI object path
  float value = 0;   ///< axis value, or hold seconds
  int pointerId = 0;
  Vector2 position;  ///< UI reference coordinates
  int line = 0;
};

/// The input script format, one event per line, '#' comments, times in seconds:
///   0.0 key W down | 12.5 key W up | 3.0 axis Horizontal 0.4 | 6.0 axis Horizontal release
///   7.0 pointer 1 down 640 600 | 7.2 pointer 1 move 700 600 | 7.5 pointer 1 up 700 600
///   8.0 tap Canvas/PauseButton | 9.0 hold Canvas/GasPedal 4.0
/// Key names may contain spaces ("Left Shift"), and so may object paths: a tap's path is the rest of
/// the line, a hold's all but its last word. Times and values are finite numbers.
class InputScript {
 public:
  /// Largest script file read (a recording of an hour of busy play is far smaller).
  static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;
  /// Highest pointer id (touch screens number their fingers from 0).
  static constexpr int kMaxPointerId = 255;
  /// Largest pointer coordinate and hold time a script may give (values are kept as floats).
  static constexpr double kMaxMagnitude = 1e6;

  /// Parses text; on a bad line returns false with `error` naming the line number.
  bool Parse(const std::string& text, std::string& error);
  /// Reads and parses a file of at most `kMaxBytes`; a folder or a larger (or endless) file is refused.
  bool LoadFile(const std::string& path, std::string& error);
  const std::vector<InputEvent>& events() const { return events_; }
  void Add(const InputEvent& e) { events_.push_back(e); }
  /// The script as text in the same format (for --record).
  std::string ToText() const;
  static std::string FormatEvent(const InputEvent& e);

 private:
  bool ParseLine(const std::string& line, int number, std::string& error);
  std::vector<InputEvent> events_;
};

}  // namespace taiga
