/*
 * Builds the wording of captions in many languages: counts with the right plural form, dates, ages
 * and answer sentences. The wording arrives as text split by `|`, holding markers such as `{n}`
 * that are replaced by values. An age caption parses its dates, counts full years and passes the
 * number on to the plural rules, which choose the form. Nothing is kept between calls, and input
 * that does not parse falls back to simpler wording or to an empty text.
 */
#include "quiz/CaptionGrammar.h"

#include <array>
#include <vector>

namespace sino {

namespace {

enum class Rule { OneIsOne, ZeroAndOne, Slavic, Polish, Romanian, NoPlural };

struct LanguageRule {
  std::string_view language;
  Rule rule;
};

// Integer rules only: ages and counts are whole numbers.
constexpr std::array<LanguageRule, 21> kRules{{
    {"English", Rule::OneIsOne},
    {"Spanish", Rule::OneIsOne},
    {"German", Rule::OneIsOne},
    {"Dutch", Rule::OneIsOne},
    {"Swedish", Rule::OneIsOne},
    {"Italian", Rule::OneIsOne},
    {"Portuguese", Rule::OneIsOne},
    {"Greek", Rule::OneIsOne},
    {"Turkish", Rule::OneIsOne},
    {"French", Rule::ZeroAndOne},
    {"Russian", Rule::Slavic},
    {"Ukrainian", Rule::Slavic},
    {"Polish", Rule::Polish},
    {"Romanian", Rule::Romanian},
    {"Japanese", Rule::NoPlural},
    {"Korean", Rule::NoPlural},
    {"ChineseSimplified", Rule::NoPlural},
    {"Chinese", Rule::NoPlural},
    {"ChineseTraditional", Rule::NoPlural},
    {"Thai", Rule::NoPlural},
    {"Indonesian", Rule::NoPlural},
}};

// A language missing from the table takes the English rule. Names must match exactly, including
// case.
Rule ruleOf(std::string_view language) {
  for (const auto& r : kRules)
    if (r.language == language) return r.rule;
  return Rule::OneIsOne;
}

bool isLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Expects a month of 1 to 12, as it indexes the table directly.
  return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Empty parts are kept and the result has at least one part, so callers may read the first without
// a check: "a||b" gives "a", "" and "b".
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// Inserted text is not searched again within the call. `what` must not be empty, or the search
// would never move on.
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(what, start)) != std::string_view::npos; start = at + what.size()) {
    out.append(text.substr(start, at - start));
    out.append(with);
  }
  out.append(text.substr(start));
  return out;
}

// The entry of "one=...|other=..." for `category`, the "other" entry, then
// the first one; nothing when `forms` is a plain word.
std::optional<std::string_view> formFor(std::string_view forms, std::string_view category) {
  // Without any `=` the text is a plain word, which callers put after the number themselves.
  if (forms.find('=') == std::string_view::npos) return std::nullopt;
  std::optional<std::string_view> other, first;
  for (std::string_view entry : split(forms, '|')) {
    std::size_t eq = entry.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view name = entry.substr(0, eq), text = entry.substr(eq + 1);
    if (name == category) return text;
    if (name == "other") other = text;
    if (!first) first = text;
  }
  return other ? other : first;
}

}  // namespace

PluralCategory pluralCategory(std::string_view language, long long n) {
  // The rules work on the size of the number, so -1 takes the same form as 1.
  long long a = n < 0 ? -n : n;
  long long m10 = a % 10, m100 = a % 100;
  switch (ruleOf(language)) {
    case Rule::OneIsOne:
      return a == 1 ? PluralCategory::One : PluralCategory::Other;
    case Rule::ZeroAndOne:
      return a <= 1 ? PluralCategory::One : PluralCategory::Other;
    case Rule::Slavic:
      if (m10 == 1 && m100 != 11) return PluralCategory::One;
      // The last two digits keep the teens out: 22 is Few, but 12 is Many.
      if (m10 >= 2 && m10 <= 4 && (m100 < 12 || m100 > 14)) return PluralCategory::Few;
      return PluralCategory::Many;
    case Rule::Polish:
      // Only 1 itself is One here, so 21 is Many, while the Slavic rule makes it One.
      if (a == 1) return PluralCategory::One;
      if (m10 >= 2 && m10 <= 4 && (m100 < 12 || m100 > 14)) return PluralCategory::Few;
      return PluralCategory::Many;
    case Rule::Romanian:
      if (a == 1) return PluralCategory::One;
      // The last two digits decide above 100 as well: 119 is Few, 120 is Other.
      if (a == 0 || (m100 >= 1 && m100 <= 19)) return PluralCategory::Few;
      return PluralCategory::Other;
    case Rule::NoPlural:
      return PluralCategory::Other;
  }
  return PluralCategory::Other;
}

std::string_view pluralCategoryName(PluralCategory c) {
  switch (c) {
    case PluralCategory::One:
      return "one";
    case PluralCategory::Few:
      return "few";
    case PluralCategory::Many:
      return "many";
    case PluralCategory::Other:
      return "other";
  }
  return "other";
}

std::optional<CivilDate> isoDate(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  auto digits = [&](std::size_t from, std::size_t n) -> int {
    int v = 0;
    for (std::size_t i = from; i < from + n; ++i) {
      // The -1 fails the range checks below, so one bad character rejects the whole date.
      if (t[i] < '0' || t[i] > '9') return -1;
      v = v * 10 + (t[i] - '0');
    }
    return v;
  };
  CivilDate d{digits(0, 4), digits(5, 2), digits(8, 2)};
  // The month is checked before `daysIn` uses it as an index. 2023-02-29 is refused, 2024-02-29
  // accepted.
  if (d.year < 0 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysIn(d.year, d.month))
    return std::nullopt;
  return d;
}

int fullYears(CivilDate birth, CivilDate on) {
  int years = on.year - birth.year;
  // Takes a year off while the birthday is still to come: from 1950-06-15 to 2020-06-14 is 70 - 1
  // = 69.
  if (on.month < birth.month || (on.month == birth.month && on.day < birth.day)) --years;
  return years;
}

std::string writeDate(std::string_view form, CivilDate date) {
  std::vector<std::string_view> parts = split(form, '|');
  // Part 0 is the pattern and parts 1 to 12 are month names, so the month number is the index. A
  // 14th part replaces the number for the first day of a month. With any other number of parts the
  // month is written as a number.
  bool named = parts.size() == 13 || parts.size() == 14;
  std::string month =
      named ? std::string(parts[static_cast<std::size_t>(date.month)]) : std::to_string(date.month);
  std::string day = parts.size() == 14 && date.day == 1 ? std::string(parts[13]) : std::to_string(date.day);
  std::string out = replaceAll(parts[0], "{month}", month);
  out = replaceAll(out, "{d}", day);
  out = replaceAll(out, "{m}", std::to_string(date.month));
  out = replaceAll(out, "{y}", std::to_string(date.year));
  // The Buddhist era runs 543 years ahead: 2024 becomes 2567.
  return replaceAll(out, "{be}", std::to_string(date.year + 543));
}

std::string countText(std::string_view forms, std::string_view language, long long n) {
  std::string number = std::to_string(n);
  // For English, "one={n} year|other={n} years" gives "1 year" and "3 years"; the plain word
  // "years" gives "3 years", and empty forms give the bare number.
  if (auto form = formFor(forms, pluralCategoryName(pluralCategory(language, n))))
    return replaceAll(*form, "{n}", number);
  return forms.empty() ? number : number + " " + std::string(forms);
}

// For a count that is not a plain number, such as a range, no plural rule can be applied, so the
// "other" form is taken.
std::string countTextAsWritten(std::string_view forms, std::string_view count) {
  if (auto form = formFor(forms, "other")) return replaceAll(*form, "{n}", count);
  return forms.empty() ? std::string(count) : std::string(count) + " " + std::string(forms);
}

std::string answerSentence(std::string_view forms, bool dead, std::string_view name, std::string_view date,
                           std::string_view age) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t bar = forms.find('|', start);
    parts.push_back(
        forms.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // A dead person without a date takes the fifth and sixth forms, which say
  // no date.
  std::size_t wanted = (dead ? (date.empty() ? 4 : 2) : 0) + (age.empty() ? 1 : 0);
  // Dead with neither date nor age gives 4 + 1 = 5, the sixth form. When the list is too short for
  // that, the first form is used.
  std::string text(wanted < parts.size() ? parts[wanted] : parts.front());
  text = replaceAll(text, "{name}", name);
  text = replaceAll(text, "{date}", date);
  return replaceAll(text, "{age}", age);
}

std::string ageCaption(std::string_view ageField, std::string_view deathField, std::string_view forms,
                       std::string_view language, std::string_view today) {
  // A birth date is counted up to the death date, or up to today when there is none. An unreadable
  // end date, or one before the birth, gives an empty caption rather than a wrong age.
  if (auto birth = isoDate(ageField)) {
    auto until = isoDate(deathField.empty() ? today : deathField);
    if (!until) return {};
    int years = fullYears(*birth, *until);
    return years < 0 ? std::string() : countText(forms, language, years);
  }
  if (auto n = wholeNumber(ageField)) return countText(forms, language, *n);
  return countTextAsWritten(forms, ageField);
}

std::optional<long long> wholeNumber(std::string_view text) {
  // Nine digits at most keep the value far from overflow. Signs, spaces and decimals are refused.
  if (text.empty() || text.size() > 9) return std::nullopt;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace sino
