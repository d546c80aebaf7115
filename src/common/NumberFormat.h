// The number display formats the game uses: "f0" (no decimals), "D3" (at
// least three digits), "F2" (two decimals) and counts that show no less
// than zero.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace sino {

// Rounded half away from zero, as the display formats do.
inline std::string formatF0(double value) {
  double r = std::round(value);
  if (r == 0) r = 0;  // no "-0"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", r);
  return buf;
}

inline std::string formatD3(std::int32_t value) {
  char buf[32];
  if (value < 0)
    std::snprintf(buf, sizeof buf, "-%03lld", -static_cast<long long>(value));
  else
    std::snprintf(buf, sizeof buf, "%03d", value);
  return buf;
}

// A count as a plain number, "0" for zero or less.
inline std::string formatAtLeastZero(std::int32_t value) {
  return std::to_string(value > 0 ? value : 0);
}

// Two decimals with the given decimal separator.
inline std::string formatF2(double value, char decimalSeparator = '.') {
  double r = std::round(value * 100) / 100;
  if (r == 0) r = 0;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", r);
  std::string s = buf;
  if (decimalSeparator != '.')
    for (char& c : s)
      if (c == '.') c = decimalSeparator;
  return s;
}

}  // namespace sino
