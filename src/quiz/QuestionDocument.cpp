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
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", number);
  return buf;
}

std::optional<Question> questionFromLine(std::string_view line, int number) {
  std::vector<std::string> f = cutFields(line);
  if (f.size() < 8) return std::nullopt;
  Question q;
  q.ID = q.nivel = identifierOf(number);
  q.nombre = f[1];
  q.muerto = f[2] == "TRUE";
  q.fechaMuerte = f[3];
  q.urlInfo = f[4];
  q.categoria = f[5];
  q.reto = f[6];
  q.edad = f[7];
  if (!q.edad.empty() && q.edad.back() == '\r') q.edad.pop_back();
  return q;
}

}  // namespace sino
