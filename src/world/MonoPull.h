#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "world/PullNode.h"

namespace taiga {

/// Keyed object pool of the "game" scene. Its object holds one child per category: the child's name is
/// the key, its first child the template and its other children ready-made instances. Pop hands out a
/// free instance (copying the template when all are out) and activates it; Return deactivates it and
/// makes it free again. Initialised by the level controller; the popups come from the "Popup" category.
class MonoPull : public Component {
  TAIGA_COMPONENT(MonoPull)
 public:
  /// The live pool (set by Init).
  static inline Ref<MonoPull> Instance;
  /// Key -> the category's nodes in child order, copies appended at the end. Nodes are boxed so a
  /// PullNode returned by Extend stays valid while the list grows.
  std::map<std::string, std::vector<std::unique_ptr<PullNode>>> hash;
  /// Key -> the category's template object.
  std::map<std::string, Ref<SceneObject>> aux;

  static void Reflect(TypeBuilder<MonoPull>& t);
  /// Builds the categories from the children; category names must be distinct.
  void Init();
  /// A free object of the category, activated; the pool grows by one copy when none is free.
  /// nullptr (and an error line) for a key that names no category.
  SceneObject* Pop(const std::string& key);
  /// A new copy of the category's template under the category object, appended as a free node.
  PullNode* Extend(const std::string& key);
  /// Marks the object free again and deactivates it; it must have been popped under `key`.
  void Return(SceneObject* obj, const std::string& key);
  /// Returns the object under the first category that holds it.
  void Return(SceneObject* obj);
};

}  // namespace taiga
