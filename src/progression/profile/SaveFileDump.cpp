/*
 * Prints a save record as JSON text and turns the outcome of reading a save file into an exit
 * code. InspectSaveFile reads the file, then passes a good record to WriteGameDataJson, which
 * writes the number fields and hands each truck to WriteCarJson.
 */
#include "progression/profile/SaveFileDump.h"

#include "progression/profile/SaveFile.h"

namespace taiga {
namespace {

// Writes one truck as an object on a single line, without indentation, comma or line end; the
// caller adds these because only it knows the truck's place in the list.
void WriteCarJson(const PlayerCar& car, std::ostream& out) {
  out << "{\"type\": \"" << EnumToString(car.type) << "\""
      << ", \"engineUpgradeStory\": " << car.engineUpgradeStory
      << ", \"engineUpgradeCareer\": " << car.engineUpgradeCareer
      << ", \"brakeUpgradeStory\": " << car.brakeUpgradeStory
      << ", \"brakeUpgradeCareer\": " << car.brakeUpgradeCareer
      << ", \"steerUpgradeStory\": " << car.steerUpgradeStory
      << ", \"steerUpgradeCareer\": " << car.steerUpgradeCareer << ", \"price\": " << car.price
      << ", \"bought\": " << (car.bought ? "true" : "false")
      << ", \"current\": " << (car.current ? "true" : "false") << "}";
}

}  // namespace

void WriteGameDataJson(const GameData& data, std::ostream& out) {
  const std::pair<const char*, int32_t> fields[] = {
      {"currentCar", data.currentCar},
      {"playerLevel", data.playerLevel},
      {"missionLevel", data.missionLevel},
      {"highestLevelStory", data.highestLevelStory},
      {"highestLevelCareer", data.highestLevelCareer},
      {"steeringType", data.steeringType},
      {"tutorialCompleted", data.tutorialCompleted},
      {"tutorialCompletedLogging", data.tutorialCompletedLogging},
      {"tutorialCompletedTow", data.tutorialCompletedTow},
      {"menuSteeringChoose", data.menuSteeringChoose}};
  out << "{\n";
  // Each number can end with a comma, since the "cars" array always follows as the last member.
  for (const auto& [name, value] : fields) out << "  \"" << name << "\": " << value << ",\n";
  out << "  \"cars\": [";
  for (std::size_t i = 0; i < data.cars.size(); ++i) {
    // The separator goes before each truck, so no comma trails the last one. With no trucks the
    // loop writes nothing and the array closes on the same line as "[]".
    out << (i == 0 ? "\n    " : ",\n    ");
    WriteCarJson(data.cars[i], out);
  }
  out << (data.cars.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

int InspectSaveFile(const std::string& path, std::ostream& out, std::ostream& err) {
  // Read is used rather than Load, because Load renames a rejected file and may answer with the
  // backup's record instead.
  const SaveLoadResult result = SaveFile::Read(path);
  switch (result.status) {
    case SaveLoadResult::Status::Ok:
      WriteGameDataJson(result.data, out);
      return 0;
    case SaveLoadResult::Status::Missing:
      err << "taiga-haul: " << result.reason << '\n';
      return 1;
    default:
      err << "taiga-haul: " << result.reason << '\n';
      return 2;
  }
}

}  // namespace taiga
