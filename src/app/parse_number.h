// Numbers typed on the command line and in scripts: the whole text must be
// the number, decimals use a point whatever the locale, and only finite
// values count (no "nan" or "inf", which no option or command means).
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sino {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

inline std::optional<std::int32_t> parseInt32(std::string_view text) {
  return parseWhole<std::int32_t>(text);
}

// A finite number of 0 or more, for durations and probabilities.
inline std::optional<double> parseNonNegative(std::string_view text) {
  auto v = parseWhole<double>(text);
  if (!v || *v < 0) return std::nullopt;
  return v;
}

}  // namespace sino
