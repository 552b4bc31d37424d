/*
 * Pins down when the engine calls hooks, resumes routines, runs scheduled calls and destroys
 * objects. A test adds recorder components, runs a number of frames and compares the shared log or
 * a counter with what the clocks allow. Frames last 1/60 s unless a test passes another length,
 * and physics steps run on their own fixed interval. Destruction is only requested by Destroy and
 * completed at the end of a frame, so many tests run one more frame before looking.
 */
#include <functional>

#include "platform/engine/EngineTestComponents.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

class Lifecycle : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The log is static and still holds the lines of earlier tests.
    HookRecorder::log.clear();
  }
  std::vector<std::string>& log() { return HookRecorder::log; }
};

TEST_F(Lifecycle, HooksRunInFrameOrder) {
  // Makes the physics step as long as a frame, so that one frame holds exactly one step and the
  // log has one physics line.
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  SceneObject* o = engine().CreateObject("A");
  o->AddComponent<HookRecorder>();
  EXPECT_EQ(log(), (std::vector<std::string>{"r:created", "r:enabled"}));
  // Drops the creation hooks, so the next comparison sees the frame alone.
  log().clear();
  Frames(1);
  // The first frame comes before the first physics step, so set-up done there is ready for physics.
  EXPECT_EQ(log(), (std::vector<std::string>{"r:first", "r:physics", "r:frame", "r:after"}));
}

// Which frame hooks a component receives in its first frame, by its state when the frame starts.
TEST_F(Lifecycle, FrameHooksReachOnlyActiveEnabledComponents) {
  const std::vector<std::string> allHooks{"r:first", "r:physics", "r:frame", "r:after"};
  struct Case {
    const char* state;
    std::function<void(SceneObject&, HookRecorder&)> prepare;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"enabled", [](SceneObject&, HookRecorder&) {}, allHooks},
      {"disabled", [](SceneObject&, HookRecorder& r) { r.SetEnabled(false); }, {}},
      {"disabled and enabled again", [](SceneObject&, HookRecorder& r) { r.SetEnabled(false); r.SetEnabled(true); },
       allHooks},
      {"object inactive", [](SceneObject& o, HookRecorder&) { o.SetActive(false); }, {}},
      {"destroy requested", [this](SceneObject& o, HookRecorder&) { engine().Destroy(&o); },
       {"r:disabled", "r:destroyed"}},
  };
  Time::SetFixedDeltaTime(1.0f / 60.0f);
  for (const Case& c : cases) {
    SceneObject* o = engine().CreateObject(c.state);
    // A weak reference is needed because the raw pointer is dead after the frame in the case that
    // requests destruction.
    const Ref<SceneObject> ref = o;
    auto* r = o->AddComponent<HookRecorder>();
    c.prepare(*o, *r);
    // Cleared after the preparation, so hooks caused by the state change itself, such as
    // disabling, do not count. This also drops what the previous case left behind.
    log().clear();
    Frames(1);
    EXPECT_EQ(log(), c.expected) << c.state;
    // The destroy-requested case is gone by now: only what is left is destroyed.
    if (SceneObject* left = ref.get()) engine().Destroy(left);
    // Lets the requested destruction finish, so that the next case starts without this component
    // in the engine.
    Frames(1);
  }
}

TEST_F(Lifecycle, DeactivatingStopsRoutinesButDisablingDoesNot) {
  SceneObject* o = engine().CreateObject("A");
  auto* r = o->AddComponent<HookRecorder>();
  r->StartRoutine("Ticker");
  Frames(3);
  EXPECT_EQ(r->count, 4);  // once at start, then once per frame
  r->SetEnabled(false);
  Frames(2);
  // Two more frames add two to the 4 from before, although the component is disabled.
  EXPECT_EQ(r->count, 6);
  r->SetEnabled(true);
  o->SetActive(false);
  Frames(2);
  EXPECT_EQ(r->count, 6);
  // The routine is removed, not just held, when its object goes inactive.
  EXPECT_EQ(engine().routines().count(), 0);
  // One line comes from SetEnabled(false) and the other from deactivating the object while the
  // component was enabled again.
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:disabled"), 2);
}

TEST_F(Lifecycle, ChildOfInactiveParentWaitsForActivationToBeCreated) {
  SceneObject* parent = engine().CreateObject("P");
  parent->SetActive(false);
  SceneObject* child = engine().CreateObject("C", &parent->transform());
  // The component exists from here on, but its creation hook is held back because the parent is
  // inactive. Type look-ups do not see it either.
  child->AddComponent<HookRecorder>();
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(engine().FindObjectOfType<HookRecorder>(), nullptr);
  parent->SetActive(true);
  EXPECT_EQ(log(), (std::vector<std::string>{"r:created", "r:enabled"}));
}

TEST_F(Lifecycle, DestroyIsDeferredAndReferencesReadAbsentAfterIt) {
  SceneObject* o = engine().CreateObject("A");
  SceneObject* child = engine().CreateObject("B", &o->transform());
  Ref<HookRecorder> ref = child->AddComponent<HookRecorder>();
  Ref<SceneObject> objRef = o;
  engine().Destroy(o);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  // Look-ups by name stop finding the object as soon as destruction is requested, even though
  // references still resolve.
  EXPECT_EQ(engine().Find("A"), nullptr);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(log().back(), "r:destroyed");
}

TEST_F(Lifecycle, RoutinesWaitOnTheirClocks) {
  auto* r = engine().CreateObject("A")->AddComponent<HookRecorder>();
  r->StartRoutine("WithArgument", 0.5f);
  // 0.5 s is 30 frames of 1/60 s, so after 29 the wait is just short of its end. The paused frames
  // add nothing, and the two that follow carry it past the end.
  Frames(29);
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:waited"), 0);
  Time::SetTimeScale(0);
  Frames(120);  // a scaled wait stands still while paused
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:waited"), 0);
  Time::SetTimeScale(1);
  Frames(2);
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:waited"), 1);
}

TEST_F(Lifecycle, UnscaledWaitRunsWhilePausedAndPausedTimeStopsPhysics) {
  Time::SetTimeScale(0);
  auto* r = engine().CreateObject("A")->AddComponent<HookRecorder>();
  bool done = false;
  // The coroutine uses its captures through the lambda object, not through copies of its own. The
  // lambda and the flag are therefore named locals that live until the frames have run; a
  // temporary lambda would be gone at the first resume.
  auto routine = [&]() -> Routine {
    co_await Wait::SecondsUnscaled(0.25f);
    done = true;
  };
  r->StartRoutine(routine());
  // 0.25 s takes 15 frames, so 20 leave some to spare.
  Frames(20);
  EXPECT_TRUE(done);
  EXPECT_EQ(Time::physicsStepCount(), 0u);
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:physics"), 0);
}

TEST_F(Lifecycle, NestedRoutineRunsToItsEndFirst) {
  auto* r = engine().CreateObject("A")->AddComponent<HookRecorder>();
  r->StartRoutine("Outer");
  // StartRoutine runs the body at once up to its first real wait, which is inside the inner
  // routine.
  EXPECT_EQ(log().back(), "r:inner start");
  Frames(2);  // the first physics step falls in the second frame (0.02 s steps, 1/60 s frames)
  auto it = std::find(log().begin(), log().end(), "r:inner end");
  ASSERT_NE(it, log().end());
  // The outer routine resumes straight after the inner one ends, with no other log line in
  // between.
  EXPECT_EQ(*(it + 1), "r:outer end");
}

TEST_F(Lifecycle, StopRoutineByNameOnlyStopsThatName) {
  auto* r = engine().CreateObject("A")->AddComponent<HookRecorder>();
  r->StartRoutine("Ticker");
  r->StartRoutine("WithArgument", 0.1f);
  r->StopRoutine("Ticker");
  Frames(10);
  // The single count comes from the start of the routine, before it was stopped. The other routine
  // needs 6 of the 10 frames and must still finish.
  EXPECT_EQ(r->count, 1);
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:waited"), 1);
}

TEST_F(Lifecycle, ScheduledCallsOnceRepeatingAndCancelled) {
  auto* r = engine().CreateObject("A")->AddComponent<HookRecorder>();
  r->Invoke("Ping", 0.5f);
  r->InvokeRepeating("Ticker", 0.0f, 0.25f);  // a routine method scheduled by name starts each time
  // One second in total: enough for the single call at 0.5 s to happen and be forgotten, while the
  // repeating one stays scheduled.
  Frames(60);
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:ping"), 1);
  EXPECT_FALSE(r->IsInvoking("Ping"));
  EXPECT_TRUE(r->IsInvoking("Ticker"));
  r->CancelInvoke("Ticker");
  EXPECT_FALSE(r->IsInvoking("Ticker"));
  r->SetEnabled(false);
  r->Invoke("Ping", 0.1f);  // scheduled calls run while disabled
  Frames(10);
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:ping"), 2);
  r->Invoke("Ping", 0.1f);
  engine().Destroy(&r->object());  // and end with the object
  Frames(10);
  // The count stays at 2, because the third call was due after its object had been destroyed.
  EXPECT_EQ(std::count(log().begin(), log().end(), "r:ping"), 2);
}

TEST_F(Lifecycle, MessagesReachEveryReceiverWithTheirArgument) {
  SceneObject* o = engine().CreateObject("A");
  auto* a = o->AddComponent<HookRecorder>();
  auto* b = o->AddComponent<HookRecorder>();
  std::any three = 3;
  // Sending through the object or through one of its components reaches both recorders, so each
  // ends at 3 + 5 = 8. The argument travels in a std::any that holds an int, the parameter type of
  // Add.
  o->SendMessage("Add", &three);
  std::any five = 5;
  a->SendMessage("Add", five);
  EXPECT_EQ(a->count, 8);
  EXPECT_EQ(b->count, 8);
  std::vector<std::string> errors;
  Log::SetSink([&](Log::Level, const std::string& m) { errors.push_back(m); });
  // The last argument decides whether a message that nobody receives is logged. With false it
  // passes silently, with true it gives one line naming the method.
  o->SendMessage("Missing", nullptr, false);
  EXPECT_TRUE(errors.empty());
  o->SendMessage("Missing", nullptr, true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Missing"), std::string::npos);
}

TEST_F(Lifecycle, FixedStepsFollowTheAccumulatorAndTheFrameCap) {
  Time::SetFixedDeltaTime(0.02f);
  // 120 frames are 2 s, which is 100 steps of 0.02 s.
  Frames(120);
  EXPECT_EQ(Time::physicsStepCount(), 100u);
  EXPECT_NEAR(Time::time(), 2.0f, 1e-4f);
  // Of the 5 s only 1/3 s is counted. That holds 16 whole steps of 0.02 s, with a remainder too
  // short for a seventeenth, so the total becomes 116.
  Frames(1, 5.0f);  // a long stall counts as 1/3 s
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 3.0f, 1e-6f);
  EXPECT_EQ(Time::physicsStepCount(), 116u);
}

TEST_F(Lifecycle, LookUpsByTagNameTypeAndPath) {
  SceneObject* canvas = engine().CreateObject("Canvas");
  SceneObject* button = engine().CreateObject("PauseButton", &canvas->transform());
  button->tag = "Player";
  button->AddComponent<HookRecorder>();
  EXPECT_EQ(engine().FindWithTag("Player"), button);
  EXPECT_EQ(engine().Find("Canvas/PauseButton"), button);
  EXPECT_EQ(engine().Find("PauseButton"), button);
  // The search through children starts from the canvas and the search through parents includes the
  // button itself, whereas plain GetComponent looks at one object only.
  EXPECT_EQ(canvas->GetComponentInChildren<HookRecorder>(), button->GetComponent<HookRecorder>());
  EXPECT_EQ(button->GetComponentInParent<HookRecorder>(), button->GetComponent<HookRecorder>());
  EXPECT_EQ(canvas->GetComponent<HookRecorder>(), nullptr);
  // Only the parent is switched off, yet the button disappears from the tag search, since being
  // active depends on its ancestors.
  canvas->SetActive(false);
  EXPECT_EQ(engine().FindWithTag("Player"), nullptr);
  EXPECT_EQ(engine().FindIncludingInactive("Canvas/PauseButton"), button);
}

TEST_F(Lifecycle, EventsAddRemoveAndRaiseInOrder) {
  Event<int> e;
  std::vector<int> got;
  // Add returns the handle that Remove needs. The second listener drops its handle and stays
  // subscribed, so the value 3 arrives only as 30.
  auto first = e.Add([&](int v) { got.push_back(v); });
  e.Add([&](int v) { got.push_back(v * 10); });
  e.Invoke(2);
  e.Remove(first);
  e.Invoke(3);
  EXPECT_EQ(got, (std::vector<int>{2, 20, 30}));
}

}  // namespace
}  // namespace taiga::test

#if TAIGA_ASSERTS
namespace taiga::test {
namespace {

using LifecycleDeathTest = Lifecycle;

TEST_F(LifecycleDeathTest, HookOnAComponentAddedToADestroyedObjectIsABrokenInvariant) {
  SceneObject* o = engine().CreateObject("A");
  // The object is still in memory until the end of the frame, so the pointer below is valid and
  // the assertion is what ends the process. EXPECT_DEATH runs the statement in a child process.
  engine().Destroy(o);
  EXPECT_DEATH(o->AddComponent<HookRecorder>(), "destroyed object");
}

}  // namespace
}  // namespace taiga::test
#endif
