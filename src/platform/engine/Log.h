#pragma once

#include <functional>
#include <string>

namespace taiga {

/// The engine log: one line per message on stderr, optionally mirrored to a sink (tests, overlay).
namespace Log {

enum class Level { Info, Warning, Error };

void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
void Write(Level level, const std::string& message);
/// Replaces the sink that receives every line (nullptr restores stderr only).
void SetSink(std::function<void(Level, const std::string&)> sink);
/// Silences stderr output (the sink still receives lines); used by tests and headless runs.
void SetQuiet(bool quiet);

}  // namespace Log
}  // namespace taiga
