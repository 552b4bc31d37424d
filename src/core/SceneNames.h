#pragma once

namespace taiga {

/// The two scenes of the game, loaded by name.
namespace SceneNames {

inline constexpr const char* kMenu = "menu";
inline constexpr const char* kGame = "game";

}  // namespace SceneNames
}  // namespace taiga
