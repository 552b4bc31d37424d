#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/NrbfSchema.h"
#include "progression/profile/GameData.h"

namespace taiga {

/// Outcome of `GameDataFormat::Decode`.
struct GameDataDecodeResult {
  bool ok = false;
  GameData data;      ///< The record when `ok`; its values pass `GameData::Validate`.
  std::string error;  ///< One line when not `ok`.
};

/// The save file's bytes: the `GameData` record in the binary object-graph format, with the
/// classes `GameData`, `PlayerCar` (its `cars` array) and the enum `CarType` (one Int32 `value__`).
class GameDataFormat {
 public:
  /// Library name our saves record. Readers accept any name.
  static constexpr const char* kLibraryName =
      "TaigaHaul, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  /// The classes of the save file, with `GameData` as root.
  static const NrbfSchema& Schema();
  /// The file bytes of `data`, as the reference serializer writes them.
  static std::vector<uint8_t> Encode(const GameData& data,
                                     const std::string& libraryName = kLibraryName);
  /// Parses and checks file bytes: the structure against the schema, then the values.
  /// A null `cars` array gives an empty list; a null truck entry is refused.
  static GameDataDecodeResult Decode(std::span<const uint8_t> bytes);
};

}  // namespace taiga
