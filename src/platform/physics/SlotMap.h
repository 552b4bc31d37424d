#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsHandle.h"

namespace taiga {

/// Storage behind the world's handles: stable slots with generations, so a stale handle finds nothing.
/// Items live on the heap and keep their address while they exist.
template <class Tag, class T>
class SlotMap {
 public:
  using Handle = PhysicsHandle<Tag>;

  Handle Insert(std::unique_ptr<T> item) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = uint32_t(slots_.size());
      slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.item = std::move(item);
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    return {index, s.generation};
  }
  /// The item, or nullptr when the handle is null or stale.
  T* Get(Handle h) const {
    if (!h || h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    return s.generation == h.generation ? s.item.get() : nullptr;
  }
  /// Removes the item; returns it so the caller can tear it down.
  std::unique_ptr<T> Remove(Handle h) {
    if (!Get(h)) return nullptr;
    Slot& s = slots_[h.index];
    free_.push_back(h.index);
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    return std::move(s.item);
  }
  /// Calls f(handle, item) for every live item.
  template <class F>
  void ForEach(F&& f) const {
    for (uint32_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].item) f(Handle{i, slots_[i].generation}, *slots_[i].item);
  }

 private:
  struct Slot {
    std::unique_ptr<T> item;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace taiga
