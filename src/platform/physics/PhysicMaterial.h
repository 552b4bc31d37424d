#pragma once

#include <memory>
#include <string>

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// A surface material asset, shared by name ("Asphalt", "Terrain", "Player"): friction and bounciness of
/// the colliders that use it. Contacts combine both sides as their average. A collider's run-time
/// material is its own instance named after the shared one plus " (Instance)" (Collider::material()).
class PhysicMaterial {
 public:
  std::string name;
  float dynamicFriction = 0.6f;  ///< while sliding, 0..1+
  float staticFriction = 0.6f;   ///< at rest, 0..1+ (the wheel grip logic reads it)
  float bounciness = 0;          ///< 0..1

  /// The shared asset of this name, created with default values the first time it is asked for.
  static std::shared_ptr<PhysicMaterial> Named(const std::string& name);
  /// A run-time copy named "<name> (Instance)".
  std::shared_ptr<PhysicMaterial> MakeInstance() const;
};

/// A material field in content: the asset's name ("Asphalt"), or an object {"name", "dynamicFriction",
/// "staticFriction", "bounciness"} that defines (or redefines) the named asset; null for none.
template <>
struct FieldCodec<std::shared_ptr<PhysicMaterial>> {
  static const char* Name() { return "PhysicMaterial"; }
  static void Read(const Json& v, std::shared_ptr<PhysicMaterial>& out, LoadContext& c);
  static void Write(const std::shared_ptr<PhysicMaterial>& v, Json& out, SaveContext&);
};

}  // namespace taiga
