/*
 * Checks that a weak reference names one particular object, not whatever occupies its slot in the
 * table later. Each slot carries a generation, and a reference resolves only while both numbers
 * match. The tests destroy something, create new objects until the slot comes round again, and
 * then compare the old reference with the newcomer.
 */
#include "platform/engine/EngineTestComponents.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

using WeakRefs = EngineFixture;

// A destroyed object's slot is handed to the next object; a reference to the old one must stay absent and
// must never reach the newcomer.
TEST_F(WeakRefs, ReferenceToADestroyedObjectStaysAbsentWhenItsSlotIsReused) {
  SceneObject* old = engine().CreateObject("Old");
  Ref<SceneObject> ref = old;
  // Read before the destruction, since the pointer must not be used after the frame below.
  const uint32_t slot = old->slot();
  engine().Destroy(old);
  Frames(1);
  SceneObject* reused = nullptr;
  // Tries a few times, so the test does not depend on the freed slot being the very next one
  // handed out.
  for (int i = 0; i < 8 && !reused; ++i) {
    SceneObject* o = engine().CreateObject("New");
    if (o->slot() == slot) reused = o;
  }
  ASSERT_NE(reused, nullptr) << "the freed slot was not handed out again";
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_NE(ref, reused);
  Ref<SceneObject> fresh = reused;
  EXPECT_EQ(fresh.get(), reused);
}

TEST_F(WeakRefs, ReferenceToADestroyedComponentStaysAbsentWhenItsSlotIsReused) {
  SceneObject* holder = engine().CreateObject("Holder");
  auto* old = holder->AddComponent<HookRecorder>();
  Ref<HookRecorder> ref = old;
  const uint32_t slot = old->slot();
  engine().Destroy(old);
  Frames(1);
  HookRecorder* reused = nullptr;
  for (int i = 0; i < 8 && !reused; ++i) {
    // The holder survives, so only the component's slot is freed and taken again.
    auto* c = holder->AddComponent<HookRecorder>();
    if (c->slot() == slot) reused = c;
  }
  ASSERT_NE(reused, nullptr) << "the freed slot was not handed out again";
  EXPECT_FALSE(ref);
  EXPECT_NE(ref, reused);
}

TEST(ObjectSlots, ResolveNamesOnlyTheCurrentGenerationOfASlot) {
  uint32_t slot, generation;
  {
    // The block ends the first object's life, which frees its slot for the second.
    Object first;
    slot = first.slot();
    generation = first.generation();
    EXPECT_EQ(Object::Resolve(slot, generation), &first);
  }
  Object second;  // the table hands the freed slot out again at once
  ASSERT_EQ(second.slot(), slot);
  EXPECT_NE(second.generation(), generation);
  EXPECT_EQ(Object::Resolve(slot, generation), nullptr);
  EXPECT_EQ(Object::Resolve(slot, second.generation()), &second);
  // The pair of zeros resolves to nothing instead of tripping the assertion tested below.
  EXPECT_EQ(Object::Resolve(0, 0), nullptr);
}

#if TAIGA_ASSERTS
TEST(ObjectSlotsDeathTest, ResolvingASlotThatNeverExistedIsABrokenInvariant) {
  EXPECT_DEATH(Object::Resolve(0xfffffff0u, 1), "slot that never existed");
}

TEST(EngineDeathTest, CurrentWithNoEngineIsABrokenInvariant) {
  // An engine left alive by another test would make the call below succeed, so this is checked
  // first.
  ASSERT_FALSE(Engine::HasCurrent());
  EXPECT_DEATH(Engine::Current(), "with no engine");
}
#endif

}  // namespace
}  // namespace taiga::test
