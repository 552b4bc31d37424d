#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "equipment/HarvesterHand.h"
#include "equipment/HarvesterHandHandler.h"
#include "equipment/HarvesterHeadTilt.h"
#include "equipment/TreesKostil.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace taiga {
namespace {

/// A felling head with two grip zones and a prepared tree: a container "Tree 0" holding the standing
/// model and its log (tag "Tree", named with "Log", renderer off, no body).
class Harvester : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneObject* head = engine().CreateObject("Head");
    handler = head->AddComponent<HarvesterHandHandler>();
    for (const char* name : {"ZoneA", "ZoneB"})
      handler->hands.push_back(engine().CreateObject(name, &head->transform())->AddComponent<HarvesterHand>());
    handler->buttonSaw = engine().CreateObject("Saw")->AddComponent<Button>();
    handler->treesContainer = &engine().CreateObject("Felled")->transform();
    SceneObject* container = engine().CreateObject("Tree 0");
    model = engine().CreateObject("Spruce", &container->transform());
    log = engine().CreateObject("TreeLog", &container->transform());
    log->tag = "Tree";
    log->AddComponent<MeshRenderer>()->SetEnabled(false);
    logCollider = log->AddComponent<CapsuleCollider>();
    Frames(1);
  }
  void Grip(int hand) { handler->hands[hand]->OnTriggerEnter(*logCollider); }
  void Open(int hand) { handler->hands[hand]->OnTriggerLeave(*logCollider); }

  HarvesterHandHandler* handler = nullptr;
  SceneObject* model = nullptr;
  SceneObject* log = nullptr;
  CapsuleCollider* logCollider = nullptr;
};

TEST_F(Harvester, OneHandOnTheTrunkTakesNothing) {
  Grip(0);
  EXPECT_FALSE(handler->treeRigidbody);
  EXPECT_FALSE(handler->buttonSaw->interactable);
}

TEST_F(Harvester, BothHandsOnAnUncutTreeOfferTheSawButTakeNoBodyYet) {
  Grip(0);
  Grip(1);
  EXPECT_TRUE(handler->buttonSaw->interactable);
  EXPECT_FALSE(handler->treeRigidbody) << "an uncut tree without a body is taken only by the saw";
  EXPECT_TRUE(model->activeSelf());
}

TEST_F(Harvester, SawCutsAGrippedTreeAndTheHeadCarriesItsLogWeightless) {
  Grip(0);
  Grip(1);
  handler->ButtonSawClicked();
  ASSERT_TRUE(handler->treeRigidbody);
  RigidBody* body = handler->treeRigidbody.get();
  EXPECT_EQ(&body->object(), log);
  EXPECT_FALSE(body->useGravity);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_FLOAT_EQ(body->mass, 50);
  EXPECT_FLOAT_EQ(body->angularDrag, 7);
  EXPECT_EQ(log->name, "Cargo");
  EXPECT_EQ(log->transform().parent(), &handler->hands[0]->transform());
  EXPECT_FALSE(model->activeSelf()) << "the standing model goes";
  EXPECT_TRUE(log->GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(handler->sawClicked() == false) << "the cut used the press";
}

TEST_F(Harvester, SawFlagClearsHalfASecondAfterThePress) {
  handler->ButtonSawClicked();
  EXPECT_TRUE(handler->sawClicked());
  Frames(25);
  EXPECT_TRUE(handler->sawClicked());
  Frames(8);
  EXPECT_FALSE(handler->sawClicked());
}

TEST_F(Harvester, OpeningAHandDropsTheLogIntoTheContainerWithGravity) {
  Grip(0);
  Grip(1);
  handler->ButtonSawClicked();
  RigidBody* body = handler->treeRigidbody.get();
  ASSERT_TRUE(body);
  Open(1);
  EXPECT_FALSE(handler->treeRigidbody);
  EXPECT_TRUE(body->useGravity);
  EXPECT_FLOAT_EQ(body->angularDrag, 1);
  EXPECT_EQ(log->transform().parent(), handler->treesContainer.get());
  EXPECT_FALSE(handler->buttonSaw->interactable);
  Grip(1);  // taken again: already cut, so no saw and carried as it is
  EXPECT_EQ(handler->treeRigidbody.get(), body);
  EXPECT_FALSE(handler->buttonSaw->interactable);
}

// Carrying a cut trunk down onto the bed, the head's zones brush a trunk already lying there: the one it
// carried is let go (it falls with gravity into the container) instead of hanging weightless in the head.
TEST_F(Harvester, TouchingAnotherTrunkWhileCarryingOneLetsTheCarriedOneGo) {
  Grip(0);
  Grip(1);
  handler->ButtonSawClicked();
  RigidBody* carried = handler->treeRigidbody.get();
  ASSERT_TRUE(carried);
  SceneObject* lying = engine().CreateObject("Cargo", handler->treesContainer.get());
  lying->tag = "Tree";
  RigidBody* lyingBody = lying->AddComponent<RigidBody>();
  handler->hands[0]->OnTriggerEnter(*lying->AddComponent<CapsuleCollider>());
  EXPECT_EQ(handler->treeRigidbody.get(), lyingBody) << "the head holds what its zones hold";
  EXPECT_TRUE(carried->useGravity);
  EXPECT_EQ(log->transform().parent(), handler->treesContainer.get());
}

// After the cut the head swings the upright trunk down level into its seat: through the whole swing the
// trunk's axis passes through the seat (so the grip zones keep it), and it ends lying along the seat's x
// axis with its middle there. Opening a hand lets it go; the tilt then leaves it alone until it is
// gripped again.
TEST_F(Harvester, CutTrunkSwingsLevelIntoTheSeatAndIsLetGoWithTheHead) {
  SceneObject* seat = engine().CreateObject("Seat", &handler->transform());
  seat->transform().SetLocalPosition({0, 2.0f, 0});
  seat->transform().SetLocalRotation(Quaternion::Euler(0, 30, 0));
  auto* tilt = handler->object().AddComponent<HarvesterHeadTilt>();
  tilt->handler = handler;
  tilt->seat = &seat->transform();
  log->transform().SetPositionAndRotation({0.05f, 3.5f, 0}, Quaternion::Euler(-90, 0, 0));  // upright, seat 1.5 m up it
  Grip(0);
  Grip(1);
  handler->ButtonSawClicked();
  ASSERT_TRUE(handler->treeRigidbody);
  float worst = 0;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    const Vector3 toSeat = seat->transform().position() - log->transform().position();
    const Vector3 axis = log->transform().forward();
    worst = std::max(worst, (toSeat - axis * Vector3::Dot(toSeat, axis)).magnitude());
  }
  EXPECT_LE(worst, 0.051f) << "the trunk's axis stays in the jaws";
  EXPECT_FLOAT_EQ(tilt->tilt(), 1);
  EXPECT_LT(Vector3::Distance(log->transform().position(), seat->transform().position()), 0.01f) << "middle in the seat";
  EXPECT_GT(std::fabs(Vector3::Dot(log->transform().forward(), seat->transform().right())), 0.999f) << "lying along it";
  Open(1);
  EXPECT_TRUE(handler->treeRigidbody == nullptr);
  const Vector3 dropped = log->transform().position();
  seat->transform().SetLocalPosition({0, 4.0f, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(tilt->tilt(), 0);
  EXPECT_LT(log->transform().position().y, dropped.y + 0.01f) << "no longer carried up with the head";
  // Gripped again where it lies, it is swung into the seat from there, not snatched there at once.
  const Vector3 lying = log->transform().position();
  Grip(1);
  Frames(1);
  EXPECT_LT(tilt->tilt(), 0.1f);
  EXPECT_LT(Vector3::Distance(log->transform().position(), lying), 0.1f);
  Frames(90);
  EXPECT_LT(Vector3::Distance(log->transform().position(), seat->transform().position()), 0.01f);
}

TEST_F(Harvester, PreparingThreeTreesMakesFourContainersOnePerObject) {
  SceneObject* area = engine().CreateObject("Area");
  area->transform().SetPosition({10, 0, 0});
  for (int i = 0; i < 3; ++i) {
    SceneObject* tree = engine().CreateObject("Spruce", &area->transform());
    tree->transform().SetLocalPosition({float(i) * 4, 4, 0});
    tree->AddComponent<CapsuleCollider>();
  }
  SceneObject* templ = engine().CreateObject("TreeLog");
  templ->tag = "Tree";
  templ->SetActive(false);
  auto* prep = area->AddComponent<TreesKostil>();
  prep->treesContainer = &engine().CreateObject("Forest")->transform();
  prep->log = templ;
  Frames(2);
  Transform& forest = *prep->treesContainer;
  ASSERT_EQ(forest.childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    Transform* container = forest.GetChild(i);
    EXPECT_EQ(container->object().name, "Tree " + std::to_string(i));
    ASSERT_EQ(container->childCount(), 2);
    Transform* copy = container->GetChild(1);
    EXPECT_TRUE(copy->object().activeSelf());
    EXPECT_NEAR(Vector3::Angle(copy->forward(), Vector3::up()), 0, 0.01f) << "the log stands upright";
  }
  for (CapsuleCollider* c : area->GetComponentsInChildren<CapsuleCollider>(true)) EXPECT_FALSE(c->enabled());
}

}  // namespace
}  // namespace taiga
