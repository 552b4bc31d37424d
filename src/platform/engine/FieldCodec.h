#pragma once

#include <array>
#include <cmath>
#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace taiga {

class TypeInfo;

/// State of reading content into objects: where we are (for error messages), the errors found, and the
/// references to resolve once every object of the file exists.
class LoadContext {
 public:
  std::string file;        ///< content file being read
  std::string objectPath;  ///< path of the object being read, "Canvas/PauseButton"
  std::string component;   ///< component type being read
  std::string field;       ///< field being read (dotted for record members)
  std::vector<std::string> errors;
  /// Id scope the references being read belong to (a prefab instance has its own).
  int scope = 0;
  /// Turns a reference token read in `scope` into an object; sets error and returns nullptr when it names
  /// nothing.
  std::function<Object*(const Json& token, int scope, std::string& error)> resolver;

  /// Records an error at the current place: "file: object 'a/b': Type.field: message".
  void Error(const std::string& message);
  std::string Where() const;
  /// Queues a reference for ResolveReferences; `apply` returns false when the object has the wrong kind.
  void DeferReference(const Json& token, std::function<bool(Object*)> apply, std::string expected);
  /// Resolves the queued references, reporting dangling ones.
  void ResolveReferences();
  bool ok() const { return errors.empty(); }

 private:
  struct Pending {
    Json token;
    int scope;
    std::function<bool(Object*)> apply;
    std::string where;
    std::string expected;
  };
  std::vector<Pending> pending_;
};

/// State of writing objects out (for copies): how a referenced object is written.
class SaveContext {
 public:
  /// Token for a referenced object; when unset, references are written as live handles.
  std::function<Json(const Object*)> tokenFor;
  Json TokenFor(const Object* target);
};

/// Names of an enum's values, as declared (TAIGA_ENUM).
class EnumTable {
 public:
  template <class E>
  EnumTable(const char* typeName, const char* names, std::initializer_list<E> values)
      : typeName_(typeName) {
    for (E v : values) values_.push_back(int64_t(v));
    SplitNames(names);
  }
  const char* typeName() const { return typeName_; }
  /// The declared name of a value, or its number as text when it has none.
  std::string NameOf(int64_t value) const;
  bool ValueOf(const std::string& name, int64_t& value) const;
  /// True when `value` is one of the declared values.
  bool Has(int64_t value) const;
  /// The declared names with their values, "UAZ = 0, Kraz = 1, ...", for error messages.
  std::string Describe() const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  void SplitNames(const char* names);
  const char* typeName_;
  std::vector<std::string> names_;
  std::vector<int64_t> values_;
};

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E* e) { TaigaEnumTable(e); };

template <ReflectedEnum E>
std::string EnumToString(E value) {
  return TaigaEnumTable(static_cast<E*>(nullptr)).NameOf(int64_t(value));
}

template <ReflectedEnum E>
bool EnumFromString(const std::string& name, E& out) {
  int64_t v;
  if (!TaigaEnumTable(static_cast<E*>(nullptr)).ValueOf(name, v)) return false;
  out = E(v);
  return true;
}

/// Converts a referenced object to the kind a Ref<T> field holds (defined in SceneObject.h).
template <class T>
T* CastReference(Object* object);

template <class T, class = void>
struct FieldCodec;

namespace codec {
bool ReadNumber(const Json& v, double& out, LoadContext& c);
bool ReadFloats(const Json& v, float* out, int count, LoadContext& c);
Json WriteFloats(const float* values, int count);
}  // namespace codec

template <>
struct FieldCodec<bool> {
  static const char* Name() { return "bool"; }
  static void Read(const Json& v, bool& out, LoadContext& c) {
    if (v.is_boolean()) out = v.get<bool>();
    else c.Error("expected true or false");
  }
  static Json Write(bool v, SaveContext&) { return v; }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static const char* Name() { return "int"; }
  static void Read(const Json& v, I& out, LoadContext& c) {
    double d;
    if (!codec::ReadNumber(v, d, c)) return;
    // The range is checked before converting: a value that does not fit would wrap (or be undefined).
    constexpr double kLow = double(std::numeric_limits<I>::min());
    constexpr double kHigh = double(std::numeric_limits<I>::max()) + 1.0;  // exact: a power of two
    if (d < kLow || d >= kHigh) {
      c.Error("expected a whole number in " + std::to_string(std::numeric_limits<I>::min()) + ".." +
              std::to_string(std::numeric_limits<I>::max()));
    } else if (d != std::floor(d)) {
      c.Error("expected a whole number");
    } else {
      out = I(d);
    }
  }
  static Json Write(I v, SaveContext&) { return v; }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static const char* Name() { return "float"; }
  static void Read(const Json& v, F& out, LoadContext& c) {
    double d;
    if (codec::ReadNumber(v, d, c)) out = F(d);
  }
  static Json Write(F v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static const char* Name() { return "string"; }
  static void Read(const Json& v, std::string& out, LoadContext& c) {
    if (v.is_string()) out = v.get<std::string>();
    else c.Error("expected a string");
  }
  static Json Write(const std::string& v, SaveContext&) { return v; }
};

/// Vectors and colours are arrays of numbers; a colour may also be "#rrggbb" or "#rrggbbaa".
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> ||
                                      std::is_same_v<V, Vector4>>> {
  static constexpr int kCount = sizeof(V) / sizeof(float);
  static const char* Name() { return kCount == 2 ? "Vector2" : (kCount == 3 ? "Vector3" : "Vector4"); }
  static void Read(const Json& v, V& out, LoadContext& c) {
    float f[kCount];
    if (codec::ReadFloats(v, f, kCount, c))
      for (int i = 0; i < kCount; ++i) out[i] = f[i];
  }
  static Json Write(const V& v, SaveContext&) {
    float f[kCount];
    for (int i = 0; i < kCount; ++i) f[i] = v[i];
    return codec::WriteFloats(f, kCount);
  }
};

template <>
struct FieldCodec<Color> {
  static const char* Name() { return "Color"; }
  static void Read(const Json& v, Color& out, LoadContext& c);
  static Json Write(const Color& v, SaveContext&) { return codec::WriteFloats(&v.r, 4); }
};

/// Rotations are Euler angles [x, y, z] in degrees, or a quaternion [x, y, z, w].
template <>
struct FieldCodec<Quaternion> {
  static const char* Name() { return "Quaternion"; }
  static void Read(const Json& v, Quaternion& out, LoadContext& c);
  static Json Write(const Quaternion& v, SaveContext&) { return codec::WriteFloats(&v.x, 4); }
};

template <>
struct FieldCodec<Json> {
  static const char* Name() { return "json"; }
  static void Read(const Json& v, Json& out, LoadContext&) { out = v; }
  static Json Write(const Json& v, SaveContext&) { return v; }
};

template <ReflectedEnum E>
struct FieldCodec<E> {
  static const char* Name() { return TaigaEnumTable(static_cast<E*>(nullptr)).typeName(); }
  static void Read(const Json& v, E& out, LoadContext& c) {
    if (v.is_string()) {
      if (!EnumFromString(v.get<std::string>(), out)) {
        std::string message = "'";
        message += v.get<std::string>();
        message += "' is not a ";
        message += Name();
        c.Error(message);
      }
    } else if (v.is_number_integer()) {
      // Only declared values: any other number would give an enum no code expects.
      const EnumTable& table = TaigaEnumTable(static_cast<E*>(nullptr));
      const bool fits = !v.is_number_unsigned() || v.get<uint64_t>() <= uint64_t(INT64_MAX);
      const int64_t value = fits ? v.get<int64_t>() : 0;
      if (fits && table.Has(value)) {
        out = E(value);
      } else {
        c.Error(v.dump() + " is not a " + Name() + " (" + table.Describe() + ")");
      }
    } else {
      c.Error(std::string("expected a ") + Name() + " name");
    }
  }
  static Json Write(E v, SaveContext&) { return EnumToString(v); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string NameString() { return std::string("list of ") + FieldCodec<T>::Name(); }
  static const char* Name() {
    static const std::string n = NameString();
    return n.c_str();
  }
  static void Read(const Json& v, std::vector<T>& out, LoadContext& c) {
    if (!v.is_array()) { c.Error("expected a list"); return; }
    out.clear();
    out.resize(v.size());  // references into the elements stay valid: no resize after this
    for (size_t i = 0; i < v.size(); ++i) FieldCodec<T>::Read(v[i], out[i], c);
  }
  static Json Write(const std::vector<T>& v, SaveContext& c) {
    Json a = Json::array();
    for (const T& e : v) a.push_back(FieldCodec<T>::Write(e, c));
    return a;
  }
};

/// A reference field: content names the object by id or path; null leaves it absent.
template <class T>
struct FieldCodec<Ref<T>> {
  static const char* Name() { return "reference"; }
  static void Read(const Json& v, Ref<T>& out, LoadContext& c) {
    out.Reset();
    if (v.is_null()) return;
    Ref<T>* target = &out;
    c.DeferReference(v, [target](Object* o) {
      T* t = CastReference<T>(o);
      *target = t;
      return t != nullptr;
    }, "");
  }
  static Json Write(const Ref<T>& v, SaveContext& c) { return c.TokenFor(v.get()); }
};

/// Plain records (a mission entry, a friction curve) with a static Reflect(TypeBuilder<T>&).
template <class T>
const TypeInfo& RecordType();

template <class T>
concept ReflectedRecord = std::is_class_v<T> && requires { T::kIsRecord; };

namespace codec {
void ReadRecord(const TypeInfo& type, void* object, const Json& v, LoadContext& c);
Json WriteRecord(const TypeInfo& type, const void* object, SaveContext& c);
}  // namespace codec

template <ReflectedRecord T>
struct FieldCodec<T> {
  static const char* Name() { return "record"; }
  static void Read(const Json& v, T& out, LoadContext& c) { codec::ReadRecord(RecordType<T>(), &out, v, c); }
  static Json Write(const T& v, SaveContext& c) { return codec::WriteRecord(RecordType<T>(), &v, c); }
};

}  // namespace taiga

/// Declares the names of an enum's values for content and reports: TAIGA_ENUM(CarType, UAZ, Kraz, Maz).
/// Place it in the enum's namespace right after the enum.
#define TAIGA_ENUM(E, ...)                                                     \
  inline const ::taiga::EnumTable& TaigaEnumTable(E*) {                        \
    using enum E;                                                              \
    static const ::taiga::EnumTable table(#E, #__VA_ARGS__, {__VA_ARGS__});    \
    return table;                                                              \
  }

/// In a plain record struct: marks it as a record whose fields Reflect lists.
#define TAIGA_RECORD(T) static constexpr bool kIsRecord = true;
