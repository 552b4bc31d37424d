/*
 * Keeps one table of ground values for the whole program and loads it from the content folder when
 * Get finds it empty. Parse does the checking for both loading and ValidateFile; it gathers errors
 * instead of stopping at the first bad entry, and loading logs them and keeps the entries that
 * could be read.
 */
#include "vehicle/GroundSurfaces.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/engine/Api.h"
#include "platform/engine/Json.h"

namespace taiga {

namespace {
std::map<std::string, GroundSurface>& Table() {
  static std::map<std::string, GroundSurface> table;
  return table;
}

void LoadFromContent() {
  const std::string file = Engine::Current().config().contentDir + "/ground.json";
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  std::map<std::string, GroundSurface> table;
  if (!in || !GroundSurfaces::Parse(text.str(), file, table, errors)) {
    if (!in) errors.push_back(file + ": cannot be read; every surface drives like asphalt");
    for (const std::string& e : errors) Log::Error(e);
  }
  // An entry from the file wins, as emplace does not overwrite. It also keeps the table from being
  // empty, so a failed load is not tried again on each Get.
  table.emplace("Asphalt", GroundSurface{});  // present whatever the file says
  Table() = std::move(table);
}
}  // namespace

bool GroundSurfaces::Parse(const std::string& text, const std::string& file, std::map<std::string, GroundSurface>& out,
                           std::vector<std::string>& errors) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested next.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("surfaces") || !doc["surfaces"].is_object()) {
    errors.push_back(file + ": needs an object \"surfaces\"");
    return false;
  }
  // The list may already hold errors from the caller, so success means that none were added here.
  const size_t before = errors.size();
  for (const auto& [name, entry] : doc["surfaces"].items()) {
    GroundSurface s;
    struct Field {
      const char* key;
      float* value;
      float max;
    } fields[] = {{"rollingResistance", &s.rollingResistance, 1}, {"sinkage", &s.sinkage, 2}, {"bulldozing", &s.bulldozing, 10}};
    if (!entry.is_object()) {
      errors.push_back(file + ": surface \"" + name + "\": must be an object of rollingResistance, sinkage, bulldozing");
      continue;
    }
    for (const auto& [key, value] : entry.items())
      if (std::none_of(std::begin(fields), std::end(fields), [&](const Field& f) { return key == f.key; }))
        errors.push_back(file + ": surface \"" + name + "\": field \"" + key +
                         "\" is not known (rollingResistance, sinkage, bulldozing)");
    for (const Field& f : fields) {
      if (!entry.contains(f.key)) continue;
      const Json& v = entry[f.key];
      if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > f.max) {
        // The rejected field keeps its default of 0, and the surface is still stored with its
        // other fields.
        errors.push_back(file + ": surface \"" + name + "\": field \"" + f.key + "\" must be a number in 0.." +
                         std::to_string(int(f.max)));
        continue;
      }
      *f.value = v.get<float>();
    }
    out[name] = s;
  }
  return errors.size() == before;
}

bool GroundSurfaces::ValidateFile(const std::string& file, std::vector<std::string>& errors) {
  std::ifstream in(file);
  if (!in) {
    errors.push_back(file + ": cannot be read");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, GroundSurface> table;
  return Parse(text.str(), file, table, errors);
}

const GroundSurface& GroundSurfaces::Get(const std::string& name) {
  if (Table().empty()) LoadFromContent();
  auto it = Table().find(name);
  // If a table passed to Set has no Asphalt, the index operator adds one with all values 0.
  return it != Table().end() ? it->second : Table()["Asphalt"];
}

// Replacing the table ends the life of its entries, so references from Get must not be kept across
// this call.
void GroundSurfaces::Set(std::map<std::string, GroundSurface> table) { Table() = std::move(table); }

}  // namespace taiga
