#pragma once

#include <map>
#include <string>
#include <vector>

namespace taiga {

/// How one kind of ground fights a tyre (the grip stays with the physic materials, rain and mud).
struct GroundSurface {
  float rollingResistance = 0;  ///< coefficient: c x load against rolling, and holding at rest
  float sinkage = 0;            ///< m a tyre sinks at full wheel load
  float bulldozing = 0;         ///< drag of the ground pushed ahead of a sunk tyre
};

/// The ground model's table, content/ground.json: one entry per surface name ("Asphalt", "Dirt",
/// "Grass", "Sand", "Mud", "Snow", and terrain layers by name). Read once from the content folder.
class GroundSurfaces {
 public:
  /// The surface of that name; unknown names (and a missing table) read as asphalt.
  static const GroundSurface& Get(const std::string& name);
  /// Parses a table; false with errors naming the file, the surface and the field.
  static bool Parse(const std::string& text, const std::string& file, std::map<std::string, GroundSurface>& out,
                    std::vector<std::string>& errors);
  /// Reads and parses a table file; false with the errors (the content check of --validate).
  static bool ValidateFile(const std::string& file, std::vector<std::string>& errors);
  /// Replaces the table (tests); an empty table is read from the content folder again on next use.
  static void Set(std::map<std::string, GroundSurface> table);
};

}  // namespace taiga
