/*
 * Keeps materials in a table by name, so that content fields naming the same one share a single
 * object. Named finds or creates the entry, Read goes through Named and may change its numbers,
 * and Write puts out the name alone.
 */
#include "platform/physics/PhysicMaterial.h"

#include <map>

#include "platform/engine/Json.h"

namespace taiga {
namespace {

// The material assets of the game's content, by name; they live for the whole run like any asset.
std::map<std::string, std::shared_ptr<PhysicMaterial>>& Library() {
  static std::map<std::string, std::shared_ptr<PhysicMaterial>> library;
  return library;
}

}  // namespace

std::shared_ptr<PhysicMaterial> PhysicMaterial::Named(const std::string& name) {
  // operator[] inserts an empty pointer for a new name, and the reference lets the lines below
  // fill that slot.
  auto& slot = Library()[name];
  if (!slot) {
    slot = std::make_shared<PhysicMaterial>();
    slot->name = name;
  }
  return slot;
}

std::shared_ptr<PhysicMaterial> PhysicMaterial::MakeInstance() const {
  // The copy is not entered in the library, so changing its values leaves the shared asset alone.
  auto copy = std::make_shared<PhysicMaterial>(*this);
  copy->name = name + " (Instance)";
  return copy;
}

void FieldCodec<std::shared_ptr<PhysicMaterial>>::Read(const Json& v, std::shared_ptr<PhysicMaterial>& out,
                                                      LoadContext& c) {
  if (v.is_null()) {
    out.reset();
  } else if (v.is_string()) {
    out = PhysicMaterial::Named(v.get<std::string>());
  } else if (v.is_object() && v.contains("name") && v["name"].is_string()) {
    // This is the shared object, so the numbers read below reach all its holders. Absent keys keep
    // their values: a new material given only a bounciness stays at 0.6 friction.
    out = PhysicMaterial::Named(v["name"].get<std::string>());
    double d;
    if (v.contains("dynamicFriction") && codec::ReadNumber(v["dynamicFriction"], d, c)) out->dynamicFriction = float(d);
    if (v.contains("staticFriction") && codec::ReadNumber(v["staticFriction"], d, c)) out->staticFriction = float(d);
    if (v.contains("bounciness") && codec::ReadNumber(v["bounciness"], d, c)) out->bounciness = float(d);
  } else {
    // `out` keeps its earlier value here.
    c.Error("expected a material name or {\"name\": ...}");
  }
}

void FieldCodec<std::shared_ptr<PhysicMaterial>>::Write(const std::shared_ptr<PhysicMaterial>& v, Json& out,
                                                        SaveContext&) {
  if (!v) out = nullptr;
  else out = v->name;
}

}  // namespace taiga
