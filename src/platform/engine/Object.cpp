#include "platform/engine/Object.h"

#include <vector>

#include "platform/engine/Assert.h"

namespace taiga {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);  // slot 0 is never used: a zero Ref is absent
  return slots;
}

std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeSlots();
  if (free.empty()) {
    slot_ = uint32_t(slots.size());
    slots.push_back({});
  } else {
    slot_ = free.back();
    free.pop_back();
  }
  slots[slot_].object = this;
  generation_ = slots[slot_].generation;
}

Object::~Object() {
  auto& slot = Slots()[slot_];
  slot.object = nullptr;
  ++slot.generation;
  FreeSlots().push_back(slot_);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  auto& slots = Slots();
  // Slots are never given back to the table, so a reference past its end was never made by an object.
  TAIGA_ASSERT(slot < slots.size(), "a reference to a slot that never existed");
  if (slot == 0 || slot >= slots.size()) return nullptr;
  const Slot& s = slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace taiga
