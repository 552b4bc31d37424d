#pragma once

#include <chrono>

namespace taiga {

/// How much game time each frame of a run advances. Headless runs, and any run that plays an input script,
/// step fixed 1/60 s frames: a script's events are timed in game seconds, so a replay in a window plays out
/// frame for frame as it does headless for the same seed (slower than real time on a slow machine, never
/// faster). A windowed run without a script follows the wall clock.
class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr float kFixedFrame = 1.0f / 60.0f;

  /// Whether a run steps fixed frames.
  static bool FixedFor(bool headless, bool playsScript) { return headless || playsScript; }

  explicit FrameClock(bool fixed) : fixed_(fixed) {}

  bool fixed() const { return fixed_; }

  /// The game time of the frame that starts at `now`. The first frame is a fixed one: the wall clock has
  /// no frame before it.
  float Next(Clock::time_point now) {
    const bool first = !started_;
    const Clock::time_point last = last_;
    started_ = true;
    last_ = now;
    if (fixed_ || first) return kFixedFrame;
    return std::chrono::duration<float>(now - last).count();
  }

  /// The time from the last frame's start to `now` (a pause, the window out of focus) does not count.
  void Skip(Clock::time_point now) {
    if (started_) last_ = now;
  }

  /// When the frame after the one that started last may start at the soonest, so that fixed frames play
  /// no faster than real time on a fast machine.
  Clock::time_point NextFrameAt() const {
    return last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFixedFrame));
  }

 private:
  bool fixed_;
  bool started_ = false;
  Clock::time_point last_{};
};

}  // namespace taiga
