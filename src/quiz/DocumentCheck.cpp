#include "quiz/DocumentCheck.h"

#include "quiz/QuestionDocument.h"

namespace sino {

bool DocumentReport::ok() const {
  for (auto& l : lines)
    if (!l.becomesQuestion) return false;
  return true;
}

DocumentReport checkDocument(std::string_view document, const std::function<bool(const std::string&)>& photoExists) {
  DocumentReport report;
  if (document.find('\t') != std::string_view::npos)
    report.documentProblems.push_back("the document holds tabs: each one ends a line, so every later identifier shifts");
  std::vector<std::string> lines = cutLines(document);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LineReport r;
    r.number = static_cast<int>(i + 1);
    r.identifier = identifierOf(r.number);
    const std::string& line = lines[i];
    std::vector<std::string> fields = cutFields(line);
    if (fields.size() < 8) {
      r.problems.push_back(line.empty() ? "empty line: skipped (an empty last line comes from a final line feed)"
                                        : "only " + std::to_string(fields.size()) + " fields, 8 needed: skipped");
      report.lines.push_back(std::move(r));
      continue;
    }
    r.becomesQuestion = true;
    ++report.questions;
    if (fields.size() > 8)
      r.problems.push_back(std::to_string(fields.size()) +
                           " fields: a comma inside a field shifts the ones after it (fields 9 and on are ignored)");
    if (!line.empty() && line.back() == '\r') r.problems.push_back("CR LF line end (the CR is dropped from the age)");
    const std::string& status = fields[2];
    if (status != "TRUE" && status != "FALSE")
      r.problems.push_back("field 2 is \"" + status + "\", neither TRUE nor FALSE: the person counts as alive");
    bool dead = status == "TRUE";
    if (!dead && !fields[3].empty())
      r.problems.push_back("a date of death (\"" + fields[3] + "\") on a living person");
    if (dead && fields[3].empty()) r.problems.push_back("a dead person without a date of death");
    if (fields[4].rfind("http", 0) == 0)
      r.problems.push_back("the link starts with its scheme; the game adds \"https://\" itself");
    if (!photoExists(r.identifier)) r.problems.push_back("no photo " + photoPath(r.identifier));
    report.lines.push_back(std::move(r));
  }
  return report;
}

}  // namespace sino
