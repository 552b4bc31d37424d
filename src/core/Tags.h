#pragma once

namespace taiga {

/// Object tags the game compares exactly (scene content spells them the same way).
namespace Tags {

inline constexpr const char* kPlayer = "Player";          ///< the player's vehicle or character
inline constexpr const char* kCargo = "Cargo";            ///< loose logs and barrels
inline constexpr const char* kTree = "Tree";              ///< standing trees
inline constexpr const char* kNode = "Node";              ///< road-network nodes
inline constexpr const char* kTrafficCar = "TrafficCar";  ///< the solid collider of a traffic car
inline constexpr const char* kTrailer = "Trailer";
inline constexpr const char* kCarToEvacuate = "CarToEvacuate";  ///< vehicles that can be towed

}  // namespace Tags
}  // namespace taiga
