#pragma once

#include <string>
#include <vector>

namespace taiga {

/// The desktop keys the player may change: each action is one key slot of a named axis or button of the
/// input map. A changed key is kept in the settings store ("keys.<Action>") and put into the input map by
/// Apply; actions without a stored key keep the content's own. The on-screen controls that a key also
/// presses (VdxUIController.key, written in content with the content's keys) follow the action's key.
/// A key given to an action takes it from any other action, which gets the first one's old key.
class KeyBindings {
 public:
  /// Where an action's key sits in the input map.
  enum class Slot { Positive, Negative, AltPositive, AltNegative };
  struct Action {
    std::string name;  ///< "Gas", "Brake", ...
    std::string axis;  ///< the input map entry ("Vertical")
    Slot slot;
  };

  /// The changeable actions, in the order the settings screen lists them.
  static const std::vector<Action>& Actions();
  /// The key an action has now in the input map ("W"); empty for an unknown action.
  static std::string KeyOf(const std::string& action);
  /// The key an action has in the content's input map ("W"); empty for an unknown action.
  static std::string DefaultKeyOf(const std::string& action);
  /// Gives `action` the key `key` in the input map and stores it (swapping with an action that had
  /// `key`); false for an unknown action or an empty key.
  static bool Bind(const std::string& action, const std::string& key);
  /// Puts every stored key into the input map and into the scene's on-screen controls (when a scene
  /// with controls is created).
  static void Apply();
  /// The store key of an action.
  static std::string StoreKey(const std::string& action) { return "keys." + action; }
};

}  // namespace taiga
