// The grammar of the captions under a person's name: plural categories of
// the game's languages, calendar dates written out in a language's own
// form, and ages counted from ISO dates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sino {

enum class PluralCategory { One, Few, Many, Other };

// The category a whole number takes in `language` (a language name as the
// settings store holds it, e.g. "Russian"); languages the table does not
// know take English's rule.
PluralCategory pluralCategory(std::string_view language, long long n);
std::string_view pluralCategoryName(PluralCategory c);

struct CivilDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's length
  bool operator==(const CivilDate&) const = default;
};

// Exactly YYYY-MM-DD naming a real day of the Gregorian calendar (29
// February only in leap years); nothing for anything else.
std::optional<CivilDate> isoDate(std::string_view text);
// Full years from `birth` to `on`; someone born on 29 February turns a year
// older on 1 March in common years. Negative when `on` is before `birth`.
int fullYears(CivilDate birth, CivilDate on);

// A date in the form of a language: `form` is a pattern and the twelve month
// names, separated by "|" ("{d} {month} {y}|January|...|December"). The
// pattern's {d} {m} {y} are numbers, {month} the month's name and {be} the
// year of the Buddhist era. Without twelve names {month} is the number. A
// fourteenth entry is how the language writes the first day of a month
// ("1er" in French) in place of the number 1.
std::string writeDate(std::string_view form, CivilDate date);

// The text of `forms` for the number `n` in `language`. `forms` is either
// "one={n} year|other={n} years" (one entry per category, {n} the number;
// a category without an entry uses "other", then the first entry) or a
// plain word, written after the number and a space.
std::string countText(std::string_view forms, std::string_view language, long long n);
// The same for a count shown as written (`count` is not a whole number):
// the "other" form with {n} replaced by it.
std::string countTextAsWritten(std::string_view forms, std::string_view count);

// The age shown for a person, from the document's age field (field 7) and
// date of death (field 3): an ISO birth date counts full years to the ISO
// date of death, or to `today` for the living (empty date of death); a whole
// number is the age itself; any other text is shown as written. Empty when
// an ISO birth date has no ISO date to count to, or comes after it.
std::string ageCaption(std::string_view ageField, std::string_view deathField, std::string_view forms,
                       std::string_view language, std::string_view today);

// The sentence that says the answer, from `forms` "alive with age|alive|dead
// with age|dead|dead with age, no date|dead, no date": {name}, {date} and
// {age} are replaced; an empty age takes the form without it, a dead person
// with an empty date the forms that say none. A missing form falls back to
// the first.
std::string answerSentence(std::string_view forms, bool dead, std::string_view name, std::string_view date,
                           std::string_view age);

// A whole number of at most nine digits, or nothing.
std::optional<long long> wholeNumber(std::string_view text);

}  // namespace sino
