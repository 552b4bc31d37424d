#pragma once

#include <cstdint>
#include <string>

namespace taiga {

/// Base of everything a weak reference can point at (scene objects and components).
/// Each live object owns a slot in a process-wide table; destroying it bumps the slot's generation so that
/// every Ref to it reads as absent.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }
  /// True once Destroy was requested (the object is still there until the end of the frame).
  bool isDestroyRequested() const { return destroyRequested_; }

  /// Whether (slot, generation) still names a live object; the object pointer when it does.
  static Object* Resolve(uint32_t slot, uint32_t generation);

 protected:
  bool destroyRequested_ = false;

 private:
  uint32_t slot_;
  uint32_t generation_;
};

}  // namespace taiga
