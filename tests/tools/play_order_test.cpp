// The play order: the rules it keeps, the checker that says when they are
// broken, and the shipped document in its order.
#include "play_order.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "quiz/QuestionDocument.h"

namespace sino {
namespace {

// A line of the document: dead or alive, challenge 1 to 3, year of death.
std::string person(int n, bool dead, int challenge, int year = 1990) {
  return std::to_string(n) + ",P" + std::to_string(n) + "," + (dead ? "TRUE" : "FALSE") + "," +
         (dead ? "01/01/" + std::to_string(year) : "") + ",wiki/P" + std::to_string(n) + ",Art,R" +
         std::to_string(challenge) + ",50";
}

// 120 people, 70 of them dead, 5 of those long dead.
std::vector<std::string> fixture() {
  std::vector<std::string> lines;
  for (int i = 0; i < 120; ++i) {
    bool dead = i < 70;
    lines.push_back(person(i + 1, dead, i < 5 ? 1 : 1 + i % 3, i < 5 ? 1500 + i : 1990));
  }
  return lines;
}

std::vector<OrderEntry> inOrder(const std::vector<OrderEntry>& entries,
                                const std::vector<std::size_t>& order) {
  std::vector<OrderEntry> out;
  for (std::size_t i : order) out.push_back(entries[i]);
  return out;
}

TEST(PlayOrder, KeepsTheRulesAndIsTheSameForTheSameSeedWhateverTheInputOrder) {
  std::vector<std::string> lines = fixture();
  auto entries = orderEntries(lines);
  EXPECT_FALSE(orderProblems(entries).empty()) << "the document order runs 70 dead in a row";
  auto ordered = inOrder(entries, playOrder(entries, 7));
  for (auto& p : orderProblems(ordered)) ADD_FAILURE() << p;
  std::string document = documentOf(ordered);

  // Dates written the ISO way leave the order as it is (the long dead stay early).
  std::vector<std::string> iso = lines;
  for (auto& l : iso) {
    std::size_t at = l.find("01/01/");
    if (at != std::string::npos) l.replace(at, 10, l.substr(at + 6, 4) + "-01-01");
  }
  EXPECT_EQ(playOrder(orderEntries(iso), 7), playOrder(entries, 7));

  std::reverse(lines.begin(), lines.end());
  auto reversed = orderEntries(lines);
  EXPECT_EQ(documentOf(inOrder(reversed, playOrder(reversed, 7))), document);
  EXPECT_NE(documentOf(inOrder(entries, playOrder(entries, 8))), document);
  // Ordering the ordered document again changes nothing.
  auto again = orderEntries(cutLines(document));
  EXPECT_EQ(documentOf(inOrder(again, playOrder(again, 7))), document);
}

TEST(PlayOrder, TheCheckerSaysWhichRuleIsBroken) {
  auto make = [](const std::string& answers, const std::string& challenges, int longAgoAt = -1) {
    std::vector<OrderEntry> out;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      OrderEntry e;
      e.dead = answers[i] == 'd';
      e.challenge = challenges[i % challenges.size()] - '0';
      e.deathYear = static_cast<int>(i) == longAgoAt ? 1800 : e.dead ? 1990 : 0;
      e.line = "x";
      out.push_back(e);
    }
    return out;
  };
  const std::string fair = "adadaddaadadaaddadad";  // 10 of 20 alive, runs of two
  struct Case {
    std::vector<OrderEntry> order;
    const char* problem;  // "" when none
  } cases[] = {
      {make(fair + fair, "1111111111111111111112121212121212121212"), ""},
      {make(fair + "addddadadaaadaadadad", "1"), "levels 22 to 25 all answer dead"},
      {make(fair + "aaadaaadaaadaadaadad", "1"), "levels 21 to 40: 14 of 20 alive"},
      {make(fair + fair, "1111111111111111111311111111111111111111"), "a hard (R3) person"},
      {make(fair + fair, "2222222222222222222211111111111111111111"), "the challenge falls back"},
      {make(fair + fair, "1111111111111111111133333333333333333333"), "the challenge jumps"},
      {make(fair + fair, "1", 25), ""},
      {make(fair + fair + fair + fair + fair + fair, "1", 105), "level 106: dead since 1800"},
  };
  for (auto& c : cases) {
    auto problems = orderProblems(c.order);
    if (std::string(c.problem).empty()) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(c.problem) != std::string::npos;
    })) << c.problem;
  }
}

}  // namespace
}  // namespace sino
