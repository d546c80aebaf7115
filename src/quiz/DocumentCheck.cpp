/*
 * Checks a question document before it is played and reports, line by line, what would be skipped
 * or shown oddly. checkDocument cuts the text into lines and fields, tests the fields against each
 * other and asks the caller's photoExists about the picture. Only a line with fewer than eight
 * fields is lost as a question; the other findings are warnings on a line that still counts.
 */
#include "quiz/DocumentCheck.h"

#include "quiz/CaptionGrammar.h"
#include "quiz/QuestionDocument.h"

namespace sino {

namespace {
// Written like an ISO date (four digits and a hyphen first) but meant as one.
bool looksIso(std::string_view text) {
  // The size test comes first because text[4] needs five characters. "1999-2-30" passes here but
  // is no valid date, which is the mismatch reported below; a plain "1999" does not pass.
  return text.size() >= 5 && text[4] == '-' &&
         text.substr(0, 4).find_first_not_of("0123456789") == std::string_view::npos;
}
}  // namespace

// Only skipped lines make the report fail; warnings and documentProblems do not, and a report
// without lines passes.
bool DocumentReport::ok() const {
  for (auto& l : lines)
    if (!l.becomesQuestion) return false;
  return true;
}

DocumentReport checkDocument(std::string_view document,
                             const std::function<bool(const std::string&)>& photoExists) {
  DocumentReport report;
  if (document.find('\t') != std::string_view::npos)
    report.documentProblems.push_back(
        "the document holds tabs: each one ends a line, so every later identifier shifts");
  std::vector<std::string> lines = cutLines(document);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LineReport r;
    // Numbers start at 1 and a skipped line uses up its own, so the identifiers after it do not
    // move.
    r.number = static_cast<int>(i + 1);
    r.identifier = identifierOf(r.number);
    const std::string& line = lines[i];
    std::vector<std::string> fields = cutFields(line);
    if (fields.size() < 8) {
      r.problems.push_back(line.empty()
                               ? "empty line: skipped (an empty last line comes from a final line feed)"
                               : "only " + std::to_string(fields.size()) + " fields, 8 needed: skipped");
      report.lines.push_back(std::move(r));
      continue;
    }
    r.becomesQuestion = true;
    ++report.questions;
    if (fields.size() > 8)
      r.problems.push_back(
          std::to_string(fields.size()) +
          " fields: a comma inside a field shifts the ones after it (fields 9 and on are ignored)");
    if (!line.empty() && line.back() == '\r')
      r.problems.push_back("CR LF line end (the CR is dropped from the age)");
    const std::string& status = fields[2];
    if (status != "TRUE" && status != "FALSE")
      r.problems.push_back("field 2 is \"" + status +
                           "\", neither TRUE nor FALSE: the person counts as alive");
    bool dead = status == "TRUE";
    if (!dead && !fields[3].empty())
      r.problems.push_back("a date of death (\"" + fields[3] + "\") on a living person");
    if (dead && fields[3].empty()) r.problems.push_back("a dead person without a date of death");
    std::string age = fields[7];
    // Has to happen before isoDate, which accepts exactly YYYY-MM-DD and would refuse a date with
    // a CR behind it.
    if (!age.empty() && age.back() == '\r') age.pop_back();
    auto death = isoDate(fields[3]);
    auto birth = isoDate(age);
    if (looksIso(fields[3]) && !death)
      r.problems.push_back("field 3 \"" + fields[3] +
                           "\" is not a real day written YYYY-MM-DD: shown as written");
    if (looksIso(age) && !birth)
      r.problems.push_back("field 7 \"" + age + "\" is not a real day written YYYY-MM-DD: shown as written");
    // One gap can give two findings: a dead person with an ISO birth date and an empty date of
    // death is reported here and for the missing date.
    if (birth && dead && !death)
      r.problems.push_back("a birth date with a date of death not written YYYY-MM-DD: no age is shown");
    if (birth && death && fullYears(*birth, *death) < 0)
      r.problems.push_back("the birth date " + age + " comes after the date of death: no age is shown");
    if (fields[4].rfind("http", 0) == 0)
      r.problems.push_back("the link starts with its scheme; the game adds \"https://\" itself");
    if (!photoExists(r.identifier)) r.problems.push_back("no photo " + photoPath(r.identifier));
    report.lines.push_back(std::move(r));
  }
  return report;
}

}  // namespace sino
