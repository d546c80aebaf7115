#include "play_order.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "quiz/QuestionDocument.h"

namespace sino {

namespace {

// A small generator of its own, so the order is the same on every library
// and platform (the standard distributions are not).
struct SplitMix {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double fraction() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
  std::size_t below(std::size_t n) { return n ? static_cast<std::size_t>(next() % n) : 0; }
};

// The year of a date written DD/MM/YYYY or YYYY-MM-DD; 0 when there is none.
int yearOf(const std::string& date) {
  auto digits = [&](std::size_t at) {
    if (at + 4 > date.size()) return 0;
    int y = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(date[i]))) return 0;
      y = y * 10 + (date[i] - '0');
    }
    return y;
  };
  if (date.size() >= 5 && date[4] == '-') return digits(0);
  return date.size() >= 4 ? digits(date.size() - 4) : 0;
}

bool longAgo(const OrderEntry& e) {
  return e.dead && e.deathYear > 0 && e.deathYear < kLongAgoYear;
}

// Who the line is about: the page address and the name. The draws follow
// it, so editing a date or an age (or writing them in another form) leaves
// the order as it is.
std::string personOf(const std::string& line) {
  std::vector<std::string> f = cutFields(line);
  return f.size() > 4 ? f[4] + "," + f[1] : line;
}

// The line without its running number.
std::string_view content(const std::string& line) {
  std::size_t comma = line.find(',');
  return comma == std::string::npos ? std::string_view(line) : std::string_view(line).substr(comma);
}

// Alive (true) or dead for each level: every block gets its share of the
// living in proportion, and within a block no answer runs more than three
// levels, counting the run the block before ended with.
std::vector<bool> answerPattern(std::size_t total, std::size_t alive, SplitMix& rng) {
  std::vector<bool> pattern;
  pattern.reserve(total);
  std::size_t aliveBefore = 0;
  for (std::size_t start = 0; start < total; start += kOrderBlock) {
    std::size_t size = std::min<std::size_t>(kOrderBlock, total - start);
    std::size_t aliveUpTo = static_cast<std::size_t>(std::llround(
        static_cast<double>(start + size) * static_cast<double>(alive) / static_cast<double>(total)));
    std::size_t wantAlive = aliveUpTo - aliveBefore;
    aliveBefore = aliveUpTo;
    std::vector<bool> block;
    for (int attempt = 0; attempt < 1000; ++attempt) {
      block.clear();
      std::size_t a = wantAlive, d = size - wantAlive;
      bool runAlive = !pattern.empty() && pattern.back();
      std::size_t run = 0;
      for (std::size_t i = pattern.size(); i > 0 && pattern[i - 1] == runAlive; --i) ++run;
      if (pattern.empty()) run = 0;
      bool stuck = false;
      while (a + d > 0) {
        bool canAlive = a > 0 && !(run >= 3 && runAlive);
        bool canDead = d > 0 && !(run >= 3 && !runAlive);
        if (!canAlive && !canDead) {
          stuck = true;
          break;
        }
        bool pickAlive = canAlive && (!canDead || rng.below(a + d) < a);
        block.push_back(pickAlive);
        run = (run > 0 && runAlive == pickAlive) ? run + 1 : 1;
        runAlive = pickAlive;
        (pickAlive ? a : d)--;
      }
      if (!stuck) break;
      if (attempt == 999) {  // cannot be kept: fill it anyway, the check says so
        block.clear();
        for (std::size_t i = 0; i < size; ++i) block.push_back(i < wantAlive);
      }
    }
    pattern.insert(pattern.end(), block.begin(), block.end());
  }
  return pattern;
}

// The people in an order whose challenge follows a smoothed staircase: the
// challenges sorted, then averaged over a wide window, so that easy gives
// way to hard over many levels. Each place takes the challenge that keeps
// the running sum closest to the target's; who of that challenge comes next
// is drawn.
std::vector<std::size_t> gentleRise(const std::vector<OrderEntry>& entries,
                                    const std::vector<std::size_t>& people, SplitMix& rng) {
  const std::size_t n = people.size();
  std::vector<std::size_t> groups[4];
  for (std::size_t i : people) groups[entries[i].challenge].push_back(i);
  for (auto& g : groups)
    for (std::size_t i = g.size(); i > 1; --i) std::swap(g[i - 1], g[rng.below(i)]);
  std::vector<int> sorted;
  for (int c = 1; c <= 3; ++c) sorted.insert(sorted.end(), groups[c].size(), c);
  const std::size_t window = std::max<std::size_t>(1, n / 6);
  std::vector<std::size_t> out;
  double target = 0, sum = 0;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t from = k > window ? k - window : 0, to = std::min(n, k + window + 1);
    double mean = 0;
    for (std::size_t j = from; j < to; ++j) mean += sorted[j];
    target += mean / static_cast<double>(to - from);
    int best = 0;
    for (int c = 1; c <= 3; ++c)
      if (!groups[c].empty() && (!best || std::abs(sum + c - target) < std::abs(sum + best - target)))
        best = c;
    sum += best;
    out.push_back(groups[best].back());
    groups[best].pop_back();
  }
  return out;
}

}  // namespace

std::vector<OrderEntry> orderEntries(const std::vector<std::string>& lines) {
  std::vector<OrderEntry> out;
  for (const std::string& line : lines) {
    std::vector<std::string> f = cutFields(line);
    if (f.size() < 8) continue;
    OrderEntry e;
    e.line = line;
    e.dead = f[2] == "TRUE";
    e.challenge = f[6] == "R1" ? 1 : f[6] == "R3" ? 3 : 2;
    e.deathYear = e.dead ? yearOf(f[3]) : 0;
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<std::size_t> playOrder(const std::vector<OrderEntry>& entries, std::uint64_t seed) {
  // Draws follow the people, not their place in the document.
  std::vector<std::string> who;
  for (auto& e : entries) who.push_back(personOf(e.line));
  std::vector<std::size_t> canonical(entries.size());
  std::iota(canonical.begin(), canonical.end(), 0);
  std::stable_sort(canonical.begin(), canonical.end(), [&](std::size_t a, std::size_t b) {
    return who[a] != who[b] ? who[a] < who[b] : content(entries[a].line) < content(entries[b].line);
  });
  SplitMix rng{seed};
  std::vector<std::size_t> alive, dead, old;
  for (std::size_t i : canonical) (longAgo(entries[i]) ? old : entries[i].dead ? dead : alive).push_back(i);
  alive = gentleRise(entries, alive, rng);
  dead = gentleRise(entries, dead, rng);
  old = gentleRise(entries, old, rng);

  std::vector<bool> pattern = answerPattern(entries.size(), alive.size(), rng);
  // The long-dead take places among the dead answers of the first levels.
  std::size_t earlySlots = 0;
  for (std::size_t i = 0; i < pattern.size() && i < static_cast<std::size_t>(kLongAgoLevels); ++i)
    if (!pattern[i]) ++earlySlots;
  std::size_t deadCount = dead.size() + old.size();
  std::vector<std::size_t> places(std::max(std::min(earlySlots, deadCount), old.size()));
  std::iota(places.begin(), places.end(), 0);
  for (std::size_t i = 0; i < old.size(); ++i) std::swap(places[i], places[i + rng.below(places.size() - i)]);
  places.resize(old.size());
  std::sort(places.begin(), places.end());
  std::vector<std::size_t> deadInOrder;
  for (std::size_t i = 0, o = 0, m = 0; i < deadCount; ++i)
    deadInOrder.push_back(o < places.size() && places[o] == i ? old[o++] : dead[m++]);

  std::vector<std::size_t> order;
  std::size_t nextAlive = 0, nextDead = 0;
  for (bool a : pattern) order.push_back(a ? alive[nextAlive++] : deadInOrder[nextDead++]);
  return order;
}

std::vector<std::string> orderProblems(const std::vector<OrderEntry>& inOrder) {
  std::vector<std::string> problems;
  const std::size_t n = inOrder.size();
  auto level = [](std::size_t i) { return std::to_string(i + 1); };
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i;
    while (j < n && inOrder[j].dead == inOrder[i].dead) ++j;
    if (j - i > 3)
      problems.push_back("levels " + level(i) + " to " + level(j - 1) + " all answer " +
                         (inOrder[i].dead ? "dead" : "alive"));
    i = j;
  }
  std::vector<double> means;
  bool varied = false;
  for (std::size_t start = 0; start < n; start += kOrderBlock) {
    std::size_t size = std::min<std::size_t>(kOrderBlock, n - start);
    if (size < kOrderBlock / 2) break;  // a short last block holds what is left
    std::size_t alive = 0, sum = 0;
    bool hard = false;
    for (std::size_t i = start; i < start + size; ++i) {
      alive += !inOrder[i].dead;
      sum += static_cast<std::size_t>(inOrder[i].challenge);
      hard = hard || inOrder[i].challenge == 3;
      varied = varied || inOrder[i].challenge != inOrder[0].challenge;
    }
    std::string block = "levels " + level(start) + " to " + level(start + size - 1);
    if (5 * alive < 2 * size || 5 * alive > 3 * size)
      problems.push_back(block + ": " + std::to_string(alive) + " of " + std::to_string(size) + " alive");
    if (start == 0 && hard) problems.push_back(block + ": a hard (R3) person among the first levels");
    double mean = static_cast<double>(sum) / static_cast<double>(size);
    if (!means.empty() && mean < means.back() - 0.3) problems.push_back(block + ": the challenge falls back");
    if (!means.empty() && mean > means.back() + 0.6) problems.push_back(block + ": the challenge jumps");
    means.push_back(mean);
  }
  if (varied && means.size() > 1 && means.back() <= means.front())
    problems.push_back("the challenge does not rise from the first levels to the last");
  std::size_t old = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (longAgo(inOrder[i])) {
      ++old;
      if (i >= static_cast<std::size_t>(kLongAgoLevels))
        problems.push_back("level " + level(i) + ": dead since " + std::to_string(inOrder[i].deathYear) +
                           ", after the first " + std::to_string(kLongAgoLevels) + " levels");
    }
  if (static_cast<double>(old) > kLongAgoShare * static_cast<double>(n))
    problems.push_back(std::to_string(old) + " people dead since before " + std::to_string(kLongAgoYear) +
                       ", more than " + std::to_string(static_cast<int>(kLongAgoShare * 100)) + " %");
  return problems;
}

std::string documentOf(const std::vector<OrderEntry>& inOrder) {
  std::string out;
  for (std::size_t i = 0; i < inOrder.size(); ++i) {
    if (i) out += '\n';
    out += std::to_string(i + 1);
    out += content(inOrder[i].line);
  }
  return out;
}

}  // namespace sino
