/*
 * Converts the save record to and from file bytes by way of an object graph. One schema, built
 * from the name tables below, serves both directions: Encode fills a graph and has it written,
 * while Decode reads a graph, copies it into a record and then validates the values. The name
 * tables and the pointer tables in CarInt and DataInt are matched by position, so a change to one
 * must be made in the other.
 */
#include "progression/profile/GameDataFormat.h"

#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"

namespace taiga {
namespace {

// Member names in stored order; the spelling is the file format.
constexpr const char* kGameDataInts[] = {
    "currentCar",           "playerLevel",       "missionLevel",      "highestLevelStory",
    "highestLevelCareer",   "steeringType",      "tutorialCompleted", "tutorialCompletedLogging",
    "tutorialCompletedTow", "menuSteeringChoose"};
constexpr const char* kPlayerCarInts[] = {"engineUpgradeStory",
                                          "engineUpgradeCareer",
                                          "brakeUpgradeStory",
                                          "brakeUpgradeCareer",
                                          "steerUpgradeStory",
                                          "steerUpgradeCareer",
                                          "price"};

// Members are added in stored order: for a truck the type link, the seven integers, then the two
// flags. Reordering the calls changes the file layout.
NrbfSchema BuildSchema() {
  NrbfSchema schema;
  schema.Add({"CarType", true, {{"value__", NrbfMemberKind::Int32, ""}}});
  NrbfClass car{"PlayerCar", false, {{"type", NrbfMemberKind::Object, "CarType"}}};
  for (const char* name : kPlayerCarInts) car.members.push_back({name, NrbfMemberKind::Int32, ""});
  car.members.push_back({"bought", NrbfMemberKind::Boolean, ""});
  car.members.push_back({"current", NrbfMemberKind::Boolean, ""});
  schema.Add(std::move(car));
  NrbfClass data{"GameData", false, {}};
  for (const char* name : kGameDataInts) data.members.push_back({name, NrbfMemberKind::Int32, ""});
  data.members.push_back({"cars", NrbfMemberKind::ObjectArray, "PlayerCar"});
  schema.Add(std::move(data));
  schema.SetRoot("GameData");
  return schema;
}

// Entry i must be the field named by kPlayerCarInts[i]; index 6 is `price` in both. The index is
// not checked, and the pointer is valid only as long as `car` is.
int32_t* CarInt(PlayerCar& car, std::size_t index) {
  int32_t* fields[] = {&car.engineUpgradeStory,
                       &car.engineUpgradeCareer,
                       &car.brakeUpgradeStory,
                       &car.brakeUpgradeCareer,
                       &car.steerUpgradeStory,
                       &car.steerUpgradeCareer,
                       &car.price};
  return fields[index];
}

// Pairs with kGameDataInts in the same way: index 2 is `missionLevel` in both. Swapping two
// entries here would still compile but would store values under the wrong names.
int32_t* DataInt(GameData& data, std::size_t index) {
  int32_t* fields[] = {&data.currentCar,           &data.playerLevel,
                       &data.missionLevel,         &data.highestLevelStory,
                       &data.highestLevelCareer,   &data.steeringType,
                       &data.tutorialCompleted,    &data.tutorialCompletedLogging,
                       &data.tutorialCompletedTow, &data.menuSteeringChoose};
  return fields[index];
}

// Takes the truck by value because CarInt needs a modifiable record. The enum is an object of its
// own in the graph, so it is added first and the truck then links to its index.
int32_t AddCar(NrbfGraph& graph, PlayerCar car) {
  const int32_t type = graph.AddInstance("CarType");
  graph.SetInt32(type, "value__", static_cast<int32_t>(car.type));
  const int32_t index = graph.AddInstance("PlayerCar");
  graph.SetLink(index, "type", type);
  for (std::size_t i = 0; i < std::size(kPlayerCarInts); ++i)
    graph.SetInt32(index, kPlayerCarInts[i], *CarInt(car, i));
  graph.SetBoolean(index, "bought", car.bought);
  graph.SetBoolean(index, "current", car.current);
  return index;
}

PlayerCar ReadCar(const NrbfGraph& graph, int32_t index) {
  PlayerCar car;
  // The number is cast without a range check here; Decode refuses unknown types afterwards through
  // Validate.
  car.type = static_cast<CarType>(graph.GetInt32(*graph.GetLink(index, "type"), "value__"));
  for (std::size_t i = 0; i < std::size(kPlayerCarInts); ++i)
    *CarInt(car, i) = graph.GetInt32(index, kPlayerCarInts[i]);
  car.bought = graph.GetBoolean(index, "bought");
  car.current = graph.GetBoolean(index, "current");
  return car;
}

// Copies the checked graph into a record; false names the null truck entry in `error`.
bool ReadData(const NrbfGraph& graph, GameData& data, std::string& error) {
  for (std::size_t i = 0; i < std::size(kGameDataInts); ++i)
    *DataInt(data, i) = graph.GetInt32(graph.root, kGameDataInts[i]);
  const std::optional<int32_t> cars = graph.GetLink(graph.root, "cars");
  // A null array is accepted, and the list stays empty.
  if (!cars) return true;
  const std::size_t count = graph.At(*cars).values.size();
  // Checked before the loop so that an oversized array is refused without copying any truck.
  if (count > GameData::kMaxCars) {
    error = "more than " + std::to_string(GameData::kMaxCars) + " cars";
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<int32_t> car = graph.GetElement(*cars, i);
    // Records hold trucks by value and have no way to express a null one, so the entry is refused
    // and its index reported.
    if (!car) {
      error = "cars[" + std::to_string(i) + "] is null";
      return false;
    }
    data.cars.push_back(ReadCar(graph, *car));
  }
  return true;
}

}  // namespace

// Built on the first call and then shared; the reference stays valid for the rest of the program.
const NrbfSchema& GameDataFormat::Schema() {
  static const NrbfSchema schema = BuildSchema();
  return schema;
}

// Writes the values as they are, without calling Validate; a record that fails it still encodes,
// but Decode will refuse the result.
std::vector<uint8_t> GameDataFormat::Encode(const GameData& data, const std::string& libraryName) {
  NrbfGraph graph(Schema());
  graph.root = graph.AddInstance("GameData");
  // DataInt returns pointers to modifiable fields, so the integers are read from a copy of the
  // const input.
  GameData copy = data;
  for (std::size_t i = 0; i < std::size(kGameDataInts); ++i)
    graph.SetInt32(graph.root, kGameDataInts[i], *DataInt(copy, i));
  // The array is added even for zero trucks, so a file written here has an empty list and not a
  // null one.
  const int32_t cars = graph.AddArray("PlayerCar", data.cars.size());
  graph.SetLink(graph.root, "cars", cars);
  for (std::size_t i = 0; i < data.cars.size(); ++i)
    graph.SetElement(cars, i, AddCar(graph, data.cars[i]));
  return NrbfWriter(libraryName).Write(graph);
}

// Runs three stages and stops at the first that fails: structure, copying, values. After a failure
// in the last two, `data` may already be partly or fully filled, so callers must test `ok` before
// using it.
GameDataDecodeResult GameDataFormat::Decode(std::span<const uint8_t> bytes) {
  GameDataDecodeResult result;
  NrbfReader reader(Schema());
  NrbfReadResult read = reader.Read(bytes);
  if (!read.ok) {
    result.error = read.error;
    return result;
  }
  if (!ReadData(*read.graph, result.data, result.error)) return result;
  result.error = result.data.Validate();
  result.ok = result.error.empty();
  return result;
}

}  // namespace taiga
