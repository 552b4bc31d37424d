#pragma once

#include <functional>
#include <string>

#include "platform/engine/Json.h"  // sections are built as JSON values

namespace taiga {

/// Sections of the end-of-run report (`--report FILE`). Components add a section under a key; the runner
/// calls every contributor when it writes the report.
namespace RunReport {

/// Registers (or replaces) the contributor of a section.
void SetSection(const std::string& key, std::function<Json()> contributor);
void RemoveSection(const std::string& key);
/// Every section, in key order.
Json CollectSections();

}  // namespace RunReport
}  // namespace taiga
