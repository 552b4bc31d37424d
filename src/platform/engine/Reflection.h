#pragma once

#include <any>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/Routine.h"

namespace taiga {

class Component;
struct Collision;

/// How one field type is read and written: a pair of functions per type, shared by every field of it.
struct FieldOps {
  void (*read)(void* field, const Json& value, LoadContext& context);
  void (*write)(const void* field, Json& out, SaveContext& context);
};

template <class M>
struct FieldOpsOf {
  static void Read(void* field, const Json& v, LoadContext& c) { FieldCodec<M>::Read(v, *static_cast<M*>(field), c); }
  static void Write(const void* field, Json& out, SaveContext& c) { WriteField(*static_cast<const M*>(field), out, c); }
  static constexpr FieldOps ops{&Read, &Write};
};

/// One reflected field of a component or record: its content name, type name, where it sits in the object
/// (a member accessor) and its type's codec.
struct FieldInfo {
  std::string name;
  std::string typeName;
  const FieldOps* ops = nullptr;
  /// The field inside an object of the reflected type; `member` holds the member pointer.
  void* (*at)(void* object, const void* member) = nullptr;
  alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};

  /// Reads content into the field of `object`.
  void read(void* object, const Json& value, LoadContext& context) const {
    ops->read(at(object, member), value, context);
  }
  /// Writes the field of `object` into `out`.
  void write(const void* object, Json& out, SaveContext& context) const {
    ops->write(at(const_cast<void*>(object), member), out, context);
  }
  /// The field of `object` as a value (needs platform/engine/Json.h where it is called).
  Json write(const void* object, SaveContext& context) const;
};

/// A method callable by its quoted name: by-name messages, scheduled calls and routines started by name.
/// `call` is set for plain methods, `routine` for methods returning Routine; the argument may be absent.
struct MethodInfo {
  std::function<void(Component& target, const std::any* argument)> call;
  std::function<Routine(Component& target, const std::any* argument)> routine;
};

/// Everything the engine knows about a component or record type.
class TypeInfo {
 public:
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;  ///< set for component types
  std::vector<FieldInfo> fields;                       ///< this type's own fields, in declaration order
  std::map<std::string, MethodInfo> methods;
  bool collisionHooks = false;  ///< component types: overrides OnCollisionEnter, Stay or Exit

  /// Finds a field of this type or of a base type.
  const FieldInfo* FindField(const std::string& field) const;
  const MethodInfo* FindMethod(const std::string& method) const;
  /// All fields, base types first.
  std::vector<const FieldInfo*> AllFields() const;
  /// Each field's default (the value a new component carries), by name; empty for abstract types.
  Json DefaultValues() const;
  bool IsA(const TypeInfo& other) const;
};

/// Fills a TypeInfo from a type's static Reflect(TypeBuilder<T>&):
///   static void Reflect(TypeBuilder<Timer>& t) { t.Field("time", &Timer::time).Method("GameOver", &Timer::GameOver); }
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class C, class M>
  TypeBuilder& Field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "field of another type");
    static_assert(sizeof(member) <= sizeof(FieldInfo::member), "member pointer too large");
    FieldInfo f;
    f.name = name;
    f.typeName = FieldCodec<M>::Name();
    f.ops = &FieldOpsOf<M>::ops;
    f.at = &MemberAt<C, M>;
    std::memcpy(f.member, &member, sizeof(member));
    info_.fields.push_back(std::move(f));
    return *this;
  }

  /// A method with no argument or one argument, returning void or Routine.
  template <class C, class R, class... A>
  TypeBuilder& Method(const char* name, R (C::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "by-name methods take at most one argument");
    MethodInfo m;
    auto invoke = [method](Component& target, const std::any* arg) -> R {
      C& self = static_cast<C&>(static_cast<T&>(target));
      if constexpr (sizeof...(A) == 0) {
        return (self.*method)();
      } else {
        return (self.*method)(ArgumentAs<std::decay_t<A>...>(arg));
      }
    };
    if constexpr (std::is_same_v<R, Routine>) m.routine = invoke;
    else m.call = [invoke](Component& t, const std::any* a) { invoke(t, a); };
    info_.methods[name] = std::move(m);
    return *this;
  }

 private:
  template <class A>
  static A ArgumentAs(const std::any* arg) {
    if (arg && arg->has_value()) {
      if (const A* a = std::any_cast<A>(arg)) return *a;
      if constexpr (std::is_same_v<A, float>) {
        if (const int* i = std::any_cast<int>(arg)) return float(*i);
        if (const double* d = std::any_cast<double>(arg)) return float(*d);
      }
      if constexpr (std::is_same_v<A, int>) {
        if (const float* f = std::any_cast<float>(arg)) return int(*f);
      }
    }
    return A{};
  }

  template <class C, class M>
  static void* MemberAt(void* object, const void* member) {
    M C::*m;
    std::memcpy(&m, member, sizeof(m));
    return &(static_cast<C*>(static_cast<T*>(object))->*m);
  }

  TypeInfo& info_;
};

/// The process-wide table of component types by name (filled by TAIGA_REGISTER at start-up).
class ComponentRegistry {
 public:
  static ComponentRegistry& Get();
  void Add(TypeInfo* type);
  const TypeInfo* Find(const std::string& name) const;
  const std::map<std::string, TypeInfo*>& all() const { return types_; }

 private:
  std::map<std::string, TypeInfo*> types_;
};

template <class T>
TypeInfo& MakeComponentType(const char* name, const TypeInfo* base) {
  static TypeInfo info;
  info.name = name;
  info.base = base;
  using CollisionHook = void (Component::*)(const Collision&);
  info.collisionHooks = !std::is_same_v<decltype(&T::OnCollisionEnter), CollisionHook> ||
                        !std::is_same_v<decltype(&T::OnCollisionStay), CollisionHook> ||
                        !std::is_same_v<decltype(&T::OnCollisionExit), CollisionHook>;
  if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::unique_ptr<Component>(new T()); };
  if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
    TypeBuilder<T> builder(info);
    T::Reflect(builder);
  }
  ComponentRegistry::Get().Add(&info);
  return info;
}

template <class T>
const TypeInfo& RecordType() {
  static const TypeInfo info = [] {
    TypeInfo i;
    i.name = "record";
    TypeBuilder<T> builder(i);
    T::Reflect(builder);
    return i;
  }();
  return info;
}

}  // namespace taiga

/// Fields whose content name is the member's own name, in order:
///   TAIGA_FIELDS(t, Timer, time, running).Field("GameOverText", &Timer::gameOverText).Method(...);
/// is t.Field("time", &Timer::time).Field("running", &Timer::running) and so on (up to 256 fields).
#define TAIGA_FIELDS(builder, Type, ...) \
  (builder) __VA_OPT__(TAIGA_FIELDS_EXPAND(TAIGA_FIELDS_ONE(Type, __VA_ARGS__)))
#define TAIGA_FIELDS_ONE(Type, member, ...) \
  .Field(#member, &Type::member) __VA_OPT__(TAIGA_FIELDS_AGAIN TAIGA_FIELDS_PARENS(Type, __VA_ARGS__))
#define TAIGA_FIELDS_PARENS ()
#define TAIGA_FIELDS_AGAIN() TAIGA_FIELDS_ONE
#define TAIGA_FIELDS_EXPAND(...) TAIGA_FIELDS_EXPAND4(TAIGA_FIELDS_EXPAND4(TAIGA_FIELDS_EXPAND4(TAIGA_FIELDS_EXPAND4(__VA_ARGS__))))
#define TAIGA_FIELDS_EXPAND4(...) TAIGA_FIELDS_EXPAND3(TAIGA_FIELDS_EXPAND3(TAIGA_FIELDS_EXPAND3(TAIGA_FIELDS_EXPAND3(__VA_ARGS__))))
#define TAIGA_FIELDS_EXPAND3(...) TAIGA_FIELDS_EXPAND2(TAIGA_FIELDS_EXPAND2(TAIGA_FIELDS_EXPAND2(TAIGA_FIELDS_EXPAND2(__VA_ARGS__))))
#define TAIGA_FIELDS_EXPAND2(...) TAIGA_FIELDS_EXPAND1(TAIGA_FIELDS_EXPAND1(TAIGA_FIELDS_EXPAND1(TAIGA_FIELDS_EXPAND1(__VA_ARGS__))))
#define TAIGA_FIELDS_EXPAND1(...) __VA_ARGS__

/// In a component class body: declares its type information.
#define TAIGA_COMPONENT(T)                                                      \
 public:                                                                        \
  static ::taiga::TypeInfo& StaticType();                                       \
  const ::taiga::TypeInfo& type() const override { return T::StaticType(); }    \
                                                                                \
 private:

/// In the component's source file (inside its namespace): registers the type under its class name.
#define TAIGA_REGISTER(T)                                                             \
  ::taiga::TypeInfo& T::StaticType() {                                                \
    static ::taiga::TypeInfo& info = ::taiga::MakeComponentType<T>(#T, nullptr);      \
    return info;                                                                      \
  }                                                                                   \
  [[maybe_unused]] static const bool taigaRegistered##T = (T::StaticType(), true);

/// As TAIGA_REGISTER for a component that derives from another registered component.
#define TAIGA_REGISTER_DERIVED(T, Base)                                                    \
  ::taiga::TypeInfo& T::StaticType() {                                                     \
    static ::taiga::TypeInfo& info = ::taiga::MakeComponentType<T>(#T, &Base::StaticType()); \
    return info;                                                                           \
  }                                                                                        \
  [[maybe_unused]] static const bool taigaRegistered##T = (T::StaticType(), true);
