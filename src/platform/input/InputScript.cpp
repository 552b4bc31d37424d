#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace taiga {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool ToNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && !s.empty();
}

std::string Join(const std::vector<std::string>& w, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) s += (i > from ? " " : "") + w[i];
  return s;
}

std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

// Event times are written rounded down to the millisecond: rounded up, an event recorded in one frame
// would replay in the frame after it.
std::string TimeText(double seconds) { return Number(std::floor(seconds * 1000.0 + 1e-6) / 1000.0); }

}  // namespace

bool InputScript::Parse(const std::string& text, std::string& error) {
  events_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    if (Words(line).empty()) continue;
    if (!ParseLine(line, number, error)) return false;
  }
  std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return true;
}

bool InputScript::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open input script";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!Parse(buffer.str(), error)) {
    error = path + ":" + error;
    return false;
  }
  return true;
}

bool InputScript::ParseLine(const std::string& line, int number, std::string& error) {
  auto w = Words(line);
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  InputEvent e;
  e.line = number;
  if (w.size() < 3 || !ToNumber(w[0], e.time) || e.time < 0) return fail("expected '<seconds> <event> ...'");
  const std::string& kind = w[1];
  double a = 0, b = 0;
  if (kind == "key") {
    if (w.size() < 4 || (w.back() != "down" && w.back() != "up")) return fail("expected 'key NAME down|up'");
    e.kind = InputEvent::Kind::Key;
    e.name = Join(w, 2, w.size() - 1);
    e.phase = w.back() == "down" ? InputEvent::Phase::Down : InputEvent::Phase::Up;
  } else if (kind == "axis") {
    if (w.size() != 4) return fail("expected 'axis NAME VALUE|release'");
    e.name = w[2];
    if (w[3] == "release") {
      e.kind = InputEvent::Kind::AxisRelease;
    } else if (ToNumber(w[3], a) && a >= -1 && a <= 1) {
      e.kind = InputEvent::Kind::Axis;
      e.value = float(a);
    } else {
      return fail("axis value must be a number in -1..1 or 'release'");
    }
  } else if (kind == "pointer") {
    double id;
    if (w.size() != 6 || !ToNumber(w[2], id) || !ToNumber(w[4], a) || !ToNumber(w[5], b))
      return fail("expected 'pointer ID down|move|up X Y'");
    e.kind = InputEvent::Kind::Pointer;
    e.pointerId = int(id);
    if (w[3] == "down") e.phase = InputEvent::Phase::Down;
    else if (w[3] == "up") e.phase = InputEvent::Phase::Up;
    else if (w[3] == "move") e.phase = InputEvent::Phase::Move;
    else return fail("pointer phase must be down, move or up");
    e.position = {float(a), float(b)};
  } else if (kind == "tap") {
    if (w.size() != 3) return fail("expected 'tap OBJECT/PATH'");
    e.kind = InputEvent::Kind::Tap;
    e.name = w[2];
  } else if (kind == "hold") {
    if (w.size() != 4 || !ToNumber(w[3], a) || a < 0) return fail("expected 'hold OBJECT/PATH SECONDS'");
    e.kind = InputEvent::Kind::Hold;
    e.name = w[2];
    e.value = float(a);
  } else {
    return fail("unknown event '" + kind + "'");
  }
  events_.push_back(e);
  return true;
}

std::string InputScript::FormatEvent(const InputEvent& e) {
  std::string t = TimeText(e.time) + " ";
  switch (e.kind) {
    case InputEvent::Kind::Key: return t + "key " + e.name + (e.phase == InputEvent::Phase::Down ? " down" : " up");
    case InputEvent::Kind::Axis: return t + "axis " + e.name + " " + Number(e.value);
    case InputEvent::Kind::AxisRelease: return t + "axis " + e.name + " release";
    case InputEvent::Kind::Pointer: {
      const char* phase = e.phase == InputEvent::Phase::Down ? "down" : (e.phase == InputEvent::Phase::Up ? "up" : "move");
      return t + "pointer " + std::to_string(e.pointerId) + " " + phase + " " + Number(e.position.x) + " " +
             Number(e.position.y);
    }
    case InputEvent::Kind::Tap: return t + "tap " + e.name;
    case InputEvent::Kind::Hold: return t + "hold " + e.name + " " + Number(e.value);
  }
  return t;
}

std::string InputScript::ToText() const {
  std::string out = "# recorded input\n";
  for (const InputEvent& e : events_) out += FormatEvent(e) + "\n";
  return out;
}

}  // namespace taiga
