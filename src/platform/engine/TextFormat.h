#pragma once

#include <string>

namespace taiga {

/// The number formats the game's labels are written in.
namespace TextFormat {

/// Plain decimal, '-' for negatives.
std::string Int(long long value);
/// "General" float: at most 7 significant digits, no trailing zeros, no point for whole numbers
/// (12.5, 12, 0.1); exponent form only below 1e-5 or from 1e7.
std::string General(float value);
/// "{0:D2}": at least two digits, zero-padded (5 -> "05", 123 -> "123").
std::string D2(int value);
/// "0" custom format: rounded to an integer with halves away from zero; "-0" never appears.
std::string Fixed0(float value);
/// "mm:ss" of a duration in seconds: rounded to whole milliseconds (halves away from zero), minutes
/// within the hour, seconds within the minute, both rounded down.
std::string MinutesSeconds(double seconds);

}  // namespace TextFormat
}  // namespace taiga
