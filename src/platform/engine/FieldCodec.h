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

#include "platform/engine/JsonFwd.h"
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
  LoadContext();
  ~LoadContext();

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
  struct Pending;
  std::vector<Pending> pending_;
};

/// State of writing objects out (for copies): how a referenced object is written.
class SaveContext {
 public:
  /// Token for a referenced object; when unset, references are written as live handles.
  std::function<Json(const Object*)> tokenFor;
  Json TokenFor(const Object* target);
  void TokenFor(const Object* target, Json& out);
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

/// How content reads and writes a field type: Name() for messages, Read(value, field, context) and
/// Write(field, out, context). The built-in codecs below touch JSON only through the out-of-line helpers of
/// `codec`, so a component source can reflect its fields without the JSON library. A codec of its own may
/// still write `static Json Write(const T&, SaveContext&)`; the source that reflects such a field then
/// includes platform/engine/Json.h.
template <class T, class = void>
struct FieldCodec;

namespace codec {
bool ReadNumber(const Json& v, double& out, LoadContext& c);
/// A number without a fraction.
bool ReadWholeNumber(const Json& v, double& out, LoadContext& c);
bool ReadFloats(const Json& v, float* out, int count, LoadContext& c);
Json WriteFloats(const float* values, int count);
void WriteFloats(const float* values, int count, Json& out);
void WriteNumber(double value, Json& out);
void WriteInteger(int64_t value, Json& out);
void WriteUnsigned(uint64_t value, Json& out);
void WriteString(const std::string& value, Json& out);
bool IsNull(const Json& v);
/// A reflected enum read by name (or number) into `value`; false with an error otherwise.
bool ReadEnum(const Json& v, const EnumTable& table, int64_t& value, LoadContext& c);
/// Checks for a list and gives its length; false with an error otherwise.
bool ReadList(const Json& v, size_t& count, LoadContext& c);
const Json& Element(const Json& list, size_t i);
void StartList(Json& out);
Json& AppendElement(Json& list);
}  // namespace codec

template <>
struct FieldCodec<bool> {
  static const char* Name() { return "bool"; }
  static void Read(const Json& v, bool& out, LoadContext& c);
  static void Write(bool v, Json& out, SaveContext&);
  static Json Write(bool v, SaveContext&);
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static const char* Name() { return "int"; }
  static void Read(const Json& v, I& out, LoadContext& c) {
    double d;
    if (!codec::ReadWholeNumber(v, d, c)) return;
    // The range is checked before converting: a value that does not fit would wrap (or be undefined).
    constexpr double kLow = double(std::numeric_limits<I>::min());
    constexpr double kHigh = double(std::numeric_limits<I>::max()) + 1.0;  // exact: a power of two
    if (d < kLow || d >= kHigh) {
      c.Error("expected a whole number in " + std::to_string(std::numeric_limits<I>::min()) + ".." +
              std::to_string(std::numeric_limits<I>::max()));
      return;
    }
    out = I(d);
  }
  static void Write(I v, Json& out, SaveContext&) {
    if constexpr (std::is_signed_v<I>) codec::WriteInteger(int64_t(v), out);
    else codec::WriteUnsigned(uint64_t(v), out);
  }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static const char* Name() { return "float"; }
  static void Read(const Json& v, F& out, LoadContext& c) {
    double d;
    if (codec::ReadNumber(v, d, c)) out = F(d);
  }
  static void Write(F v, Json& out, SaveContext&) { codec::WriteNumber(double(v), out); }
};

template <>
struct FieldCodec<std::string> {
  static const char* Name() { return "string"; }
  static void Read(const Json& v, std::string& out, LoadContext& c);
  static void Write(const std::string& v, Json& out, SaveContext&) { codec::WriteString(v, out); }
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
  static void Write(const V& v, Json& out, SaveContext&) {
    float f[kCount];
    for (int i = 0; i < kCount; ++i) f[i] = v[i];
    codec::WriteFloats(f, kCount, out);
  }
};

template <>
struct FieldCodec<Color> {
  static const char* Name() { return "Color"; }
  static void Read(const Json& v, Color& out, LoadContext& c);
  static void Write(const Color& v, Json& out, SaveContext&) { codec::WriteFloats(&v.r, 4, out); }
};

/// Rotations are Euler angles [x, y, z] in degrees, or a quaternion [x, y, z, w].
template <>
struct FieldCodec<Quaternion> {
  static const char* Name() { return "Quaternion"; }
  static void Read(const Json& v, Quaternion& out, LoadContext& c);
  static void Write(const Quaternion& v, Json& out, SaveContext&) { codec::WriteFloats(&v.x, 4, out); }
};

template <>
struct FieldCodec<Json> {
  static const char* Name() { return "json"; }
  static void Read(const Json& v, Json& out, LoadContext&);
  static void Write(const Json& v, Json& out, SaveContext&);
};

template <ReflectedEnum E>
struct FieldCodec<E> {
  static const char* Name() { return TaigaEnumTable(static_cast<E*>(nullptr)).typeName(); }
  static void Read(const Json& v, E& out, LoadContext& c) {
    int64_t value;
    if (codec::ReadEnum(v, TaigaEnumTable(static_cast<E*>(nullptr)), value, c)) out = E(value);
  }
  static void Write(E v, Json& out, SaveContext&) { codec::WriteString(EnumToString(v), out); }
};

/// Writes a field with its codec: the out form when the codec has one, else the returned value.
template <class T>
void WriteField(const T& v, Json& out, SaveContext& c) {
  if constexpr (requires { FieldCodec<T>::Write(v, out, c); }) FieldCodec<T>::Write(v, out, c);
  else out = FieldCodec<T>::Write(v, c);
}

template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string NameString() { return std::string("list of ") + FieldCodec<T>::Name(); }
  static const char* Name() {
    static const std::string n = NameString();
    return n.c_str();
  }
  static void Read(const Json& v, std::vector<T>& out, LoadContext& c) {
    size_t count;
    if (!codec::ReadList(v, count, c)) return;
    out.clear();
    out.resize(count);  // references into the elements stay valid: no resize after this
    for (size_t i = 0; i < count; ++i) FieldCodec<T>::Read(codec::Element(v, i), out[i], c);
  }
  static void Write(const std::vector<T>& v, Json& out, SaveContext& c) {
    codec::StartList(out);
    for (const T& e : v) WriteField(e, codec::AppendElement(out), c);
  }
};

/// A reference field: content names the object by id or path; null leaves it absent.
template <class T>
struct FieldCodec<Ref<T>> {
  static const char* Name() { return "reference"; }
  static void Read(const Json& v, Ref<T>& out, LoadContext& c) {
    out.Reset();
    if (codec::IsNull(v)) return;
    Ref<T>* target = &out;
    c.DeferReference(v, [target](Object* o) {
      T* t = CastReference<T>(o);
      *target = t;
      return t != nullptr;
    }, "");
  }
  static void Write(const Ref<T>& v, Json& out, SaveContext& c) { c.TokenFor(v.get(), out); }
};

/// Plain records (a mission entry, a friction curve) with a static Reflect(TypeBuilder<T>&).
template <class T>
const TypeInfo& RecordType();

template <class T>
concept ReflectedRecord = std::is_class_v<T> && requires { T::kIsRecord; };

namespace codec {
void ReadRecord(const TypeInfo& type, void* object, const Json& v, LoadContext& c);
Json WriteRecord(const TypeInfo& type, const void* object, SaveContext& c);
void WriteRecord(const TypeInfo& type, const void* object, Json& out, SaveContext& c);
}  // namespace codec

template <ReflectedRecord T>
struct FieldCodec<T> {
  static const char* Name() { return "record"; }
  static void Read(const Json& v, T& out, LoadContext& c) { codec::ReadRecord(RecordType<T>(), &out, v, c); }
  static void Write(const T& v, Json& out, SaveContext& c) { codec::WriteRecord(RecordType<T>(), &v, out, c); }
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
