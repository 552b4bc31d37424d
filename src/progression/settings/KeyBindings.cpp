#include "progression/settings/KeyBindings.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/SettingsStore.h"

namespace taiga {
namespace {

std::string& SlotOf(InputAxisDefinition& d, KeyBindings::Slot slot) {
  switch (slot) {
    case KeyBindings::Slot::Positive: return d.positiveKey;
    case KeyBindings::Slot::Negative: return d.negativeKey;
    case KeyBindings::Slot::AltPositive: return d.altPositiveKey;
    case KeyBindings::Slot::AltNegative: break;
  }
  return d.altNegativeKey;
}

const KeyBindings::Action* FindAction(const std::string& name) {
  for (const KeyBindings::Action& a : KeyBindings::Actions())
    if (a.name == name) return &a;
  return nullptr;
}

// Rewrites one slot of the live input map; false when the axis is not in it.
bool SetSlot(const KeyBindings::Action& action, const std::string& key) {
  InputSystem& input = Engine::Current().System<InputSystem>();
  std::vector<InputAxisDefinition> defs = input.definitions();
  bool found = false;
  for (InputAxisDefinition& d : defs)
    if (d.name == action.axis) {
      SlotOf(d, action.slot) = key;
      found = true;
    }
  if (found) input.SetDefinitions(std::move(defs));
  return found;
}

}  // namespace

const std::vector<KeyBindings::Action>& KeyBindings::Actions() {
  static const std::vector<Action> actions = {
      {"Gas", "Vertical", Slot::AltPositive},        {"Brake", "Vertical", Slot::AltNegative},
      {"Left", "Horizontal", Slot::AltNegative},     {"Right", "Horizontal", Slot::AltPositive},
      {"Handbrake", "Jump", Slot::Positive},         {"Boost", "Fire2", Slot::Positive},
      {"Shift up", "VdxShiftUp", Slot::Positive},    {"Shift down", "VdxShiftDown", Slot::Positive},
      {"Reset truck", "ResetObject", Slot::Positive}};
  return actions;
}

std::string KeyBindings::KeyOf(const std::string& action) {
  const Action* a = FindAction(action);
  if (!a) return "";
  const InputAxisDefinition* d = Engine::Current().System<InputSystem>().FindDefinition(a->axis);
  if (!d) return "";
  InputAxisDefinition copy = *d;
  return SlotOf(copy, a->slot);
}

bool KeyBindings::Bind(const std::string& action, const std::string& key) {
  const Action* a = FindAction(action);
  if (!a || key.empty() || !SetSlot(*a, key)) return false;
  SettingsStore::Instance().SetString(StoreKey(action), key);
  SettingsStore::Instance().Save();
  return true;
}

void KeyBindings::Apply() {
  for (const Action& a : Actions()) {
    const std::string key = SettingsStore::Instance().GetString(StoreKey(a.name));
    if (!key.empty()) SetSlot(a, key);
  }
}

}  // namespace taiga
