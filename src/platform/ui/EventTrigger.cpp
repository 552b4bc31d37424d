/*
 * Hands a pointer event first to the matching content bindings, then to the listeners added in
 * code for that type.
 */
#include "platform/ui/EventTrigger.h"

namespace taiga {

TAIGA_REGISTER(EventTrigger)

int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> handler) {
  // The enum value is the array index, so kTypes must cover every event type.
  return listeners_[size_t(type)].Add(std::move(handler));
}

void EventTrigger::RemoveListener(EventTriggerType type, int id) { listeners_[size_t(type)].Remove(id); }

void EventTrigger::RemoveAllListeners() {
  for (auto& l : listeners_) l.Clear();
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& e) {
  auto entries = triggers;  // a call may change the list
  for (const EventTriggerEntry& entry : entries)
    if (entry.type == type) entry.call.Invoke();
  listeners_[size_t(type)].Invoke(e);
}

}  // namespace taiga
