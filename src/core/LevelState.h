#pragma once

#include "core/CarType.h"

#include <optional>
#include <string>

namespace taiga {

class AudioSource;
class Transform;
class UiImage;

/// What the truck and the world ask of the running level: which truck the player drives, whether it is
/// in mud, whether the mission is played in rain, and a way to end the level as lost. The level
/// controller implements it; without a running level `Current()` is nullptr and the asking code treats
/// the level as dry, clear and without a player.
class LevelState {
 public:
  using Provider = LevelState* (*)();

  /// The running level, or nullptr.
  static LevelState* Current() { return provider_ ? provider_() : nullptr; }
  /// Installed once by the level controller's library.
  static void SetProvider(Provider provider) { provider_ = provider; }

  /// The player's truck (its root transform), or nullptr.
  virtual Transform* PlayerTruck() const = 0;
  /// A truck built by a spawn point becomes the player's when the level has none yet.
  virtual void OfferPlayerTruck(Transform& truck) = 0;
  /// The model of the player's truck, when the level chose one.
  virtual std::optional<CarType> PlayerCarType() const = 0;
  /// The player's truck is in mud (set by the surface zones).
  virtual bool InDirt() const = 0;
  virtual void SetInDirt(bool inDirt) = 0;
  /// The ground under the truck in the zone holding `inDirt` set: its ground-model surface ("Mud",
  /// "DeepMud", "Snow"); empty when no zone holds it. The grip is the mud flag's whatever the ground.
  virtual const std::string& ZoneGround() const = 0;
  virtual void SetZoneGround(const std::string& ground) = 0;
  /// The running mission is played in rain.
  virtual bool MissionRain() const = 0;
  /// The running mission is played at night.
  virtual bool MissionNight() const = 0;
  /// Ends the level as lost.
  virtual void RequestGameOver() = 0;
  /// The level's mud effects; any may be absent.
  virtual AudioSource* MudSound() const = 0;
  virtual AudioSource* SplashSound() const = 0;
  virtual UiImage* MudOverlay() const = 0;

 protected:
  ~LevelState() = default;

 private:
  static inline Provider provider_ = nullptr;
};

}  // namespace taiga
