#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/math/Quaternion.h"

namespace taiga {

class Engine;
class Object;
class SceneObject;
class Transform;
class Component;
class LoadContext;

/// Builds scene objects from content JSON (scenes and prefabs) and copies objects (Instantiate).
///
/// Object format: {"id", "name", "tag", "layer" (number or name), "active", "position", "rotation" (Euler
/// degrees or quaternion), "scale", "components": [{"type": "Name", "enabled", "id", field: value...,
/// "fields": {a field named like a reserved key ("type", "enabled"): value}}],
/// "children": [...]}. A prefab instance is {"prefab": "UAZ", ...the same keys to override...,
/// "overrides": {"Child/Path": {"ComponentType": {field: value}}}}. A reference field names an object by
/// id or by "id/Child/Path" (or a root object's name); ids inside a prefab are local to its instance.
class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine);
  ~SceneLoader();

  /// Loads content/scenes/NAME.json into the engine; created and enabled hooks run in document order.
  bool LoadScene(const std::string& name);
  /// Builds the prefab content/prefabs/NAME.json (hooks run before it returns).
  SceneObject* InstantiatePrefab(const std::string& name, Transform* parent = nullptr);
  /// Deep copy of `original` (see Engine::Instantiate).
  SceneObject* Copy(SceneObject& original, Transform* parent, const Vector3* position = nullptr,
                    const Quaternion* rotation = nullptr);
  /// Checks one scene or prefab file without running it; errors() says what is wrong.
  bool ValidateFile(const std::string& path, bool isPrefab);

  const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct Scope {
    int parent = -1;
    std::map<std::string, Object*> ids;
  };

  bool ReadFile(const std::string& path, Json& out);
  SceneObject* BuildObject(const Json& entry, Transform* parent, LoadContext& c, int scope, int depth);
  SceneObject* BuildPrefabInstance(const Json& entry, Transform* parent, LoadContext& c, int scope, int depth);
  void ApplyObjectKeys(SceneObject& o, const Json& entry, LoadContext& c, int scope);
  void BuildComponents(SceneObject& o, const Json& list, LoadContext& c, int scope);
  void ApplyFields(Component& comp, const Json& entry, LoadContext& c, bool skipReserved);
  void ApplyOverrides(SceneObject& root, const Json& overrides, LoadContext& c);
  void DeclareId(const Json& entry, Object* object, LoadContext& c, int scope);
  Object* Resolve(const Json& token, int scope, std::string& error);
  const Json* Prefab(const std::string& name, LoadContext& c);
  std::string ContentPath(const std::string& kind, const std::string& name) const;
  void Collect(LoadContext& c);

  Engine& engine_;
  std::vector<Scope> scopes_;
  std::vector<SceneObject*> built_;  ///< roots built from the file being read
  std::map<std::string, Json> prefabs_;
  std::vector<std::string> prefabStack_;
  std::vector<std::string> errors_;
  std::vector<SceneObject*> copyObjects_;  ///< objects of the copy, in original order
  bool copying_ = false;                   ///< Copy's references are being resolved
};

}  // namespace taiga
