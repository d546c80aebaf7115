// The question document: one person per line, comma-separated fields.
// Lines end at every line feed and at every tab; a carriage return is not a
// separator. Fields are cut at every comma, with no quoting. Shared by the
// question bank and the maker's document checker.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/Question.h"

namespace sino {

std::vector<std::string> cutLines(std::string_view document);
std::vector<std::string> cutFields(std::string_view line);
// Pieces of a play order: cut at every space, empty pieces kept.
std::vector<std::string> cutOrder(std::string_view order);
// The identifier of line `number` (1-based): at least three digits.
std::string identifierOf(int number);
// The question of line `number`, or nothing when the line has fewer than
// eight fields. A carriage return that ends the age is dropped.
std::optional<Question> questionFromLine(std::string_view line, int number);
// The same, filling `q` in place; false (and `q` untouched) for a short line.
bool fillQuestion(Question& q, std::string_view line, int number);
// The questions named by the pieces of a play order, in its order: a piece
// names the question whose identifier it equals; a piece named twice plays
// twice, pieces that name nothing are skipped.
std::vector<Question> orderQuestions(std::vector<Question> bank, const std::vector<std::string>& pieces);

}  // namespace sino
