#pragma once

#include <string>

namespace taiga {

/// The player's settings: sound, graphics, window, steering help and camera, kept in the settings store
/// under keys of their own ("settings.*"; the profile's keys are left alone). Load reads them (defaults
/// for missing keys), Save writes and flushes them, Apply hands them to the sound, the renderer and the
/// window at once. The steering scheme is the profile's steeringType and is stored with the profile.
struct GameSettings {
  float masterVolume = 1;     ///< 0..1
  float drawDistance = 0.75f; ///< 0.5..1.5 of each camera's own far plane
  bool particles = true;      ///< dust, smoke and spray drawn
  bool fullscreen = false;
  bool vsync = true;
  float tiltSensitivity = 2;  ///< steering per g of sideways tilt (the truck's gyroTiltMultiplier), 0.5..4
  bool invertCamera = false;  ///< the orbit camera's vertical drag turned the other way
  bool showFps = false;       ///< the frame rate in a corner
  /// Graphics preset last chosen: sets draw distance, resolution scale, shadows and particles at once
  /// (each may be changed after; the label then reads "CUSTOM").
  enum Quality { kLow = 0, kMedium = 1, kHigh = 2 };
  int quality = kMedium;
  float resolutionScale = 0.75f;  ///< fraction of the window's pixels the 3D scene is drawn at, 0.5..1
  int shadows = 1;            ///< sun shadows: 0 off, 1 low, 2 high

  static constexpr float kVolumeStep = 0.1f;
  static constexpr float kDrawDistanceMin = 0.5f, kDrawDistanceMax = 1.5f, kDrawDistanceStep = 0.25f;
  static constexpr float kTiltMin = 0.5f, kTiltMax = 4.0f, kTiltStep = 0.5f;
  static constexpr float kResolutionMin = 0.5f, kResolutionMax = 1.0f, kResolutionStep = 0.25f;
  static constexpr int kShadowsMax = 2;

  /// Sets the graphics of a preset (kLow..kHigh; others are clamped).
  void ApplyPreset(int preset);
  /// The preset whose graphics these settings equal, or -1 (changed by hand).
  int MatchingPreset() const;
  /// "LOW", "MEDIUM", "HIGH", or "CUSTOM" for -1.
  static std::string PresetName(int preset);
  /// The preset called `name` ("low", "medium", "high", any case), or -1.
  static int PresetByName(const std::string& name);

  /// The live settings (process-wide; loaded once when a scene with the settings screen first loads).
  static GameSettings& Current();
  /// Reads every setting from the settings store (a --quality preset of the run then overrides the
  /// graphics, without being stored).
  void Load();
  /// Writes every setting to the settings store and flushes it to disk.
  void Save() const;
  /// Applies sound, graphics and window settings now (a window that is not open is left alone).
  void Apply() const;
  /// The store key of a setting ("settings.masterVolume").
  static std::string Key(const std::string& name) { return "settings." + name; }
};

}  // namespace taiga
