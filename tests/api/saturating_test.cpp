// Sums of coins, lives, jokers and counters stop at the 32-bit limits.
#include "api/saturating.h"

#include <gtest/gtest.h>

namespace sino {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Saturating, SumsStopAtTheLimits) {
  struct Case {
    std::int32_t a, b, sum, difference;
  } cases[] = {
      {300, 100, 400, 200},      {kMax - 47, 100, kMax, kMax - 147},
      {kMax, kMax, kMax, 0},     {kMin + 5, -10, kMin, kMin + 15},
      {0, kMin, kMin, kMax},     {-1, kMin, kMin, kMax},
      {kMin, 1, kMin + 1, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
    EXPECT_EQ(sumaSaturada(c.a, c.b), c.sum);
    EXPECT_EQ(restaSaturada(c.a, c.b), c.difference);
  }
}

}  // namespace
}  // namespace sino
