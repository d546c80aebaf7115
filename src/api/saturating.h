// Sums of coins, lives, jokers and counters: a result beyond the 32-bit
// range stops at its limit instead of wrapping round to the other sign.
#pragma once

#include <cstdint>
#include <limits>

namespace sino {

constexpr std::int32_t saturado(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

constexpr std::int32_t sumaSaturada(std::int32_t a, std::int32_t b) {
  return saturado(std::int64_t{a} + b);
}
constexpr std::int32_t restaSaturada(std::int32_t a, std::int32_t b) {
  return saturado(std::int64_t{a} - b);
}

}  // namespace sino
