// The play order of the shipped question document: who is asked at which
// level. The order answers alive and dead in turn (never more than three
// levels in a row with the same answer, every block of 20 levels between
// 40 % and 60 % alive), lets the challenge rise gently, and asks the few
// people dead for more than a century early. It is drawn from a seed, and
// the same people give the same order whatever order they come in and
// whatever their dates and ages say.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sino {

struct OrderEntry {
  std::string line;   // the document line as it stands
  bool dead = false;  // field 2 is TRUE
  int challenge = 1;  // field 6: R1 -> 1, R2 -> 2, R3 -> 3 (anything else counts as 2)
  int deathYear = 0;  // the year of field 3, 0 when there is none
};

inline constexpr int kOrderBlock = 20;         // levels per block of the alive share
inline constexpr int kLongAgoYear = 1900;      // died before this year: a free answer
inline constexpr int kLongAgoLevels = 100;     // ... asked within these first levels
inline constexpr double kLongAgoShare = 0.05;  // ... and at most this share of the bank
// The seed of the shipped order.
inline constexpr std::uint64_t kShippedSeed = 2026;

// One entry per line of eight fields or more; shorter lines are left out.
std::vector<OrderEntry> orderEntries(const std::vector<std::string>& lines);

// The entries' positions in play order (a permutation of 0 .. n-1).
std::vector<std::size_t> playOrder(const std::vector<OrderEntry>& entries, std::uint64_t seed);

// What breaks the rules above in `inOrder` (entries in play order); empty
// when it keeps them all.
std::vector<std::string> orderProblems(const std::vector<OrderEntry>& inOrder);

// The document of `inOrder`: one line each, field 0 renumbered from 1,
// lines joined by line feeds with no final one.
std::string documentOf(const std::vector<OrderEntry>& inOrder);

}  // namespace sino
