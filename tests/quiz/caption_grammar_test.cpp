/*
 * Holds the caption functions to exact strings: dates, ages, counted years and the sentence that
 * gives the answer. The word forms come mostly from the shipped language files, loaded once and
 * looked up by language and key, so a changed translation can fail these tests as well as changed
 * code. Rules that belong to no language, such as counting full years or refusing impossible days,
 * are tried with forms written in the tests. The current day is always passed in as text, so no
 * result depends on the clock.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/i18n_table.h"
#include "quiz/CaptionGrammar.h"

using namespace sino;

namespace {

// The shipped text of `key` in `language`.
std::string shipped(const I18nTable& table, const std::string& language, const std::string& key) {
  // A text is stored by slot, not by language name, so the name is turned into its slot first and
  // the slot then picks the text.
  std::string slot;
  for (auto& [name, s] : table.languages())
    if (name == language) slot = s;
  for (auto& [s, text] : table.slotsOf(key))
    if (s == slot) return text;
  // A key with no text for the slot gives an empty string, which shows up as a failed comparison
  // in the caller.
  return {};
}

// Loaded on the first call and shared by the tests. A failed load is reported only in the test
// that happened to call first; the others then fail on their texts.
const I18nTable& shippedTable() {
  static I18nTable table = [] {
    I18nTable t;
    EXPECT_TRUE(t.load(std::string(SINO_SOURCE_ASSETS) + "/i18n"));
    return t;
  }();
  return table;
}

}  // namespace

TEST(CaptionGrammar, EveryLanguageWritesADateAndAnAgeInItsOwnForm) {
  struct Case {
    const char* language;
    const char* date;  // 1924-06-03
    const char* age;   // 41
  };
  // Thai counts years in the Buddhist era, 543 ahead: 1924 becomes 2467. The age 41 separates the
  // plural rules, as Russian uses its singular word for it and Polish does not.
  const Case cases[] = {
      {"English", "3 June 1924", "41 years"},        {"Spanish", "3 de junio de 1924", "41 años"},
      {"French", "3 juin 1924", "41 ans"},           {"German", "3. Juni 1924", "41 Jahre"},
      {"Dutch", "3 juni 1924", "41 jaar"},           {"Swedish", "3 juni 1924", "41 år"},
      {"Italian", "3 giugno 1924", "41 anni"},       {"Portuguese", "3 de junho de 1924", "41 anos"},
      {"Romanian", "3 iunie 1924", "41 de ani"},     {"Greek", "3 Ιουνίου 1924", "41 ετών"},
      {"Russian", "3 июня 1924 г.", "41 год"},       {"Ukrainian", "3 червня 1924 р.", "41 рік"},
      {"Polish", "3 czerwca 1924", "41 lat"},        {"Turkish", "3 Haziran 1924", "41 yaşında"},
      {"Indonesian", "3 Juni 1924", "41 tahun"},     {"Thai", "3 มิถุนายน 2467", "41 ปี"},
      {"Japanese", "1924年6月3日", "41歳"},          {"Korean", "1924년 6월 3일", "41세"},
      {"ChineseSimplified", "1924年6月3日", "41岁"}, {"ChineseTraditional", "1924年6月3日", "41歲"},
  };
  const I18nTable& table = shippedTable();
  // A language added to the shipped files without a row above fails here.
  EXPECT_EQ(table.languages().size(), std::size(cases));
  // French writes the first of a month as an ordinal, 1er; English keeps the plain number.
  EXPECT_EQ(writeDate(shipped(table, "French", "game.date"), CivilDate{1944, 8, 1}), "1er août 1944");
  EXPECT_EQ(writeDate(shipped(table, "English", "game.date"), CivilDate{1944, 8, 1}), "1 August 1944");
  for (const Case& c : cases) {
    EXPECT_EQ(writeDate(shipped(table, c.language, "game.date"), CivilDate{1924, 6, 3}), c.date)
        << c.language;
    // Born 1883-01-01, died 1924-06-03: 41 full years.
    EXPECT_EQ(
        ageCaption("1883-01-01", "1924-06-03", shipped(table, c.language, "game.years"), c.language, ""),
        c.age)
        << c.language;
  }
}

TEST(CaptionGrammar, SlavicAndRomanianAgesTakeTheRightWord) {
  const I18nTable& table = shippedTable();
  // The last digit chooses the word (1 and 21, 2 and 22, 5 and 25), except that 11 and 111 go by
  // their last two digits and take the third one.
  const std::map<long long, std::string> russian = {{1, "1 год"},   {2, "2 года"},   {5, "5 лет"},
                                                    {11, "11 лет"}, {21, "21 год"},  {22, "22 года"},
                                                    {25, "25 лет"}, {111, "111 лет"}};
  for (auto& [n, text] : russian)
    EXPECT_EQ(countText(shipped(table, "Russian", "game.years"), "Russian", n), text);
  // Unlike Russian, Polish keeps its singular for 1 alone. 22 takes lata, but 12 takes lat
  // although it also ends in 2.
  const std::map<long long, std::string> polish = {
      {1, "1 rok"}, {22, "22 lata"}, {12, "12 lat"}, {25, "25 lat"}};
  for (auto& [n, text] : polish)
    EXPECT_EQ(countText(shipped(table, "Polish", "game.years"), "Polish", n), text);
  // Romanian puts "de" before the noun from 20 on, but the last two digits decide: 101 ends in 01
  // and goes without it.
  const std::map<long long, std::string> romanian = {
      {1, "1 an"}, {19, "19 ani"}, {20, "20 de ani"}, {101, "101 ani"}};
  for (auto& [n, text] : romanian)
    EXPECT_EQ(countText(shipped(table, "Romanian", "game.years"), "Romanian", n), text);
  // French counts zero as singular.
  EXPECT_EQ(countText(shipped(table, "French", "game.years"), "French", 0), "0 an");
}

TEST(CaptionGrammar, AgesCountFullYearsFromIsoBirthDates) {
  const char* forms = "one={n} year|other={n} years";
  // The living count to today; a birthday tomorrow is not yet a year.
  EXPECT_EQ(ageCaption("1950-12-24", "", forms, "English", "2026-12-23"), "75 years");
  // The birthday itself already counts: 2026 - 1950 = 76.
  EXPECT_EQ(ageCaption("1950-12-23", "", forms, "English", "2026-12-23"), "76 years");
  // Born on 29 February: a year older on 1 March of a common year.
  EXPECT_EQ(ageCaption("2000-02-29", "", forms, "English", "2001-02-28"), "0 years");
  EXPECT_EQ(ageCaption("2000-02-29", "", forms, "English", "2001-03-01"), "1 year");
  // Numbers and other texts as written; no age without a date to count to.
  EXPECT_EQ(ageCaption("85", "03/04/2001", forms, "English", "2026-12-23"), "85 years");
  // Text that is no number takes the "other" form.
  EXPECT_EQ(ageCaption("about 80", "", forms, "English", "2026-12-23"), "about 80 years");
  // A death date that cannot be read must not fall back to today, which would make this person
  // 126.
  EXPECT_EQ(ageCaption("1900-01-01", "03/04/2001", forms, "English", "2026-12-23"), "");
  // A birth after today gives no caption, not a negative age.
  EXPECT_EQ(ageCaption("2030-01-01", "", forms, "English", "2026-12-23"), "");
  // An age word of another maker's layout: written after the number.
  EXPECT_EQ(ageCaption("40", "", "años", "Spanish", ""), "40 años");
}

TEST(CaptionGrammar, OnlyRealCalendarDaysAreIsoDates) {
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(isoDate("1924-06-03"), (CivilDate{1924, 6, 3}));
  EXPECT_TRUE(isoDate("2000-02-29"));
  // 1900 is no leap year, being divisible by 100 but not by 400, while 2000 is one. The form is
  // strict too: a one-digit month or a trailing space is refused.
  for (const char* bad : {"1900-02-29", "2023-04-31", "2023-13-01", "2023-00-10", "03/06/1924", "1924-6-3",
                          "1924-06-03 ", "", "abcd-ef-gh"})
    EXPECT_FALSE(isoDate(bad)) << bad;
}

TEST(CaptionGrammar, TheAnswerIsSaidInEveryLanguage) {
  // Six forms in a fixed order: alive with and without age, then dead with date and age, with date
  // only, with age only, and with neither.
  const std::string english =
      "{name} is alive, {age} old|{name} is alive|{name} died on {date}, {age} old|{name} died on {date}|"
      "{name} has died, {age} old|{name} has died";
  struct Case {
    bool dead;
    const char* age;
    const char* said;
  } cases[] = {
      {false, "41 years", "Bruno is alive, 41 years old"},
      {false, "", "Bruno is alive"},
      {true, "41 years", "Bruno died on 3 June 1924, 41 years old"},
      {true, "", "Bruno died on 3 June 1924"},
  };
  // The date is passed for the living too and must not appear in their sentence.
  for (const Case& c : cases)
    EXPECT_EQ(answerSentence(english, c.dead, "Bruno", "3 June 1924", c.age), c.said);
  EXPECT_EQ(answerSentence(english, true, "Zed Odd", "", "50 years"), "Zed Odd has died, 50 years old")
      << "no date: the sentence that says none";
  EXPECT_EQ(answerSentence(english, true, "Zed Odd", "", ""), "Zed Odd has died");
  EXPECT_EQ(answerSentence("{name}: {age}", true, "Bruno", "", "41"), "Bruno: 41")
      << "one form stands for all";

  const I18nTable& table = shippedTable();
  // Markers stand in for the real words, so the checks hold in any language and word order.
  for (auto& [language, slot] : table.languages()) {
    std::string forms = shipped(table, language, "wrong.answer");
    std::string said = answerSentence(forms, true, "<n>", "<d>", "<a>");
    for (const char* part : {"<n>", "<d>", "<a>"}) EXPECT_NE(said.find(part), std::string::npos) << language;
    // A brace left in the result would be a placeholder that this form asks for but the call
    // cannot fill.
    EXPECT_EQ(answerSentence(forms, false, "<n>", "<d>", "").find('{'), std::string::npos) << language;
    std::string undated = answerSentence(forms, true, "<n>", "", "<a>");
    EXPECT_NE(undated.find("<n>"), std::string::npos) << language;
    EXPECT_NE(undated.find("<a>"), std::string::npos) << language;
    EXPECT_EQ(answerSentence(forms, true, "<n>", "", "").find('{'), std::string::npos) << language;
    // With neither date nor age, every language must begin with the name.
    EXPECT_EQ(answerSentence(forms, true, "<n>", "", "").find("<n>"), 0u) << language;
  }
}
