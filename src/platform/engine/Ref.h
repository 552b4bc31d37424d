#pragma once

#include "platform/engine/Object.h"

namespace taiga {

/// Weak reference to a scene object or component. Tests as absent (false, nullptr) once the target is
/// destroyed, the way the game logic checks every reference before use.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Set(target); }
  template <class U>
  Ref(const Ref<U>& other) { Set(other.get()); }

  /// The target, or nullptr when it is absent or destroyed.
  T* get() const { return ptr_ && Object::Resolve(slot_, generation_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  Ref& operator=(T* target) { Set(target); return *this; }
  void Reset() { ptr_ = nullptr; slot_ = 0; generation_ = 0; }

 private:
  void Set(T* target) {
    ptr_ = target;
    const Object* o = target;
    slot_ = o ? o->slot() : 0;
    generation_ = o ? o->generation() : 0;
  }

  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace taiga
