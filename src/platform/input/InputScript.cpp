/*
 * Turns input script text into a list of timed events and writes such a list back as text.
 * LoadFile reads a file up to a size cap and hands the text to Parse, which cuts comments, passes
 * each non-blank line to ParseLine and then sorts the events by time. ParseLine appends an event
 * only once its checks have passed, and its error text carries the line number. FormatEvent writes
 * the same syntax that ParseLine reads, so a recording made with ToText can be parsed again.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace taiga {
namespace {

// Runs of whitespace count as one separator, so neither the number of spaces nor a trailing '\r'
// shows in the result.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// A finite number written out in full: "nan", "inf" and trailing junk are refused.
bool ToNumber(const std::string& s, double& out) {
  // strtod leaves `end` at the first character it could not use, so "1.5x" fails because `end`
  // points at 'x'. An overflowing "1e999" becomes infinity and fails isfinite. `out` is written
  // even when the result is false.
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

// What separates words: the same characters as the stream extraction in Words.
constexpr const char* kSpace = " \t\n\v\f\r";

// The text after the first `words` words of `line`, trimmed: object paths may hold spaces.
std::string Rest(const std::string& line, int words) {
  // Each round skips the gap before a word and then the word itself. For "8.0 tap Canvas/Pause
  // Button" and two words, `at` ends on the space after "tap" and the result is "Canvas/Pause
  // Button".
  std::size_t at = 0;
  for (int i = 0; i < words; ++i) {
    at = line.find_first_not_of(kSpace, at);
    at = line.find_first_of(kSpace, at);
    if (at == std::string::npos) return {};
  }
  const std::size_t first = line.find_first_not_of(kSpace, at);
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(kSpace) - first + 1);
}

// The cast keeps UTF-8 bytes of 0x80 and above, negative where char is signed, from counting as
// control characters.
bool HasControlCharacter(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Joins the half-open range [from, to) with single spaces, so wider gaps in the source line are
// not kept.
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
  // Earlier events are dropped even if the new text turns out bad; after a failure the list holds
  // the events read before the bad line.
  events_.clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++number;
    // A '#' starts a comment anywhere in the line, so no name or path can contain one.
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    if (Words(line).empty()) continue;
    if (!ParseLine(line, number, error)) return false;
  }
  // The player walks the list forward by index and stops at the first future event, so it needs
  // time order. The stable sort keeps events with equal times in file order, such as a press and a
  // move both at 7.0.
  std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return true;
}

bool InputScript::LoadFile(const std::string& path, std::string& error) {
  std::error_code code;
  // Some systems open a folder as a stream and fail only on reading, which would look like an
  // empty script. The error_code overload reports trouble without throwing.
  if (std::filesystem::is_directory(path, code)) {
    error = path + ": is a folder, not an input script";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open input script";
    return false;
  }
  // Read in pieces up to the cap, so that an endless source (a device, a pipe) is refused, not slurped.
  std::string text;
  char buffer[65536];
  // The last, short read sets the fail state but still delivers bytes; the gcount test keeps that
  // tail.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, std::size_t(in.gcount()));
    if (text.size() > kMaxBytes) {
      error = path + ": input script larger than " + std::to_string(kMaxBytes) + " bytes";
      return false;
    }
  }
  if (!Parse(text, error)) {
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
  // The word count is tested first, so w[0] and w[1] exist from here on.
  if (w.size() < 3 || !ToNumber(w[0], e.time) || e.time < 0) return fail("expected '<seconds> <event> ...'");
  const std::string& kind = w[1];
  double a = 0, b = 0;
  if (kind == "key") {
    // The last word is the phase and everything between is the name: "0.0 key Left Shift down"
    // gives "Left Shift".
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
    // Checked while still a double, before the cast to int; the floor comparison refuses 1.5.
    if (id < 0 || id > kMaxPointerId || id != std::floor(id))
      return fail("pointer id must be a whole number in 0.." + std::to_string(kMaxPointerId));
    // Stored as floats: a larger number (finite as a double) would become infinite.
    if (std::abs(a) > kMaxMagnitude || std::abs(b) > kMaxMagnitude)
      return fail("pointer position must lie within +-" + std::to_string(int(kMaxMagnitude)));
    e.kind = InputEvent::Kind::Pointer;
    e.pointerId = int(id);
    if (w[3] == "down") e.phase = InputEvent::Phase::Down;
    else if (w[3] == "up") e.phase = InputEvent::Phase::Up;
    else if (w[3] == "move") e.phase = InputEvent::Phase::Move;
    else return fail("pointer phase must be down, move or up");
    e.position = {float(a), float(b)};
  } else if (kind == "tap") {
    e.kind = InputEvent::Kind::Tap;
    e.name = Rest(line, 2);
  } else if (kind == "hold") {
    if (w.size() < 4 || !ToNumber(w.back(), a) || a < 0 || a > kMaxMagnitude)
      return fail("expected 'hold OBJECT/PATH SECONDS' (seconds up to " + std::to_string(int(kMaxMagnitude)) + ")");
    e.kind = InputEvent::Kind::Hold;
    // Cut from the line, not joined from words, so that double spaces inside a path survive.
    // "Canvas/Gas Pedal 4.0" is cut at its last space, then trimmed to "Canvas/Gas Pedal".
    const std::string rest = Rest(line, 2);  // the path, then the seconds
    const std::string path = rest.substr(0, rest.find_last_of(kSpace));
    e.name = path.substr(0, path.find_last_not_of(kSpace) + 1);
    e.value = float(a);
  } else {
    return fail("unknown event '" + kind + "'");
  }
  // Names are written back as they are (--record): a control character inside one would break the line.
  if (HasControlCharacter(e.name)) return fail("a name or object path holds a control character");
  events_.push_back(e);
  return true;
}

std::string InputScript::FormatEvent(const InputEvent& e) {
  std::string t = TimeText(e.time) + " ";
  switch (e.kind) {
    case InputEvent::Kind::Key: return t + "key " + e.name + (e.phase == InputEvent::Phase::Down ? " down" : " up");
    // Three decimals are kept, so 0.12345 is written as 0.123.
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
  // The heading starts with '#', so Parse skips it. Events follow in the order held, which Add
  // does not sort.
  std::string out = "# recorded input\n";
  for (const InputEvent& e : events_) out += FormatEvent(e) + "\n";
  return out;
}

}  // namespace taiga
