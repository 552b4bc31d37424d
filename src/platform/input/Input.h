#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace taiga {

/// A pointer on the screen (mouse or a finger), in UI reference coordinates (1280x720, origin top-left).
struct Pointer {
  int id = 0;
  Vector2 position;
  bool down = false;         ///< held now
  bool pressedNow = false;   ///< went down this frame
  bool releasedNow = false;  ///< went up this frame
};

/// What the game reads of the player's devices: keys by their SDL names ("W", "Space", "Left Shift"),
/// named virtual axes and buttons (content/input.json), pointers and the device acceleration. Key edges
/// are true for exactly the frame in which they happened. Fed by the window, the gamepad and input scripts.
namespace Input {

bool GetKey(const std::string& key);
bool GetKeyDown(const std::string& key);
bool GetKeyUp(const std::string& key);
/// Smoothed axis value in -1..1 (sensitivity, gravity, snap, dead zone of its definition).
float GetAxis(const std::string& axis);
/// Unsmoothed axis value: -1, 0 or 1 for keys, the raw stick value for sticks.
float GetAxisRaw(const std::string& axis);
/// A virtual button: held / went down / went up this frame.
bool GetButton(const std::string& button);
bool GetButtonDown(const std::string& button);
bool GetButtonUp(const std::string& button);
/// Device acceleration in g (x right, y up, z towards the player); (0, -1, 0) lying flat... on desktop it
/// comes from a stand-in (gamepad stick or keys).
Vector3 acceleration();
/// Pointers currently known (held, or released this frame).
const std::vector<Pointer>& pointers();
/// Mouse position in UI reference coordinates.
Vector2 mousePosition();
bool anyKey();
/// Locks the mouse cursor for first-person looking (hidden, motion still moves "Mouse X/Y"), or frees it.
void SetCursorLocked(bool locked);
bool cursorLocked();

}  // namespace Input
}  // namespace taiga
