/*
 * Converts JSON content into typed fields and back, collecting problems in a LoadContext instead
 * of stopping at the first. Readers check the shape of a value before assigning it, so a refused
 * number, colour or rotation keeps its earlier value. References take a second path: they are
 * queued while fields are read and settled by a ResolveReferences call once their targets exist.
 * Records recurse through TypeInfo, extending the context's field name on the way down so that
 * errors carry a dotted path.
 */
#include "platform/engine/FieldCodec.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine/Json.h"
#include "platform/engine/Reflection.h"

namespace taiga {

struct LoadContext::Pending {
  Json token;
  int scope;
  std::function<bool(Object*)> apply;
  std::string where;
  std::string expected;
};

// Defined here, where Pending is complete, because destroying the vector of Pending needs the full
// type.
LoadContext::LoadContext() = default;
LoadContext::~LoadContext() = default;

std::string LoadContext::Where() const {
  std::string w = file + ": object '" + objectPath + "'";
  if (!component.empty()) w += ": " + component;
  if (!field.empty()) w += (component.empty() ? ": " : ".") + field;
  return w;
}

void LoadContext::Error(const std::string& message) { errors.push_back(Where() + ": " + message); }

void LoadContext::DeferReference(const Json& token, std::function<bool(Object*)> apply, std::string expected) {
  // Scope and place are captured now, since the context will have moved on by the time the
  // reference is resolved. The Ref codec's callback holds a raw pointer to its field, so the field
  // must not move before then.
  pending_.push_back({token, scope, std::move(apply), Where(), std::move(expected)});
}

void LoadContext::ResolveReferences() {
  // The queue is moved out first, so a reference deferred during resolving joins a fresh queue for
  // the next call and cannot disturb this loop.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) {
    std::string error;
    Object* o = resolver ? resolver(p.token, p.scope, error) : nullptr;
    if (!o) {
      // The resolver's own explanation wins; this text fills in when it gave none or no resolver
      // is set.
      if (error.empty()) error = "reference " + p.token.dump() + " names nothing";
      errors.push_back(p.where + ": " + error);
    } else if (!p.apply(o)) {
      errors.push_back(p.where + ": reference " + p.token.dump() + " does not name the right kind of object");
    }
  }
}

void SaveContext::TokenFor(const Object* target, Json& out) { out = TokenFor(target); }

Json SaveContext::TokenFor(const Object* target) {
  // An absent target becomes JSON null, which the Ref codec reads back as absent.
  if (!target) return nullptr;
  if (tokenFor) return tokenFor(target);
  return Json{{"$live", target->slot()}, {"$gen", target->generation()}};
}

// The first match wins, so of two names declared for one value the earlier is written.
std::string EnumTable::NameOf(int64_t value) const {
  for (size_t i = 0; i < values_.size(); ++i)
    if (values_[i] == value) return names_[i];
  return std::to_string(value);
}

// Leaves value untouched when the name is unknown.
bool EnumTable::ValueOf(const std::string& name, int64_t& value) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) { value = values_[i]; return true; }
  return false;
}

bool EnumTable::Has(int64_t value) const {
  for (int64_t v : values_)
    if (v == value) return true;
  return false;
}

std::string EnumTable::Describe() const {
  std::string out;
  for (size_t i = 0; i < values_.size() && i < names_.size(); ++i)
    out += (i ? ", " : "") + names_[i] + " = " + std::to_string(values_[i]);
  return out;
}

// Splits the enumerator list that TAIGA_ENUM turns into text: "UAZ, Kraz" gives "UAZ" and "Kraz".
// Names pair with values_ by index, so both must keep declaration order. The terminating zero also
// ends a name, otherwise the last one would be lost.
void EnumTable::SplitNames(const char* names) {
  std::string current;
  for (const char* p = names;; ++p) {
    if (*p == ',' || *p == '\0') {
      names_.push_back(current);
      current.clear();
      if (*p == '\0') break;
    } else if (*p != ' ' && *p != '\t' && *p != '\n') {
      current += *p;
    }
  }
}

namespace codec {

bool ReadNumber(const Json& v, double& out, LoadContext& c) {
  if (!v.is_number()) { c.Error("expected a number"); return false; }
  out = v.get<double>();
  return true;
}

// A bad element stops the loop after earlier ones were already stored in out, so callers pass a
// local array and copy it only on success.
bool ReadFloats(const Json& v, float* out, int count, LoadContext& c) {
  if (!v.is_array() || int(v.size()) != count) {
    c.Error("expected a list of " + std::to_string(count) + " numbers");
    return false;
  }
  for (int i = 0; i < count; ++i) {
    if (!v[i].is_number()) { c.Error("expected a list of " + std::to_string(count) + " numbers"); return false; }
    out[i] = v[i].get<float>();
  }
  return true;
}

bool ReadWholeNumber(const Json& v, double& out, LoadContext& c) {
  double d;
  if (!ReadNumber(v, d, c)) return false;
  // 3.0 passes and 3.5 does not; infinity needs its own test because it equals its floor.
  if (!std::isfinite(d) || d != std::floor(d)) {  // no cast: a huge value would not fit
    c.Error("expected a whole number");
    return false;
  }
  out = d;
  return true;
}

Json WriteFloats(const float* values, int count) {
  Json a = Json::array();
  for (int i = 0; i < count; ++i) a.push_back(values[i]);
  return a;
}

void WriteFloats(const float* values, int count, Json& out) { out = WriteFloats(values, count); }
void WriteNumber(double value, Json& out) { out = value; }
void WriteInteger(int64_t value, Json& out) { out = value; }
void WriteUnsigned(uint64_t value, Json& out) { out = value; }
void WriteString(const std::string& value, Json& out) { out = value; }
bool IsNull(const Json& v) { return v.is_null(); }

bool ReadEnum(const Json& v, const EnumTable& table, int64_t& value, LoadContext& c) {
  if (v.is_string()) {
    if (table.ValueOf(v.get<std::string>(), value)) return true;
    c.Error("'" + v.get<std::string>() + "' is not a " + table.typeName());
    return false;
  }
  if (v.is_number_integer()) {
    // Only declared values: any other number would give an enum no code expects.
    const bool fits = !v.is_number_unsigned() || v.get<uint64_t>() <= uint64_t(INT64_MAX);
    // An unsigned number above INT64_MAX would turn negative when converted: 18446744073709551615
    // would become -1 and could match a declared value.
    value = fits ? v.get<int64_t>() : 0;
    if (fits && table.Has(value)) return true;
    c.Error(v.dump() + " is not a " + table.typeName() + " (" + table.Describe() + ")");
    return false;
  }
  c.Error(std::string("expected a ") + table.typeName() + " name");
  return false;
}

bool ReadList(const Json& v, size_t& count, LoadContext& c) {
  if (!v.is_array()) {
    c.Error("expected a list");
    return false;
  }
  count = v.size();
  return true;
}

const Json& Element(const Json& list, size_t i) { return list[i]; }
void StartList(Json& out) { out = Json::array(); }
// The reference holds only until the next append, which may move the elements; the list codec
// fills each element before adding another.
Json& AppendElement(Json& list) {
  list.push_back(nullptr);
  return list.back();
}

// Keys missing from the JSON leave their members as they were, and an unknown key is reported
// without stopping the rest. The object must really be of the given type, as the void pointer
// carries no check.
void ReadRecord(const TypeInfo& type, void* object, const Json& v, LoadContext& c) {
  if (!v.is_object()) { c.Error("expected an object"); return; }
  // A copy, because c.field is overwritten per key: inside "curve", key "points" reads as
  // "curve.points". It is restored at the end so later errors name the right field.
  const std::string outer = c.field;
  for (auto it = v.begin(); it != v.end(); ++it) {
    c.field = outer.empty() ? it.key() : outer + "." + it.key();
    const FieldInfo* f = type.FindField(it.key());
    if (!f) c.Error("unknown field");
    else f->read(object, it.value(), c);
  }
  c.field = outer;
}

Json WriteRecord(const TypeInfo& type, const void* object, SaveContext& c) {
  Json o = Json::object();
  for (const FieldInfo* f : type.AllFields()) f->write(object, o[f->name], c);
  return o;
}

void WriteRecord(const TypeInfo& type, const void* object, Json& out, SaveContext& c) {
  out = WriteRecord(type, object, c);
}

}  // namespace codec

void FieldCodec<bool>::Read(const Json& v, bool& out, LoadContext& c) {
  if (v.is_boolean()) out = v.get<bool>();
  else c.Error("expected true or false");
}
void FieldCodec<bool>::Write(bool v, Json& out, SaveContext&) { out = v; }
Json FieldCodec<bool>::Write(bool v, SaveContext&) { return v; }

void FieldCodec<std::string>::Read(const Json& v, std::string& out, LoadContext& c) {
  if (v.is_string()) out = v.get<std::string>();
  else c.Error("expected a string");
}

void FieldCodec<Json>::Read(const Json& v, Json& out, LoadContext&) { out = v; }
void FieldCodec<Json>::Write(const Json& v, Json& out, SaveContext&) { out = v; }

void FieldCodec<Color>::Read(const Json& v, Color& out, LoadContext& c) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    // The digits are checked up front because strtol would quietly stop at a bad character and
    // return what it had.
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) { c.Error("expected a colour \"#rrggbb\" or [r, g, b, a]"); return; }
    // Channel i starts at character 1 + 2 * i: in "#ff8000" channel 1 is "80", so 128 / 255, about
    // 0.502.
    auto channel = [&](int i) { return float(std::strtol(s.substr(1 + 2 * i, 2).c_str(), nullptr, 16)) / 255.0f; };
    out = {channel(0), channel(1), channel(2), s.size() == 9 ? channel(3) : 1.0f};
    return;
  }
  if (v.is_array() && v.size() == 3) {
    float f[3];
    if (codec::ReadFloats(v, f, 3, c)) out = {f[0], f[1], f[2], 1.0f};
    return;
  }
  // Whatever is neither a string nor a list of three ends up here, so its error asks for 4
  // numbers.
  float f[4];
  if (codec::ReadFloats(v, f, 4, c)) out = {f[0], f[1], f[2], f[3]};
}

void FieldCodec<Quaternion>::Read(const Json& v, Quaternion& out, LoadContext& c) {
  // The length picks the meaning: three numbers are Euler angles, anything else must be four
  // quaternion components, normalized because written values need not have unit length.
  if (v.is_array() && v.size() == 3) {
    float f[3];
    if (codec::ReadFloats(v, f, 3, c)) out = Quaternion::Euler(f[0], f[1], f[2]);
    return;
  }
  float f[4];
  if (codec::ReadFloats(v, f, 4, c)) out = Quaternion{f[0], f[1], f[2], f[3]}.normalized();
}

}  // namespace taiga
