/*
 * Turns numbers into label text with snprintf and rounding done beforehand. General picks plain or
 * exponent form by magnitude and then trims zeros, while MinutesSeconds splits a duration with
 * integer arithmetic and pads both parts through D2.
 */
#include "platform/engine/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace taiga::TextFormat {

std::string Int(long long value) { return std::to_string(value); }

std::string General(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";
  float a = std::fabs(value);
  char buf[64];
  if (a < 1e-5f || a >= 1e7f) {
    std::snprintf(buf, sizeof buf, "%.6E", double(value));
    // Trim mantissa zeros: 1.500000E+007 style becomes 1.5E+07.
    std::string s = buf;
    size_t e = s.find('E');
    std::string mant = s.substr(0, e), exp = s.substr(e + 1);
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
    if (mant.back() == '.') mant.pop_back();
    char sign = exp[0];
    // The sign was taken separately, so only the digits are parsed: "+07" gives 7, padded back to
    // "07".
    int ev = std::abs(std::atoi(exp.c_str() + 1));
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", sign, ev);
    return mant + eb;
  }
  std::snprintf(buf, sizeof buf, "%.7g", double(value));
  std::string s = buf;
  // %g switches to an exponent below 1e-4, so 0.00005 arrives as "5e-05", is reprinted as
  // "0.0000500" and trimmed to "0.00005".
  if (s.find('e') != std::string::npos) {  // %g chose exponent form for a value we print plainly
    std::snprintf(buf, sizeof buf, "%.7f", double(value));
    s = buf;
  }
  // Without a point the zeros are significant: "100" must stay whole.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::string D2(int value) {
  char buf[32];
  // Widened before negation, since the lowest int has no positive int counterpart.
  if (value < 0) std::snprintf(buf, sizeof buf, "-%02lld", -(long long)value);
  else std::snprintf(buf, sizeof buf, "%02d", value);
  return buf;
}

std::string Fixed0(float value) {
  double r = std::round(double(value));  // halves away from zero
  // Also catches negative zero, which -0.4 rounds to.
  if (r == 0.0) return "0";
  return std::to_string((long long)r);
}

std::string MinutesSeconds(double seconds) {
  // 59.9996 becomes 60000 ms and reads "01:00", while 59.9994 becomes 59999 ms and reads "00:59".
  double ms = std::round(seconds * 1000.0);
  long long totalMs = (long long)ms;
  long long totalSeconds = totalMs / 1000;
  long long minutes = (totalSeconds / 60) % 60;
  long long secs = totalSeconds % 60;
  if (minutes < 0) minutes = -minutes;
  if (secs < 0) secs = -secs;
  return D2(int(minutes)) + ":" + D2(int(secs));
}

}  // namespace taiga::TextFormat
