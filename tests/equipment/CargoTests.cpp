/*
 * Checks what happens to cargo that leaves its place, touches the ground or lands on the load bed.
 * Each test starts a level, makes pieces told apart by tag and calls the trigger or collision
 * handlers by hand. Results are read from the count of game-overs, a piece's parent or the count
 * of landings. Losing cargo from the load space takes effect only after a delay, so those tests
 * let game time pass, while the other effects are expected at once.
 */
#include <gtest/gtest.h>

#include "equipment/CargoCollider.h"
#include "equipment/CargoLog.h"
#include "equipment/LogTrigger.h"
#include "equipment/LogsLoadTrigger.h"
#include "equipment/EquipmentLevelFixture.h"

namespace taiga {
namespace {

class Cargo : public test::EquipmentLevel {};

TEST_F(Cargo, LeavingTheLoadSpaceEndsOnlyDeliveriesTwoSecondsLater) {
  // The same piece leaves in all cases, so the level's job alone decides whether it counts as a
  // loss.
  struct Case { ItemType action; int gameOvers; } cases[] = {
      {ItemType::Default, 0}, {ItemType::No, 0}, {ItemType::LogDelivery, 1}, {ItemType::BarrelDelivery, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumToString(c.action));
    StartLevel(c.action);
    auto* space = Make("LoadSpace", truck)->AddComponent<CargoCollider>();
    BoxCollider* log = Piece("Log", "Cargo");
    space->OnTriggerLeave(*log);
    // The two waits sit on either side of the two-second delay: nothing yet at 1.9 s, the call
    // made by 2.1 s.
    Seconds(1.9f);
    EXPECT_EQ(GameOvers(), 0);
    Seconds(0.2f);
    EXPECT_EQ(GameOvers(), c.gameOvers);
    // Game-overs and pending delays must not reach the next case, so the level is rebuilt. SetUp
    // is last because gtest still runs TearDown after the test body.
    TearDown();
    SetUp();
  }
}

TEST_F(Cargo, PieceFallingBackInStillEndsTheLevelAndTwoPiecesCallTwice) {
  StartLevel(ItemType::LogDelivery);
  SceneObject* spaceObj = Make("LoadSpace", truck);
  auto* space = spaceObj->AddComponent<CargoCollider>();
  BoxCollider* a = Piece("LogA", "Cargo");
  BoxCollider* b = Piece("LogB", "Cargo");
  // Not tagged as cargo, so its leaving must not add a third call.
  BoxCollider* wheel = Piece("Wheel", "Untagged");
  space->OnTriggerLeave(*a);
  space->OnTriggerLeave(*b);
  space->OnTriggerLeave(*wheel);
  space->OnTriggerEnter(*a);  // pushed back in at once
  Seconds(2.1f);
  // Two pieces left, so two calls arrive: the delays run separately, and the return of the first
  // piece does not cancel its own.
  EXPECT_EQ(GameOvers(), 2);
}

TEST_F(Cargo, LogTouchingTheGroundByNameEndsTheLevelAtOnce) {
  StartLevel(ItemType::LogDelivery);
  auto* log = Make("Log", nullptr, "Cargo")->AddComponent<CargoLog>();
  // This object has the tag but another name, and the one below has the name without that tag,
  // which shows that the handler goes by name alone.
  SceneObject* taggedOnly = Make("Ground", nullptr, "Terrain");
  log->OnCollisionEnter(Hit(*taggedOnly, 1));
  EXPECT_EQ(GameOvers(), 0) << "a tag is not the name";
  EXPECT_FALSE(gm->lostLogMessage->activeSelf());
  SceneObject* terrain = Make("Terrain");
  log->OnCollisionEnter(Hit(*terrain, 1));
  EXPECT_EQ(GameOvers(), 1);
  EXPECT_TRUE(gm->lostLogMessage->activeSelf());
  log->OnCollisionEnter(Hit(*terrain, 1));
  EXPECT_EQ(GameOvers(), 2) << "every touch calls again";
}

TEST_F(Cargo, LoadBedCarriesCargoAndLeavingPutsItBesideThePlayersTruck) {
  StartLevel(ItemType::LogDelivery);
  SceneObject* bedObj = Make("LoadBed", truck);
  auto* bed = bedObj->AddComponent<LogTrigger>();
  // Both pieces start under a parent other than the bed, so a changed parent can only come from
  // the handlers.
  SceneObject* pile = Make("Pile");
  BoxCollider* barrel = Piece("Barrel", "Cargo", pile);
  BoxCollider* stick = Piece("Stick", "Untagged", pile);
  bed->OnTriggerEnter(*barrel);
  bed->OnTriggerEnter(*stick);
  EXPECT_EQ(barrel->transform().parent(), &bedObj->transform());
  EXPECT_EQ(stick->transform().parent(), &pile->transform());
  bed->OnTriggerLeave(*barrel);
  // The piece does not get its earlier parent back; it joins the container that holds the player's
  // truck, and so no longer moves as a child of the bed.
  EXPECT_EQ(barrel->transform().parent(), &world->transform()) << "the player's container, not the pile";
}

TEST_F(Cargo, OnlyCargoLandingMakesTheThud) {
  StartLevel();
  auto* thud = Make("LoadBed", truck)->AddComponent<LogsLoadTrigger>();
  // The sound source is looked for after one frame, and the assertion stops the test if the
  // component has none.
  Frames(1);
  ASSERT_TRUE(thud->source);
  thud->OnTriggerEnter(*Piece("Stick", "Untagged"));
  // The landing counter stands in for listening to the sound: an untagged piece must leave it at
  // 0.
  EXPECT_EQ(thud->landings(), 0);
  thud->OnTriggerEnter(*Piece("Log", "Cargo"));
  EXPECT_EQ(thud->landings(), 1);
}

}  // namespace
}  // namespace taiga
