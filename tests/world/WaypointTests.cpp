/*
 * Places road nodes in code and checks which neighbour slots they hold after one frame, when the
 * ray search has run. The nodes are created inside Build so that their settings are complete
 * before their hooks run. The cases cover reach, blocking, the optional vertical search,
 * hand-filled nodes and the collision switch.
 */
#include "platform/render/components/MeshRenderer.h"
#include "world/TrafficFixture.h"

namespace taiga::test {
namespace {

class WaypointTest : public TrafficFixture {};

// Two nodes facing +z on one axis, optionally a wall between them: which slots the search fills.
struct LinkCase {
  const char* name;
  float gap;      ///< m from A to B along +z
  bool wall;      ///< a plain box half way
  bool linked;    ///< A's forward slot names B (and B's back slot A)
};
// The gaps of 8 and 12 m lie on either side of the search's reach. The wall case keeps the 8 m
// gap, with the box at z = 4, so only the obstacle can explain the missing link.
const LinkCase kLinkCases[] = {
    {"EightMetresApartLink", 8, false, true},
    {"TwelveMetresApartDoNot", 12, false, false},
    {"AWallBetweenBlocksTheLink", 8, true, false},
};

TEST_F(WaypointTest, SearchLinksNodesByTheFirstColliderTheRayMeets) {
  for (const LinkCase& c : kLinkCases) {
    SCOPED_TRACE(c.name);
    Waypoint *a = nullptr, *b = nullptr;
    Build([&] {
      a = Node("A", {0, 1, 0});
      b = Node("B", {0, 1, c.gap});
      if (c.wall) Block("Wall", {0, 1, c.gap / 2}, {4, 3, 0.5f});
    });
    Frames(1);
    // The size is asserted before indexing, since a short array would make the next line read past
    // its end.
    ASSERT_GE(a->possibleNodes.size(), 2u);
    EXPECT_EQ(a->possibleNodes[Waypoint::kForward].get(), c.linked ? &b->object() : nullptr);
    ASSERT_GE(b->possibleNodes.size(), 2u);
    EXPECT_EQ(b->possibleNodes[Waypoint::kBack].get(), c.linked ? &a->object() : nullptr);
    // All objects go before the next case, or the old nodes and wall would still stand in the way
    // of its rays.
    for (SceneObject* o : engine().roots()) engine().Destroy(o);
    Frames(1);
  }
}

TEST_F(WaypointTest, SlotsTheSearchDoesNotFillKeepTheirContent) {
  Waypoint *a = nullptr, *above = nullptr, *kept = nullptr;
  Build([&] {
    kept = Node("Kept", {50, 1, 50});
    a = Node("A", {0, 1, 0});
    above = Node("Above", {0, 6, 0});  // straight up, but VertNode is off
    // Only the last of the six slots, kDown, is filled beforehand. Nothing lies below A, so the
    // search finds no node there and must leave Kept in place.
    a->possibleNodes = {nullptr, nullptr, nullptr, nullptr, nullptr, &kept->object()};
  });
  Frames(1);
  ASSERT_EQ(a->possibleNodes.size(), 6u);
  EXPECT_EQ(a->possibleNodes[Waypoint::kUp].get(), nullptr);
  EXPECT_EQ(a->possibleNodes[Waypoint::kDown].get(), &kept->object());
  // Two outcomes pass: an array too short to have a down slot, or a down slot that is empty.
  EXPECT_FALSE(above->possibleNodes.size() > Waypoint::kDown && above->possibleNodes[Waypoint::kDown]);
}

TEST_F(WaypointTest, VerticalSearchLinksTheNodeAbove) {
  Waypoint *a = nullptr, *above = nullptr;
  Build([&] {
    a = Node("A", {0, 1, 0});
    a->VertNode = true;
    above = Node("Above", {0, 6, 0});
  });
  Frames(1);
  ASSERT_EQ(a->possibleNodes.size(), 6u);
  EXPECT_EQ(a->possibleNodes[Waypoint::kUp].get(), &above->object());
}

TEST_F(WaypointTest, ManualNodeKeepsItsArrayAndRendersNothing) {
  Waypoint* m = nullptr;
  SceneObject *x = nullptr, *y = nullptr, *z = nullptr;
  Build([&] {
    x = engine().CreateObject("x");
    y = engine().CreateObject("y");
    z = engine().CreateObject("z");
    // Three entries are fewer than the six slots a vertical search uses, so a size still at 3
    // shows that the array was neither searched nor resized.
    m = ManualNode("M", {0, 1, 0}, {x, y, z});
    m->object().AddComponent<MeshRenderer>();
  });
  Frames(1);
  EXPECT_EQ(m->possibleNodes.size(), 3u);
  EXPECT_EQ(m->possibleNodes[0].get(), x);
  EXPECT_FALSE(m->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(WaypointTest, NoCollisionsOffStopsTheBodyDetectingButKeepsTheLinks) {
  Waypoint *a = nullptr, *b = nullptr;
  Build([&] {
    a = Node("A", {0, 1, 0});
    // Here false is the value that switches detection off on the body. The link to B must still
    // form, because the node's collider stays in place for the rays.
    a->noCollisions = false;
    a->object().AddComponent<RigidBody>()->isKinematic = true;
    b = Node("B", {0, 1, 8});
  });
  Frames(1);
  EXPECT_FALSE(a->GetComponent<RigidBody>()->detectCollisions);
  EXPECT_EQ(a->possibleNodes[Waypoint::kForward].get(), &b->object());
}

}  // namespace
}  // namespace taiga::test
