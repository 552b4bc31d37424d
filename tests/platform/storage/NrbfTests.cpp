/*
 * Tests the writer and reader of a serialized object stream, using a small car-game profile as the
 * schema. Graphs are built from integer ids: instances and arrays are added first and then linked
 * through those ids. Written bytes are compared with a stored fixture, the same fixture is read
 * back, and altered or hand-built streams probe the reader's limits. A refused stream yields ok ==
 * false and an error text, which the tests match by a fragment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"

namespace taiga {
namespace {

// This text is written into the stream, so it must equal the fixture's library name character for
// character.
constexpr const char* kFixtureLibrary =
    "SaveFixtures, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The order matters: ProfileSchema declares the members in this order, and the writer test pairs
// them with its values by index.
constexpr const char* kRootInts[] = {
    "currentCar",           "playerLevel",       "missionLevel",      "highestLevelStory",
    "highestLevelCareer",   "steeringType",      "tutorialCompleted", "tutorialCompletedLogging",
    "tutorialCompletedTow", "menuSteeringChoose"};
constexpr const char* kCarInts[] = {"engineUpgradeStory",
                                    "engineUpgradeCareer",
                                    "brakeUpgradeStory",
                                    "brakeUpgradeCareer",
                                    "steerUpgradeStory",
                                    "steerUpgradeCareer",
                                    "price"};

// The profile classes, declared here again so that the generic layer is tested on its own.
NrbfSchema ProfileSchema() {
  // Members are added in the order the fixture stores them: for a car the type, the seven integers
  // and the two flags; for the root the ten integers and then the cars array. Reordering them
  // would break the byte comparison.
  NrbfSchema schema;
  schema.Add({"CarType", true, {{"value__", NrbfMemberKind::Int32, ""}}});
  NrbfClass car{"PlayerCar", false, {{"type", NrbfMemberKind::Object, "CarType"}}};
  for (const char* name : kCarInts) car.members.push_back({name, NrbfMemberKind::Int32, ""});
  car.members.push_back({"bought", NrbfMemberKind::Boolean, ""});
  car.members.push_back({"current", NrbfMemberKind::Boolean, ""});
  schema.Add(car);
  NrbfClass root{"GameData", false, {}};
  for (const char* name : kRootInts) root.members.push_back({name, NrbfMemberKind::Int32, ""});
  root.members.push_back({"cars", NrbfMemberKind::ObjectArray, "PlayerCar"});
  schema.Add(root);
  schema.SetRoot("GameData");
  return schema;
}

// A file that cannot be opened gives an empty vector, so a missing fixture shows up as a failed
// comparison or read and not as an open error.
std::vector<uint8_t> Fixture(const std::string& name) {
  std::ifstream file(std::string(TAIGA_FIXTURES_DIR) + "/save/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Builds a car and the separate CarType instance it links to, and returns the car's id for use in
// an array. The loop gives all seven integers the value 1, and price is then overwritten.
int32_t AddCar(NrbfGraph& graph, int32_t type, int32_t price, bool bought, bool current) {
  const int32_t carType = graph.AddInstance("CarType");
  graph.SetInt32(carType, "value__", type);
  const int32_t car = graph.AddInstance("PlayerCar");
  graph.SetLink(car, "type", carType);
  for (const char* name : kCarInts) graph.SetInt32(car, name, 1);
  graph.SetInt32(car, "price", price);
  graph.SetBoolean(car, "bought", bought);
  graph.SetBoolean(car, "current", current);
  return car;
}

// Little-endian byte builder for hand-made streams.
struct Bytes {
  std::vector<uint8_t> data;
  Bytes& Byte(uint8_t value) {
    data.push_back(value);
    return *this;
  }
  // Shifting the unsigned form keeps negative values well defined: -1 becomes four 0xff bytes.
  Bytes& Int32(int32_t value) {
    for (int i = 0; i < 4; ++i)
      data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // Writes the length as a single byte. The format stores lengths in groups of 7 bits, so this
  // holds only for texts of up to 127 bytes.
  Bytes& String(const std::string& text) {
    Byte(static_cast<uint8_t>(text.size()));
    data.insert(data.end(), text.begin(), text.end());
    return *this;
  }
};

class NrbfTest : public ::testing::Test {
 protected:
  NrbfSchema schema_ = ProfileSchema();
};

// The fixture was written by the reference serializer from a root with three entries, the last
// two being one shared object.
TEST_F(NrbfTest, WriterReproducesReferenceSerializerBytes) {
  NrbfGraph graph(schema_);
  graph.root = graph.AddInstance("GameData");
  // One value for each name in kRootInts: the fourth, highestLevelStory, is 4, which the reader
  // test expects to find again.
  const int32_t values[] = {0, 2, 3, 4, 2, 1, 1, 0, 0, 0};
  for (std::size_t i = 0; i < std::size(kRootInts); ++i)
    graph.SetInt32(graph.root, kRootInts[i], values[i]);
  const int32_t cars = graph.AddArray("PlayerCar", 3);
  graph.SetLink(graph.root, "cars", cars);
  graph.SetElement(cars, 0, AddCar(graph, 0, 0, true, false));
  // The car is added once and its id used for two elements, so the writer has to emit a reference
  // for the second.
  const int32_t shared = AddCar(graph, 1, 60000, true, true);
  graph.SetElement(cars, 1, shared);
  graph.SetElement(cars, 2, shared);
  EXPECT_EQ(NrbfWriter(kFixtureLibrary).Write(graph), Fixture("shared-reference.dat"));
}

TEST_F(NrbfTest, ReaderResolvesForwardAndSharedReferences) {
  NrbfReader reader(schema_);
  const NrbfReadResult result = reader.Read(Fixture("shared-reference.dat"));
  ASSERT_TRUE(result.ok) << result.error;
  const NrbfGraph& graph = *result.graph;
  const int32_t cars = *graph.GetLink(graph.root, "cars");
  ASSERT_EQ(graph.At(cars).values.size(), 3u);
  // Equal ids show that the reader kept one shared object and did not make two copies of it.
  EXPECT_EQ(graph.GetElement(cars, 1), graph.GetElement(cars, 2));
  EXPECT_NE(graph.GetElement(cars, 0), graph.GetElement(cars, 1));
  EXPECT_EQ(graph.GetInt32(*graph.GetLink(*graph.GetElement(cars, 1), "type"), "value__"), 1);
  EXPECT_EQ(graph.GetInt32(graph.root, "highestLevelStory"), 4);
}

TEST_F(NrbfTest, NullRunsUseTheShortRecordsAndReadBack) {
  // Pattern: 1 null, car, 2 nulls, car, 300 nulls -> ObjectNull, ObjectNullMultiple256,
  // ObjectNullMultiple.
  NrbfGraph graph(schema_);
  graph.root = graph.AddInstance("GameData");
  // Cars at 1 and 4 leave gaps of one (0), two (2 and 3) and 300 (5 to 304).
  const int32_t cars = graph.AddArray("PlayerCar", 305);
  graph.SetLink(graph.root, "cars", cars);
  graph.SetElement(cars, 1, AddCar(graph, 2, 5, false, false));
  graph.SetElement(cars, 4, AddCar(graph, 3, 6, false, false));
  const std::vector<uint8_t> bytes = NrbfWriter("Lib").Write(graph);
  // Tells whether the bytes occur at all, not how often.
  const auto count = [&](std::vector<uint8_t> needle) {
    return std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end()) != bytes.end();
  };
  // Record 0x0d holds its run length in one byte, here 2. Record 0x0e uses four: 300 is 0x012c,
  // stored as 2c 01 00 00.
  EXPECT_TRUE(count({0x0d, 0x02}));
  EXPECT_TRUE(count({0x0e, 0x2c, 0x01, 0x00, 0x00}));
  NrbfReader reader(schema_);
  const NrbfReadResult result = reader.Read(bytes);
  ASSERT_TRUE(result.ok) << result.error;
  for (std::size_t i = 0; i < 305; ++i) {
    // The array is looked up by the id it had in the written graph, so this also relies on ids
    // surviving the round trip.
    EXPECT_EQ(result.graph->GetElement(cars, i).has_value(), i == 1 || i == 4) << i;
  }
}

TEST_F(NrbfTest, ObjectArrayRecordIsTypedByItsMember) {
  // Rewrite the fixture's BinaryArray header (id 3, single, rank 1, length 3, class PlayerCar,
  // library 2) as an ArraySingleObject record with the same id and length.
  std::vector<uint8_t> bytes = Fixture("shared-reference.dat");
  const std::vector<uint8_t> header =
      Bytes().Byte(7).Int32(3).Byte(0).Int32(1).Int32(3).Byte(4).String("PlayerCar").Int32(2).data;
  const auto at = std::search(bytes.begin(), bytes.end(), header.begin(), header.end());
  ASSERT_NE(at, bytes.end());
  const std::vector<uint8_t> single = Bytes().Byte(16).Int32(3).Int32(3).data;
  // Kept as a number because erase invalidates the iterator. The 29 header bytes are replaced by
  // 9, and the elements after them stay as they were.
  const auto offset = at - bytes.begin();
  bytes.erase(bytes.begin() + offset, bytes.begin() + offset + static_cast<long>(header.size()));
  bytes.insert(bytes.begin() + offset, single.begin(), single.end());
  NrbfReader reader(schema_);
  const NrbfReadResult result = reader.Read(bytes);
  ASSERT_TRUE(result.ok) << result.error;
  const int32_t cars = *result.graph->GetLink(result.graph->root, "cars");
  // The short record carries no element class, so PlayerCar can only come from the declaration of
  // the cars member.
  EXPECT_EQ(result.graph->At(cars).type, schema_.Find("PlayerCar"));
}

// A class holding another instance of itself, written in place: nesting grows one level each.
std::vector<uint8_t> NestedBoxes(int depth) {
  Bytes bytes;
  // Stream header, library record, then the first Box with its full member description. Each later
  // Box is a short record with a new id that refers back to the description under id 1. A null
  // closes the innermost box and the end record follows. For depth 32 the loop adds ids 2 to 32,
  // making 32 boxes.
  bytes.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
  bytes.Byte(12).Int32(1000).String("Lib");
  bytes.Byte(5).Int32(1).String("Box").Int32(1).String("inner").Byte(4).String("Box").Int32(1000).Int32(
      1000);
  for (int i = 1; i < depth; ++i) bytes.Byte(1).Int32(i + 1).Int32(1);
  bytes.Byte(10).Byte(11);
  return bytes.data;
}

TEST(NrbfNesting, DeepNestingIsRefusedShallowAccepted) {
  NrbfSchema schema;
  schema.Add({"Box", false, {{"inner", NrbfMemberKind::Object, "Box"}}});
  schema.SetRoot("Box");
  // A class that has itself as a member type is a valid schema.
  ASSERT_TRUE(schema.Check());
  // The limit is inclusive: 32 levels pass with maxDepth 32.
  NrbfReader reader(schema, NrbfLimits{.maxDepth = 32});
  EXPECT_TRUE(reader.Read(NestedBoxes(32)).ok);
  const NrbfReadResult deep = reader.Read(NestedBoxes(100000));
  EXPECT_FALSE(deep.ok);
  EXPECT_NE(deep.error.find("nested deeper"), std::string::npos) << deep.error;
}

TEST_F(NrbfTest, HostileStreamsAreRefusedWithReason) {
  const std::vector<uint8_t> good = Fixture("shared-reference.dat");
  const std::vector<uint8_t> arrayHeader = Bytes().Byte(7).Int32(3).Byte(0).Int32(1).data;
  // The array length follows the 10 bytes searched for, so this is its offset in the stream.
  const auto lengthAt = std::search(good.begin(), good.end(), arrayHeader.begin(), arrayHeader.end()) -
                        good.begin() + static_cast<long>(arrayHeader.size());
  // Returns a copy of the good stream with only the four length bytes changed. 0x80000000 is
  // stored as 00 00 00 80 and reads back as a negative int32.
  const auto withLength = [&](uint32_t length) {
    std::vector<uint8_t> bytes = good;
    for (int i = 0; i < 4; ++i)
      bytes[static_cast<std::size_t>(lengthAt + i)] = static_cast<uint8_t>(length >> (8 * i));
    return bytes;
  };
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<uint8_t> hugeName =
      Bytes().Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0).Byte(12).Int32(2).data;
  // A length in 7-bit groups, lowest first: four groups of ones and a final 7 make 31 one bits, or
  // 2^31-1, with no text behind it.
  hugeName.insert(hugeName.end(), {0xff, 0xff, 0xff, 0xff, 0x07});
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"length 2^31", withLength(0x80000000u), "negative array length"},
      {"length 2^31-1", withLength(0x7fffffffu), "exceeds the limit"},
      {"length past file", withLength(5000), "exceeds the limit"},
      {"string length 2^31-1", hugeName, "too long"},
      {"trailing byte", trailing, "after the end record"},
      {"no end record", std::vector<uint8_t>(good.begin(), good.end() - 1), "ends early"},
      {"empty", {}, "ends early"},
      {"not a stream", {0x50, 0x4b, 0x03, 0x04}, "not a serialized object stream"},
  };
  // One reader serves all the cases, so a refused stream must not affect the next read.
  NrbfReader reader(schema_);
  for (const Case& c : cases) {
    const NrbfReadResult result = reader.Read(c.bytes);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
  }
}

}  // namespace
}  // namespace taiga
