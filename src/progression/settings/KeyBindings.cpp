/*
 * Maps a fixed table of player actions onto key fields of the input map and keeps map, on-screen
 * controls and settings store in step. A lookup goes from the action's name to its table row and
 * from there to the axis entry. A change copies the list of definitions, edits it and hands it
 * back whole. Bind changes the live map first, then the controls, then the store; Apply replays
 * the stored keys onto controls that still carry the content's keys.
 */
#include "progression/settings/KeyBindings.h"

#include <map>

#include "controls/VdxUIController.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/SettingsStore.h"

namespace taiga {
namespace {

// AltNegative leaves the switch for the final return, so that every path returns a reference.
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

std::string SlotKey(const std::vector<InputAxisDefinition>& defs, const KeyBindings::Action& action) {
  for (const InputAxisDefinition& d : defs)
    if (d.name == action.axis) {
      // SlotOf needs a definition it may change, so the read goes through a copy.
      InputAxisDefinition copy = d;
      return SlotOf(copy, action.slot);
    }
  return "";
}

InputSystem& Map() { return Engine::Current().System<InputSystem>(); }

// Every on-screen control pressed by a key of `moves` is pressed by the key it maps to, in one pass (so
// that two keys can trade places).
void MoveControlKeys(const std::map<std::string, std::string>& moves) {
  for (VdxUIController* control : Engine::Current().FindObjectsOfType<VdxUIController>(true)) {
    // Each control is looked up once by the key it had on entry; one without a key is left alone.
    auto it = control->key.empty() ? moves.end() : moves.find(control->key);
    if (it != moves.end()) control->key = it->second;
  }
}

// Rewrites one slot of the live input map; false when the axis is not in it.
bool SetSlot(const KeyBindings::Action& action, const std::string& key) {
  InputSystem& input = Map();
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
      {"Reset truck", "ResetObject", Slot::Positive}, {"Camera", "Camera", Slot::Positive},
      {"Headlights", "Headlights", Slot::Positive},  {"Engine", "Engine", Slot::Positive},
      {"Get in / out", "EnterExit", Slot::Positive}};
  return actions;
}

std::string KeyBindings::KeyOf(const std::string& action) {
  const Action* a = FindAction(action);
  return a ? SlotKey(Map().definitions(), *a) : "";
}

std::string KeyBindings::DefaultKeyOf(const std::string& action) {
  const Action* a = FindAction(action);
  return a ? SlotKey(Map().contentDefinitions(), *a) : "";
}

bool KeyBindings::Bind(const std::string& action, const std::string& key) {
  const Action* a = FindAction(action);
  if (!a || key.empty()) return false;
  // The old key must be read before SetSlot overwrites it: the swap and the controls' moves both
  // need it.
  const std::string old = KeyOf(action);
  const Action* other = nullptr;  // the action that had `key`: the two trade keys
  for (const Action& b : Actions())
    if (b.name != action && !old.empty() && KeyOf(b.name) == key) other = &b;
  // An axis missing from the map ends the call here, before the store or a control is touched.
  if (!SetSlot(*a, key)) return false;
  SettingsStore& store = SettingsStore::Instance();
  std::map<std::string, std::string> moves;
  if (!old.empty()) moves[old] = key;
  if (other) {
    // With Gas on "W" and Brake on "S", binding Gas to "S" gives Brake "W", and moves holds W to S
    // and S to W.
    SetSlot(*other, old);
    store.SetString(StoreKey(other->name), old);
    moves[key] = old;
  }
  MoveControlKeys(moves);
  store.SetString(StoreKey(action), key);
  store.Save();
  return true;
}

// Needs controls that still carry the content's keys: if two actions have traded keys, a second
// run over the same controls would trade them back.
void KeyBindings::Apply() {
  std::map<std::string, std::string> moves;  // the scene's controls carry the content's keys
  for (const Action& a : Actions()) {
    const std::string key = SettingsStore::Instance().GetString(StoreKey(a.name));
    if (key.empty()) continue;
    SetSlot(a, key);
    const std::string content = DefaultKeyOf(a.name);
    // Moves start from the content's key, not the map's present one, because that is what the
    // controls hold; an unchanged key needs no move.
    if (!content.empty() && content != key) moves[content] = key;
  }
  MoveControlKeys(moves);
}

}  // namespace taiga
