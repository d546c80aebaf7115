// The shipped question document: its play order keeps the rules, the
// people in it are many and varied enough for players everywhere, and each
// has a portrait of their own.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "play_order.h"
#include "quiz/CaptionGrammar.h"
#include "quiz/QuestionDocument.h"
#include "support/files.h"

namespace sino {
namespace {

using testing_support::readBytes;

// The build defines SINO_SOURCE_ASSETS; the facts file is reached from this folder through its
// sibling, tools.
const std::string kAssets = SINO_SOURCE_ASSETS;
// A link field has to start with exactly this text, with no scheme before it. What follows is the
// page name, the key that joins a person to their line in people_facts.txt.
const std::string kPagePrefix = "wikipedia.org/wiki/";
const CivilDate kStatusDate{2026, 12, 23};  // the date the alive/dead status holds for

// The year of a date of death written YYYY-MM-DD or DD/MM/YYYY; 0 when there is none.
int deathYear(const std::string& field) {
  // The year-first form is tried first. Otherwise the last four characters are read as the year:
  // "05/06/1821" gives 1821. A field shorter than four characters gives 0, while four characters
  // that do not begin with a number make std::stoi throw.
  if (auto d = isoDate(field)) return d->year;
  return field.size() >= 4 ? std::stoi(field.substr(field.size() - 4)) : 0;
}

// A living person's age on the status date, from a birth date or the age as written.
int ageOnStatusDate(const std::string& field) {
  // Ages are counted to the fixed status date, not to today, so the result does not change with
  // the day the test runs.
  if (auto birth = isoDate(field)) return fullYears(*birth, kStatusDate);
  return std::stoi(field);
}

// Element i of the result is level i + 1; the portrait test counts on this when it turns line
// numbers into identifiers.
std::vector<std::string> shippedLines() {
  return cutLines(readBytes(kAssets + "/TXTs/preguntasTarlo.txt"));
}

TEST(ShippedOrder, IsTheToolsOrderAndKeepsTheRules) {
  // The raw text is kept as well as the parsed entries, because the remote copy is compared with
  // it byte for byte below.
  std::string document = readBytes(kAssets + "/TXTs/preguntasTarlo.txt");
  auto entries = orderEntries(cutLines(document));
  // These failures do not stop the test, so one run reports every broken rule.
  for (auto& p : orderProblems(entries)) ADD_FAILURE() << p;
  // The document is stored already sorted. Ordering it again with the shipped seed must therefore
  // move nothing: place i has to hold entry i.
  auto order = playOrder(entries, kShippedSeed);
  // The first entry out of place ends the test.
  for (std::size_t i = 0; i < order.size(); ++i)
    ASSERT_EQ(order[i], i) << "level " << i + 1 << ": run sino-order-questions on the document";

  // The remote configuration repeats the document and its order, so an edit to the document has to
  // be carried over there too.
  auto remote = nlohmann::json::parse(readBytes(kAssets + "/remote/config.json"));
  EXPECT_EQ(remote["preguntasTxtTarlo"].get<std::string>(), document);
  std::string identity;
  // Identifiers are joined by single spaces with none in front, and numbered from 1 while the
  // entries count from 0.
  for (std::size_t i = 0; i < entries.size(); ++i)
    identity += (i ? " " : "") + identifierOf(static_cast<int>(i + 1));
  EXPECT_EQ(remote["order"].get<std::string>(), identity);
}

// Gender and country are not in the document. The test first loads them by page name from the
// facts file, then walks the document, looks each person up and adds to the counts that the limits
// at the end are held against.
TEST(ShippedPeople, AreManyAndVaried) {
  struct Facts {
    char gender = '?';
    std::string country;
  };
  std::map<std::string, Facts> facts;
  std::istringstream in(readBytes(kAssets + "/../tools/people_facts.txt"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string page, gender;
    Facts f;
    // A word missing from the line leaves its string empty, so a line without a gender falls back
    // to '?' and does not count as a woman.
    words >> page >> gender >> f.country;
    f.gender = gender.empty() ? '?' : gender[0];
    // A repeated page is reported, and the facts of its first line stay in force.
    EXPECT_TRUE(facts.emplace(page, f).second) << page << " twice";
  }

  std::vector<std::string> lines = shippedLines();
  const double n = static_cast<double>(lines.size());
  ASSERT_GE(lines.size(), 500u);
  std::map<std::string, int> countries, categories;
  int women = 0, antiquity = 0, medieval = 0, bornThisCentury = 0;
  std::set<std::string> pages;
  for (const std::string& line : lines) {
    auto f = cutFields(line);
    // Fatal, because the fields are read by index up to f[7] below.
    ASSERT_EQ(f.size(), 8u) << line;
    ASSERT_EQ(f[4].rfind(kPagePrefix, 0), 0u) << line;
    std::string page = f[4].substr(kPagePrefix.size());
    EXPECT_TRUE(pages.insert(page).second) << page << " twice in the document";
    auto it = facts.find(page);
    // Fatal too: the iterator is dereferenced on the next lines.
    ASSERT_NE(it, facts.end()) << page << " has no line in tools/people_facts.txt";
    women += it->second.gender == 'F';
    ++countries[it->second.country];
    ++categories[f[5]];
    // The living get year 0, which both ranges below leave out. Year 500 counts as medieval and
    // 1500 as neither.
    int year = f[2] == "TRUE" ? deathYear(f[3]) : 0;
    antiquity += year > 0 && year < 500;
    medieval += year >= 500 && year < 1500;
    // Someone born in 2000 is at most 26 on the status date. Testing the age instead of the birth
    // year also covers fields that hold just an age.
    bornThisCentury += f[2] == "FALSE" && ageOnStatusDate(f[7]) <= 26;
  }
  // Each page was found in the facts and pages are unique, so equal sizes mean that both sources
  // name the same people.
  EXPECT_EQ(pages.size(), facts.size()) << "people_facts.txt names people the document does not hold";

  auto countIn = [&](std::initializer_list<const char*> codes) {
    int c = 0;
    // Asking count first keeps the lookup from adding a country nobody comes from.
    for (const char* code : codes) c += countries.count(code) ? countries[code] : 0;
    return c;
  };
  // With 500 people this asks for at least 175 women, and the next limit allows at most 200 people
  // from the listed countries.
  EXPECT_GE(women, 0.35 * n);
  EXPECT_LE(countIn({"US", "GB", "IE", "CA", "AU", "NZ", "JM", "BB", "TT", "BS"}), 0.40 * n);
  // The countries of the game's languages (Traditional Chinese: Taiwan and Hong Kong).
  const std::vector<std::vector<const char*>> languageCountries = {
      {"CN"}, {"TW", "HK"}, {"NL"}, {"GB", "US"}, {"FR"}, {"DE"}, {"GR"}, {"ID"}, {"IT"}, {"JP"},
      {"KR"}, {"PL"},       {"PT"}, {"RO"},       {"RU"}, {"ES"}, {"SE"}, {"TH"}, {"TR"}, {"UA"}};
  // The codes of one group are added together, so Taiwan and Hong Kong reach the five between
  // them.
  for (auto& codes : languageCountries) {
    int c = 0;
    for (const char* code : codes) c += countries.count(code) ? countries[code] : 0;
    EXPECT_GE(c, 5) << codes.front();
  }
  EXPECT_GE(countIn({"IN"}), 5);
  EXPECT_GE(countIn({"EG", "MA", "DZ", "TN", "LY", "SD", "LB", "SY", "IQ", "JO", "PS", "SA", "AE", "KW", "QA",
                     "OM", "YE", "BH"}),
            5);
  // EG, MA, DZ and TN are in the list above as well; a person from there counts towards both.
  EXPECT_GE(countIn({"EG", "MA", "DZ", "TN", "NG", "GH", "KE", "ZA", "ET", "SN", "CI", "BJ", "BF", "CV", "LR",
                     "CD", "CM", "CG"}),
            10);
  EXPECT_GE(countIn({"MX", "AR", "BR", "CO", "CL", "PE", "CU", "PR", "UY", "VE", "GT"}), 10);
  EXPECT_GE(countIn({"CN", "TW", "HK", "JP", "KR"}), 10);
  EXPECT_GE(antiquity, 1);
  EXPECT_GE(medieval, 2);
  EXPECT_GE(bornThisCentury, 5);
  // Looking up a missing category adds it with 0, which fails here. After the loop all ten names
  // are keys, so the size check below fails just when the document uses an eleventh.
  for (const char* c : {"Music", "Cinema", "Sport", "Science", "Politics", "Art", "Literature", "History",
                        "Business", "Television"})
    EXPECT_GE(categories[c], 15) << c;
  EXPECT_EQ(categories.size(), 10u);
  EXPECT_LE(categories["Music"] + categories["Cinema"] + categories["Television"], 0.5 * n);
}

// One portrait per person, under the name the document gives it, and no two
// alike.
TEST(ShippedPortraits, OnePerPersonAndNoTwoAlike) {
  // Keyed by the whole content of the image file, with the line that first used it as the value.
  std::map<std::string, int> seen;
  const int lines = static_cast<int>(shippedLines().size());
  for (int n = 1; n <= lines; ++n) {
    std::string id = identifierOf(n);
    std::string bytes;
    // The first extension that yields any bytes wins; an empty result counts as no file.
    for (const char* kind : {".png", ".jpg", ".jpeg"})
      if (bytes.empty()) bytes = readBytes(kAssets + "/" + photoPath(id) + kind);
    ASSERT_FALSE(bytes.empty()) << photoPath(id);
    // When the bytes are already there, emplace leaves the earlier entry alone and returns it,
    // which lets the message name both lines.
    auto [it, fresh] = seen.emplace(bytes, n);
    EXPECT_TRUE(fresh) << "lines " << it->second << " and " << n << " share a portrait";
  }
}

}  // namespace
}  // namespace sino
