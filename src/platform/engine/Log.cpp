/*
 * Sends each message through Write, first to the sink and then, unless quiet, to stderr.
 */
#include "platform/engine/Log.h"

#include <iostream>

namespace taiga::Log {
namespace {
std::function<void(Level, const std::string&)> gSink;
bool gQuiet = false;
}  // namespace

void Write(Level level, const std::string& message) {
  // Tested first because calling an empty std::function throws.
  if (gSink) gSink(level, message);
  if (gQuiet) return;
  // Indexed by Level, so the order must follow the enum.
  static const char* const kPrefix[] = {"", "warning: ", "error: "};
  std::cerr << kPrefix[int(level)] << message << '\n';
}

void Info(const std::string& message) { Write(Level::Info, message); }
void Warning(const std::string& message) { Write(Level::Warning, message); }
void Error(const std::string& message) { Write(Level::Error, message); }
void SetSink(std::function<void(Level, const std::string&)> sink) { gSink = std::move(sink); }
void SetQuiet(bool quiet) { gQuiet = quiet; }

}  // namespace taiga::Log
