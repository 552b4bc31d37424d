/*
 * Builds live objects from JSON scenes and prefabs, and copies existing object trees. BuildObject
 * walks an entry recursively, with BuildPrefabInstance taking over for entries that name a prefab;
 * both apply object keys, then components, then children. References wait in the LoadContext and
 * are settled through Resolve only after the whole tree exists, so an entry may refer to a later
 * one. Content errors are gathered so that one run can report several, and Collect moves them from
 * the context to errors_, which decides whether a load succeeded. Ids live in scopes_, one table
 * per prefab instance plus one for the scene.
 */
#include "platform/engine/SceneLoader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"

namespace taiga {
namespace {

// Counts child levels and prefab levels together, so a chain of prefabs across many files is
// bounded too, which the per-file JSON limit cannot do. Depth 64 is still built, 65 is refused.
constexpr int kMaxDepth = 64;
// JSON nesting a content file may have: far more than any scene needs, far less than a stack holds
// for the loader's recursive walks.
constexpr int kMaxJsonDepth = 256;

// ApplyObjectKeys reports every key outside this set, so a new object key has to be added here as
// well as handled.
const std::set<std::string>& ObjectKeys() {
  static const std::set<std::string> keys = {"id", "name", "tag", "layer", "active", "position", "rotation",
                                             "scale", "components", "children", "prefab", "overrides", "comment"};
  return keys;
}

// A component field that shares one of these names can be set only inside "fields" or through an
// override.
bool IsReservedComponentKey(const std::string& key) {
  return key == "type" || key == "enabled" || key == "id" || key == "comment" || key == "fields";
}

}  // namespace

// Scope 0 is the scene's own id table. DeclareId and Resolve index scopes_ by number, so it has to
// exist before the first load.
SceneLoader::SceneLoader(Engine& engine) : engine_(engine) { scopes_.push_back({}); }
SceneLoader::~SceneLoader() = default;

std::string SceneLoader::ContentPath(const std::string& kind, const std::string& name) const {
  return engine_.config().contentDir + "/" + kind + "/" + name + ".json";
}

bool SceneLoader::ReadFile(const std::string& path, Json& out) {
  std::ifstream in(path);
  if (!in) {
    errors_.push_back(path + ": cannot open file");
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  try {
    // Called by the parser as it works through the text; throwing at depth 257 ends the parse
    // early, and the catch below reports it like a syntax error.
    const Json::parser_callback_t depthLimit = [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxJsonDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth));
      return true;
    };
    out = Json::parse(buffer.str(), depthLimit, true, true);  // comments allowed
  } catch (const std::exception& e) {
    errors_.push_back(path + ": not valid JSON: " + e.what());
    return false;
  }
  return true;
}

// Clearing the context keeps a second Collect on it from adding the same errors twice.
void SceneLoader::Collect(LoadContext& c) {
  errors_.insert(errors_.end(), c.errors.begin(), c.errors.end());
  c.errors.clear();
}

// Expects errors_ to be empty on entry: the result depends on the whole list, not only on what
// this call adds. A malformed top level is refused before BeginBatch, so that early return leaves
// no batch open.
bool SceneLoader::LoadScene(const std::string& name) {
  std::string path = ContentPath("scenes", name);
  Json scene;
  if (!ReadFile(path, scene)) return false;
  LoadContext c;
  c.file = path;
  c.resolver = [this](const Json& t, int s, std::string& e) { return Resolve(t, s, e); };
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
    errors_.push_back(path + ": a scene is an object with an \"objects\" list");
    return false;
  }
  if (scene.contains("fixedDeltaTime") && scene["fixedDeltaTime"].is_number())
    Time::SetFixedDeltaTime(scene["fixedDeltaTime"].get<float>());
  engine_.BeginBatch();
  // Only top-level objects go into built_, where Resolve searches them by name; their children are
  // reached by path.
  for (const Json& entry : scene["objects"])
    if (SceneObject* o = BuildObject(entry, nullptr, c, 0, 0)) built_.push_back(o);
  c.ResolveReferences();
  Collect(c);
  if (!errors_.empty())
    for (SceneObject* o : built_) engine_.Destroy(o);
  engine_.EndBatch();
  return errors_.empty();
}

// Checks a file by really building it with the same code as a load, then destroys the result
// whether or not errors were found. A wrong top level is recorded in the context instead of
// returning early, because the batch is already open at that point.
bool SceneLoader::ValidateFile(const std::string& path, bool isPrefab) {
  Json doc;
  if (!ReadFile(path, doc)) return false;
  LoadContext c;
  c.file = path;
  c.resolver = [this](const Json& t, int s, std::string& e) { return Resolve(t, s, e); };
  engine_.BeginBatch();
  if (isPrefab) {
    if (SceneObject* o = BuildObject(doc, nullptr, c, 0, 0)) built_.push_back(o);
  } else if (doc.is_object() && doc.contains("objects") && doc["objects"].is_array()) {
    for (const Json& entry : doc["objects"])
      if (SceneObject* o = BuildObject(entry, nullptr, c, 0, 0)) built_.push_back(o);
  } else {
    c.Error("a scene is an object with an \"objects\" list");
  }
  c.ResolveReferences();
  Collect(c);
  for (SceneObject* o : built_) engine_.Destroy(o);
  built_.clear();
  engine_.EndBatch();
  return errors_.empty();
}

// Wraps the name in a one-key entry, so a prefab made at run time takes the same path as one
// placed in a scene. Its outer scope is 0, so a reference the prefab does not satisfy itself can
// still find a scene id. The result is null if errors_ holds anything at the end, including
// entries from before the call.
SceneObject* SceneLoader::InstantiatePrefab(const std::string& name, Transform* parent) {
  LoadContext c;
  c.file = ContentPath("prefabs", name);
  c.resolver = [this](const Json& t, int s, std::string& e) { return Resolve(t, s, e); };
  engine_.BeginBatch();
  SceneObject* root = BuildPrefabInstance(Json{{"prefab", name}}, parent, c, 0, 0);
  c.ResolveReferences();
  Collect(c);
  if (!errors_.empty() && root) {
    engine_.Destroy(root);
    root = nullptr;
  }
  engine_.EndBatch();
  return root;
}

// Returns null only when there is no object to hand back: nested too deep, not a JSON object, or a
// prefab that could not be built. Errors found after creation are recorded and the object is still
// returned, so success is judged by the errors and not by the pointer.
SceneObject* SceneLoader::BuildObject(const Json& entry, Transform* parent, LoadContext& c, int scope, int depth) {
  if (depth > kMaxDepth) {
    c.Error("objects nested deeper than " + std::to_string(kMaxDepth));
    return nullptr;
  }
  if (!entry.is_object()) {
    c.Error("an object must be a JSON object");
    return nullptr;
  }
  if (entry.contains("prefab")) return BuildPrefabInstance(entry, parent, c, scope, depth);
  // A name of another type is reported by ApplyObjectKeys.
  const auto named = entry.find("name");
  std::string name = named != entry.end() && named->is_string() ? named->get<std::string>() : "Object";
  SceneObject* o = engine_.CreateObject(name, parent);
  c.objectPath = o->transform().path();
  // Values left from the previously built object would otherwise stay set while this one is read.
  c.component.clear();
  c.field.clear();
  // A JSON type error below (a component reading a value it did not check) is an error of this object,
  // never the end of the program; the object is returned so that the caller drops it with the rest.
  try {
    ApplyObjectKeys(*o, entry, c, scope);
    if (entry.contains("components")) BuildComponents(*o, entry["components"], c, scope);
    if (entry.contains("children")) {
      if (!entry["children"].is_array()) c.Error("\"children\" must be a list");
      else
        for (const Json& child : entry["children"]) BuildObject(child, &o->transform(), c, scope, depth + 1);
    }
  } catch (const Json::exception& e) {
    c.Error(std::string("malformed content: ") + e.what());
  }
  return o;
}

// Lays the instance entry over the finished prefab: its keys replace values, its components and
// children are added to the prefab's, and overrides come last so that they also reach children
// added here. An id on the prefab's root belongs to the inner scope and an id on the entry to the
// outer one, so the same object can carry both.
SceneObject* SceneLoader::BuildPrefabInstance(const Json& entry, Transform* parent, LoadContext& c, int scope,
                                              int depth) {
  if (!entry["prefab"].is_string()) {
    c.Error("\"prefab\" must name a prefab");
    return nullptr;
  }
  std::string name = entry["prefab"].get<std::string>();
  // The pointer stays in use while nested prefabs are added to prefabs_, so that container must
  // keep the addresses of its elements on insertion.
  const Json* prefab = Prefab(name, c);
  if (!prefab) return nullptr;
  std::string outerFile = c.file;
  prefabStack_.push_back(name);
  // With a table per instance, two instances of a prefab that declares "door" do not clash. The
  // table stays in scopes_ after the build, because references are resolved later by scope number.
  scopes_.push_back({scope, {}});
  int inner = int(scopes_.size()) - 1;
  // While the prefab is built, errors belong to its own file. The file and prefabStack_ are both
  // put back before the null check, so a failed build leaves them as they were.
  c.file = ContentPath("prefabs", name);
  SceneObject* root = BuildObject(*prefab, parent, c, inner, depth + 1);
  c.file = outerFile;
  prefabStack_.pop_back();
  if (!root) return nullptr;
  c.objectPath = root->transform().path();
  ApplyObjectKeys(*root, entry, c, scope);
  if (entry.contains("components")) BuildComponents(*root, entry["components"], c, scope);
  if (entry.contains("children") && entry["children"].is_array())
    for (const Json& child : entry["children"]) BuildObject(child, &root->transform(), c, scope, depth + 1);
  if (entry.contains("overrides")) {  // an override's references are read where the instance is written
    const int savedScope = c.scope;
    c.scope = scope;
    ApplyOverrides(*root, entry["overrides"], c);
    c.scope = savedScope;
  }
  return root;
}

// The check for open prefabs must come before the cache lookup, since a prefab being built is
// already cached. With A containing B containing A, the stack is A, B when A is asked for again,
// and that is reported instead of recursing.
const Json* SceneLoader::Prefab(const std::string& name, LoadContext& c) {
  for (const std::string& open : prefabStack_)
    if (open == name) {
      c.Error("prefab '" + name + "' contains itself");
      return nullptr;
    }
  auto it = prefabs_.find(name);
  if (it != prefabs_.end()) return &it->second;
  Json doc;
  // ReadFile writes to errors_, but the message belongs to the object that named the prefab, so it
  // is taken off the list and reissued through the context. A failed read is not cached, so the
  // next use tries the file again.
  size_t before = errors_.size();
  if (!ReadFile(ContentPath("prefabs", name), doc)) {
    std::string why = errors_.size() > before ? errors_.back() : "";
    errors_.resize(before);
    c.Error("prefab '" + name + "' cannot be read: " + why);
    return nullptr;
  }
  return &(prefabs_[name] = std::move(doc));
}

// Only keys present in the entry change the object. That lets a prefab instance run this twice on
// one root, first with the prefab's keys and then with its own.
void SceneLoader::ApplyObjectKeys(SceneObject& o, const Json& entry, LoadContext& c, int scope) {
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (!ObjectKeys().count(it.key())) c.Error("unknown key '" + it.key() + "'");
  c.component.clear();
  // Testing for a key also names it in the context, so an error raised while reading the value
  // points at that key.
  auto field = [&](const char* key) { c.field = key; return entry.contains(key); };
  if (field("name")) {
    if (entry["name"].is_string()) o.name = entry["name"].get<std::string>();
    else c.Error("expected a string");
  }
  if (field("tag")) FieldCodec<std::string>::Read(entry["tag"], o.tag, c);
  if (field("layer")) {
    const Json& l = entry["layer"];
    // A value that is neither a string nor an integer becomes -1 and fails the range check, so 1.5
    // is refused just as 32 is.
    int layer = l.is_string() ? Layers::FromName(l.get<std::string>()) : (l.is_number_integer() ? l.get<int>() : -1);
    if (layer < 0 || layer > 31) c.Error("expected a layer number 0..31 or a layer name");
    else o.layer = layer;
  }
  if (field("active")) {
    bool active = true;
    FieldCodec<bool>::Read(entry["active"], active, c);
    o.SetActive(active);
  }
  Transform& t = o.transform();
  if (field("position")) {
    // Starts from the current position, so the object keeps it if the codec writes nothing.
    Vector3 p = t.localPosition();
    FieldCodec<Vector3>::Read(entry["position"], p, c);
    t.SetLocalPosition(p);
  }
  if (field("rotation")) {
    Quaternion q = t.localRotation();
    FieldCodec<Quaternion>::Read(entry["rotation"], q, c);
    t.SetLocalRotation(q);
  }
  if (field("scale")) {
    Vector3 s = t.localScale();
    FieldCodec<Vector3>::Read(entry["scale"], s, c);
    t.SetLocalScale(s);
  }
  c.field.clear();
  DeclareId(entry, &o, c, scope);
}

// Objects and components share one table per scope, so an id can name either and must be unique
// across both. On a duplicate the first owner keeps the id.
void SceneLoader::DeclareId(const Json& entry, Object* object, LoadContext& c, int scope) {
  if (!entry.contains("id")) return;
  if (!entry["id"].is_string() || entry["id"].get<std::string>().empty()) {
    c.Error("\"id\" must be a non-empty string");
    return;
  }
  std::string id = entry["id"].get<std::string>();
  auto& ids = scopes_[scope].ids;
  if (ids.count(id)) c.Error("duplicate id '" + id + "'");
  else ids[id] = object;
}

void SceneLoader::BuildComponents(SceneObject& o, const Json& list, LoadContext& c, int scope) {
  if (!list.is_array()) {
    c.Error("\"components\" must be a list");
    return;
  }
  // ApplyFields has no scope parameter, so the scope for references in these fields travels in the
  // context; the previous value is put back at the end.
  int savedScope = c.scope;
  c.scope = scope;
  for (const Json& entry : list) {
    c.component.clear();
    c.field.clear();
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      c.Error("a component needs a \"type\"");
      continue;
    }
    std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = ComponentRegistry::Get().Find(typeName);
    // A registered abstract type has no create function and is reported like an unregistered one.
    // The loop then goes on, so later components are checked too.
    if (!type || !type->create) {
      c.Error("unknown component '" + typeName + "'");
      continue;
    }
    Component* comp = o.AddComponent(*type);
    if (entry.contains("enabled")) {
      bool enabled = true;
      c.component = typeName;
      c.field = "enabled";
      FieldCodec<bool>::Read(entry["enabled"], enabled, c);
      comp->SetEnabled(enabled);
    }
    DeclareId(entry, comp, c, scope);
    // Runs before the "fields" block, so a field given in both places ends up with the value from
    // "fields".
    ApplyFields(*comp, entry, c, true);
    // Fields whose names the loader reserves ("type", "enabled", ...) are written under "fields".
    if (entry.contains("fields")) {
      if (entry["fields"].is_object()) ApplyFields(*comp, entry["fields"], c, false);
      else c.Error("\"fields\" must map field names to values");
    }
  }
  c.scope = savedScope;
  c.component.clear();
  c.field.clear();
}

// skipReserved is true only for the component entry itself. Inside "fields" and overrides each key
// is taken as a field name, so "enabled" there means a reflected field.
void SceneLoader::ApplyFields(Component& comp, const Json& entry, LoadContext& c, bool skipReserved) {
  c.component = comp.type().name;
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (skipReserved && IsReservedComponentKey(it.key())) continue;
    c.field = it.key();
    // The field accessor casts the raw component address straight to the reflecting type (see
    // MemberAt), so the Component base must sit at the start of the object.
    const FieldInfo* f = comp.type().FindField(it.key());
    if (!f) c.Error("unknown field");
    else f->read(&comp, it.value(), c);
  }
  c.field.clear();
}

// Keys are child paths from the instance's root, and an empty key means the root itself.
// {"Arm/Hand": {"Timer": {"time": 5}}} sets time on the Timer of Hand under Arm. The component
// must already exist; an override does not add one.
void SceneLoader::ApplyOverrides(SceneObject& root, const Json& overrides, LoadContext& c) {
  if (!overrides.is_object()) {
    c.Error("\"overrides\" must map child paths to components");
    return;
  }
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    Transform* target = it.key().empty() ? &root.transform() : root.transform().Find(it.key());
    c.objectPath = root.transform().path() + (it.key().empty() ? "" : "/" + it.key());
    if (!target) {
      c.Error("override names no child");
      continue;
    }
    if (!it.value().is_object()) {
      c.Error("override must map component types to fields");
      continue;
    }
    for (auto ct = it.value().begin(); ct != it.value().end(); ++ct) {
      const TypeInfo* type = ComponentRegistry::Get().Find(ct.key());
      Component* comp = type ? target->object().GetComponent(*type) : nullptr;
      c.component = ct.key();
      if (!comp) {
        c.Error("override names a component the object does not have");
        continue;
      }
      ApplyFields(*comp, ct.value(), c, false);
    }
  }
  c.component.clear();
}

// Looks up the part before the first slash in this order: ids from the given scope outwards, names
// of top-level objects in built_, then the engine's own search. The rest is a child path, so
// "door/handle" finds door and then its child handle. An unmatched first part returns null with
// error untouched, while a bad child path sets it.
Object* SceneLoader::Resolve(const Json& token, int scope, std::string& error) {
  // The internal tokens ("$copy", "$live") are written only by Copy, and read only while it runs:
  // from content they would hand out arbitrary objects, freed ones included.
  if (copying_ && token.is_object()) {
    const auto number = [&](const char* key, int64_t fallback) {
      const auto it = token.find(key);
      return it != token.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
    };
    if (token.contains("$copy")) {
      const int64_t index = number("$copy", -1), comp = number("$comp", -1);
      if (index < 0 || index >= int64_t(copyObjects_.size())) return nullptr;
      SceneObject* o = copyObjects_[size_t(index)];
      // -1 is the object itself, also used when "$comp" is missing; -2 is its transform, and 0 or
      // more is an index into its component list.
      if (comp == -1) return o;
      if (comp == -2) return &o->transform();
      return comp >= 0 && comp < int64_t(o->components().size()) ? o->components()[size_t(comp)].get() : nullptr;
    }
    if (token.contains("$live")) {
      const int64_t slot = number("$live", -1), generation = number("$gen", -1);
      // Checked before narrowing to 32 bits: 4294967296 would otherwise turn into slot 0 and name
      // a different object.
      if (slot < 0 || generation < 0 || slot > UINT32_MAX || generation > UINT32_MAX) return nullptr;
      return Object::Resolve(uint32_t(slot), uint32_t(generation));
    }
  }
  if (!token.is_string()) {
    error = "a reference is an id or a path string";
    return nullptr;
  }
  std::string text = token.get<std::string>();
  size_t slash = text.find('/');
  std::string head = text.substr(0, slash);
  Object* found = nullptr;
  for (int s = scope; s >= 0 && !found; s = scopes_[s].parent) {
    auto it = scopes_[s].ids.find(head);
    if (it != scopes_[s].ids.end()) found = it->second;
  }
  for (SceneObject* o : built_)
    if (!found && o->name == head) found = o;
  if (!found) found = engine_.FindIncludingInactive(head);
  if (!found || slash == std::string::npos) return found;
  SceneObject* base = CastReference<SceneObject>(found);
  Transform* t = base ? base->transform().Find(text.substr(slash + 1)) : nullptr;
  if (!t) error = "reference '" + text + "' names no child";
  return t ? &t->object() : nullptr;
}

// Works in three passes: create the objects, carry the fields over through their JSON codecs, then
// resolve the references. Members that a type does not reflect are not carried over. Errors are
// collected, but the new root is returned either way.
SceneObject* SceneLoader::Copy(SceneObject& original, Transform* parent, const Vector3* position,
                               const Quaternion* rotation) {
  std::vector<SceneObject*> originals;
  std::vector<Transform*> stack{&original.transform()};
  while (!stack.empty()) {  // preorder, children in order
    Transform* t = stack.back();
    stack.pop_back();
    originals.push_back(&t->object());
    // Pushed in reverse so that the first child is popped first. For A with children B and C, and
    // D under B, the order is A, B, D, C; a parent comes before its children, so its copy already
    // exists when theirs are created.
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  std::map<const SceneObject*, int> indexOf;
  for (size_t i = 0; i < originals.size(); ++i) indexOf[originals[i]] = int(i);

  engine_.BeginBatch();
  copyObjects_.clear();
  for (SceneObject* src : originals) {
    Transform* srcParent = src->transform().parent();
    Transform* dstParent = src == &original ? parent : &copyObjects_[indexOf[&srcParent->object()]]->transform();
    SceneObject* dst = engine_.CreateObject(src->name, dstParent);
    dst->tag = src->tag;
    dst->layer = src->layer;
    dst->SetActive(src->activeSelf());
    // Without a parent the copy takes the original's world pose, because the local values are
    // relative to a parent the copy does not have: local x 2 under an unrotated, unscaled parent
    // at x 10 gives 12. With a parent given, the local values are kept.
    bool worldPose = src == &original && !parent;
    dst->transform().SetLocalPosition(worldPose ? src->transform().position() : src->transform().localPosition());
    dst->transform().SetLocalRotation(worldPose ? src->transform().rotation() : src->transform().localRotation());
    dst->transform().SetLocalScale(worldPose ? src->transform().lossyScale() : src->transform().localScale());
    copyObjects_.push_back(dst);
  }
  SceneObject* root = copyObjects_[0];
  // An explicit position or rotation replaces the one copied above, whether or not there is a
  // parent.
  if (position) root->transform().SetPosition(*position);
  if (rotation) root->transform().SetRotation(*rotation);

  SaveContext save;
  // A target inside the copied tree becomes its index in originals, so a reference to the
  // transform of the third object is {"$copy": 2, "$comp": -2}. A target outside the tree becomes
  // a "$live" token, and the copy goes on pointing at that same object.
  save.tokenFor = [&](const Object* target) -> Json {
    const SceneObject* so = dynamic_cast<const SceneObject*>(target);
    int comp = -1;
    if (auto* c = dynamic_cast<const Component*>(target)) {
      so = &c->object();
      auto& list = so->components();
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) comp = int(i);
    } else if (auto* t = dynamic_cast<const Transform*>(target)) {
      so = &t->object();
      comp = -2;
    }
    auto it = so ? indexOf.find(so) : indexOf.end();
    if (it == indexOf.end()) return Json{{"$live", target->slot()}, {"$gen", target->generation()}};
    return Json{{"$copy", it->second}, {"$comp", comp}};
  };
  LoadContext load;
  load.file = "copy of " + original.name;
  load.resolver = [this](const Json& t, int s, std::string& e) { return Resolve(t, s, e); };
  for (size_t i = 0; i < originals.size(); ++i) {
    for (auto& srcComp : originals[i]->components()) {
      if (srcComp->isDestroyRequested()) continue;
      Component* dstComp = copyObjects_[i]->AddComponent(srcComp->type());
      if (!dstComp) continue;
      dstComp->SetEnabled(srcComp->enabled());
      load.objectPath = copyObjects_[i]->transform().path();
      load.component = srcComp->type().name;
      for (const FieldInfo* f : srcComp->type().AllFields()) {
        load.field = f->name;
        // The value passes through JSON from source to copy; references cross as tokens and wait
        // in load until ResolveReferences.
        f->read(dstComp, f->write(srcComp.get(), save), load);
      }
    }
  }
  // Opens the internal tokens to Resolve for this one call. copyObjects_ must stay filled until it
  // is over, since "$copy" indexes into it.
  copying_ = true;
  load.ResolveReferences();
  copying_ = false;
  Collect(load);
  engine_.EndBatch();
  copyObjects_.clear();
  return root;
}

}  // namespace taiga
