/*
 * Looks up fields, methods and types by name for the codecs and other callers. Searches walk from
 * a type up its base chain, while AllFields lists the base's fields first.
 */
#include "platform/engine/Reflection.h"

#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

namespace taiga {

// The most derived match wins, so a field hides one of the same name in a base. The result points
// into the type's own list.
const FieldInfo* TypeInfo::FindField(const std::string& field) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
  for (const TypeInfo* t = this; t; t = t->base) {
    auto it = t->methods.find(method);
    if (it != t->methods.end()) return &it->second;
  }
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const FieldInfo*> out;
  if (base) out = base->AllFields();
  for (const FieldInfo& f : fields) out.push_back(&f);
  return out;
}

Json TypeInfo::DefaultValues() const {
  Json out = Json::object();
  // A type without a create function has no instance to read, so it yields an empty object.
  if (!create) return out;
  std::unique_ptr<Component> fresh = create();
  SaveContext save;
  for (const FieldInfo* f : AllFields()) f->write(fresh.get(), out[f->name], save);
  return out;
}

Json FieldInfo::write(const void* object, SaveContext& context) const {
  Json out;
  write(object, out, context);
  return out;
}

// Compares addresses, so each type must have a single TypeInfo; a type counts as itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

ComponentRegistry& ComponentRegistry::Get() {
  static ComponentRegistry registry;
  return registry;
}

// Stores the pointer, so the TypeInfo must outlive its use here; adding a name again replaces the
// earlier entry.
void ComponentRegistry::Add(TypeInfo* type) { types_[type->name] = type; }

const TypeInfo* ComponentRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

}  // namespace taiga
