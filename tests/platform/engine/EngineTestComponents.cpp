/*
 * Registers the recorder component with the type system and defines its routines. The reflected
 * names are what content files, StartRoutine, Invoke and SendMessage use to reach its members.
 */
#include "platform/engine/EngineTestComponents.h"

namespace taiga::test {

TAIGA_REGISTER(HookRecorder)

void HookRecorder::Reflect(TypeBuilder<HookRecorder>& t) {
  // The member kind is published as "type", and Inner is not published at all, so it is reached
  // only through Outer.
  t.Field("label", &HookRecorder::label)
      .Field("count", &HookRecorder::count)
      .Field("scale", &HookRecorder::scale)
      .Field("target", &HookRecorder::target)
      .Field("peer", &HookRecorder::peer)
      .Field("numbers", &HookRecorder::numbers)
      .Field("mode", &HookRecorder::mode)
      .Field("curve", &HookRecorder::curve)
      .Field("tint", &HookRecorder::tint)
      .Field("type", &HookRecorder::kind)
      .Method("Ping", &HookRecorder::Ping)
      .Method("Add", &HookRecorder::Add)
      .Method("Ticker", &HookRecorder::Ticker)
      .Method("WithArgument", &HookRecorder::WithArgument)
      .Method("Outer", &HookRecorder::Outer);
}

Routine HookRecorder::Ticker() {
  for (;;) {
    // Counts before the first wait, so the count is already 1 when StartRoutine returns.
    ++count;
    co_await Wait::NextFrame();
  }
}

Routine HookRecorder::WithArgument(float seconds) {
  co_await Wait::Seconds(seconds);
  Note("waited");
}

Routine HookRecorder::Outer() {
  Note("outer start");
  // Outer goes on only after Inner has finished, which fixes the order of the four notes.
  co_await Inner();
  Note("outer end");
}

Routine HookRecorder::Inner() {
  Note("inner start");
  co_await Wait::PhysicsStep();
  Note("inner end");
}

}  // namespace taiga::test
