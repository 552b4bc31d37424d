#include "platform/engine/RunReport.h"

#include <map>

namespace taiga::RunReport {
namespace {
// Never destroyed: systems of an engine that outlives the end of main still remove their sections.
std::map<std::string, std::function<Json()>>& Sections() {
  static auto* sections = new std::map<std::string, std::function<Json()>>;
  return *sections;
}
}  // namespace

void SetSection(const std::string& key, std::function<Json()> contributor) { Sections()[key] = std::move(contributor); }
void RemoveSection(const std::string& key) { Sections().erase(key); }

Json CollectSections() {
  Json out = Json::object();
  for (auto& [key, f] : Sections())
    if (f) out[key] = f();
  return out;
}

}  // namespace taiga::RunReport
