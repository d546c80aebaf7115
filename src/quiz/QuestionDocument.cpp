#include "quiz/QuestionDocument.h"

#include <cstdio>

namespace sino {

namespace {
std::vector<std::string> cutAt(std::string_view text, auto isSeparator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (isSeparator(text[i])) {
      out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  out.emplace_back(text.substr(start));
  return out;
}
}  // namespace

std::vector<std::string> cutLines(std::string_view document) {
  return cutAt(document, [](char c) { return c == '\n' || c == '\t'; });
}

std::vector<std::string> cutFields(std::string_view line) {
  return cutAt(line, [](char c) { return c == ','; });
}

std::vector<std::string> cutOrder(std::string_view order) {
  return cutAt(order, [](char c) { return c == ' '; });
}

std::string identifierOf(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3 && number >= 0) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

std::optional<Question> questionFromLine(std::string_view line, int number) {
  Question q;
  if (!fillQuestion(q, line, number)) return std::nullopt;
  return q;
}

bool fillQuestion(Question& q, std::string_view line, int number) {
  // Fields 1 to 7 straight from the line: no list of fields is made, since
  // a bank may hold many thousands of lines.
  std::string_view f[8];
  std::size_t start = 0;
  int count = 0;
  while (count < 8) {
    std::size_t comma = line.find(',', start);
    f[count++] = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (count < 8) return false;
  q.ID = identifierOf(number);
  q.nivel = q.ID;
  q.nombre = f[1];
  q.muerto = f[2] == "TRUE";
  q.fechaMuerte = f[3];
  q.urlInfo = f[4];
  q.categoria = f[5];
  q.reto = f[6];
  std::string_view edad = f[7];
  if (!edad.empty() && edad.back() == '\r') edad.remove_suffix(1);
  q.edad = edad;
  return true;
}

namespace {
// The line number an identifier names, or 0: the identifier of line n is
// exactly identifierOf(n), so "7" or "0007" name nothing.
int lineNamedBy(std::string_view piece) {
  if (piece.size() < 3 || piece.size() > 9 || (piece.size() > 3 && piece[0] == '0')) return 0;
  int n = 0;
  for (char c : piece) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}
}  // namespace

std::vector<Question> orderQuestions(std::vector<Question> bank, const std::vector<std::string>& pieces) {
  // Position in the bank of each line number.
  std::vector<int> positionOfLine;
  for (std::size_t i = 0; i < bank.size(); ++i) {
    int line = lineNamedBy(bank[i].ID);
    if (line <= 0) continue;
    if (static_cast<std::size_t>(line) >= positionOfLine.size()) positionOfLine.resize(line + 1, -1);
    positionOfLine[line] = static_cast<int>(i);
  }
  std::vector<int> picks;
  picks.reserve(pieces.size());
  std::vector<int> uses(bank.size(), 0);
  for (auto& piece : pieces) {
    int line = lineNamedBy(piece);
    if (line <= 0 || static_cast<std::size_t>(line) >= positionOfLine.size() || positionOfLine[line] < 0) continue;
    picks.push_back(positionOfLine[line]);
    ++uses[positionOfLine[line]];
  }
  std::vector<Question> ordered;
  ordered.reserve(picks.size());
  // A question is copied while it is still needed later, and moved at its last use.
  for (int p : picks) {
    if (--uses[p] == 0) ordered.push_back(std::move(bank[p]));
    else ordered.push_back(bank[p]);
  }
  return ordered;
}

}  // namespace sino
