#pragma once

#include <memory>
#include <string>
#include <vector>

namespace taiga {

class AudioClip;

/// Makes the game's stock sounds when content has no file for them: deterministic mono 22.05 kHz clips.
/// Loops ("engine_on", "engine_off", "wind", "brake", "horn", "skid_asphalt", "skid_grass", "skid_sand",
/// "hydraulic", "saw") are seamless; one-shots ("engine_start", "crash", "gear", "logfall", "win",
/// "fail") end in silence. "skid" and "engine" name the asphalt skid and the engine-on loop.
class ClipSynth {
 public:
  static constexpr int kFrequency = 22050;

  /// The clip of this name, or nullptr when the name is not one of the stock sounds.
  static std::shared_ptr<AudioClip> Make(const std::string& name);
  static const std::vector<std::string>& names();
};

}  // namespace taiga
