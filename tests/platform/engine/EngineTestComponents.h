#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"

namespace taiga::test {

/// Writes every hook and call it receives to a shared log, for order checks.
class HookRecorder : public Component {
  TAIGA_COMPONENT(HookRecorder)
 public:
  std::string label = "r";
  int count = 0;
  float scale = 1;
  Ref<SceneObject> target;
  Ref<HookRecorder> peer;
  std::vector<int> numbers;

  static inline std::vector<std::string> log;
  static void Reflect(TypeBuilder<HookRecorder>& t);

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnDisabled() override { Note("disabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnAfterFrame() override { Note("after"); }
  void OnDestroyed() override { Note("destroyed"); }

  void Ping() { Note("ping"); }
  void Add(int n) { count += n; Note("add " + std::to_string(n)); }
  Routine Ticker();
  Routine WithArgument(float seconds);
  Routine Outer();
  Routine Inner();

 private:
  void Note(const std::string& what) { log.push_back(label + ":" + what); }
};

}  // namespace taiga::test
