#pragma once

#include <array>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiCall.h"

namespace taiga {

/// The pointer events an event trigger passes on.
enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };
TAIGA_ENUM(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag,
           EndDrag)

/// A content binding of an event trigger: on `type`, send `call`.
struct EventTriggerEntry {
  TAIGA_RECORD(EventTriggerEntry)
  EventTriggerType type = EventTriggerType::PointerDown;
  UiCall call;

  static void Reflect(TypeBuilder<EventTriggerEntry>& t) {
    TAIGA_FIELDS(t, EventTriggerEntry, type, call);
  }
};

/// Passes the pointer events of its UI object to listeners added in code (the on-screen steering wheel
/// adds down, drag and drag-end) and to content bindings. The object needs a raycast-target graphic (or
/// a child with one) to be hit.
class EventTrigger : public Component, public PointerHandler {
  TAIGA_COMPONENT(EventTrigger)
 public:
  std::vector<EventTriggerEntry> triggers;  ///< content bindings

  static void Reflect(TypeBuilder<EventTrigger>& t) { TAIGA_FIELDS(t, EventTrigger, triggers); }

  /// Adds a listener for one kind of event; keep the id to remove it.
  int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> handler);
  void RemoveListener(EventTriggerType type, int id);
  void RemoveAllListeners();

  void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }

 private:
  void Raise(EventTriggerType type, PointerEventData& e);
  static constexpr int kTypes = 8;
  std::array<Event<PointerEventData&>, kTypes> listeners_;
};

}  // namespace taiga
