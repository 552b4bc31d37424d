/*
 * Provides a component that the engine tests can create from code or from content, and that
 * records what the engine does to it. Hooks and calls append a line of the form label:event to one
 * log shared by all instances, so the order across several objects can be compared as a list. Its
 * fields cover the kinds a scene file can set.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"

namespace taiga::test {

// The names given to the macro are the spellings content uses, such as "Career".
enum class TestMode : int32_t { Story = 0, Career = 1 };
TAIGA_ENUM(TestMode, Story, Career)

/// A plain record as content writes it.
struct TestCurve {
  TAIGA_RECORD(TestCurve)
  float extremumSlip = 0.4f;
  float stiffness = 1;
  static void Reflect(TypeBuilder<TestCurve>& t) {
    t.Field("extremumSlip", &TestCurve::extremumSlip).Field("stiffness", &TestCurve::stiffness);
  }
};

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
  TestMode mode = TestMode::Career;
  TestCurve curve;
  Color tint = Color::white();
  std::string kind = "plain";  ///< content name "type", like the loader's reserved key

  // Static, so it outlives the engine of a test. Fixtures clear it in SetUp.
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
  // Changes the count before writing the note, so both effects can be checked after a message.
  void Add(int n) { count += n; Note("add " + std::to_string(n)); }
  Routine Ticker();
  Routine WithArgument(float seconds);
  Routine Outer();
  Routine Inner();

 private:
  void Note(const std::string& what) { log.push_back(label + ":" + what); }
};

}  // namespace taiga::test
