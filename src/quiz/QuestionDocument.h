// The question document: one person per line, comma-separated fields.
// Lines end at every line feed and at every tab; a carriage return is not a
// separator. Fields are cut at every comma, with no quoting. Shared by the
// question bank and the maker's document checker.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/resources.h"
#include "api/text_list.h"
#include "quiz/Question.h"

namespace sino {

std::vector<std::string> cutLines(std::string_view document);
// The same lines as views into `document`, which must outlive them: a bank
// of a million lines is cut without a copy of its text.
std::vector<std::string_view> cutLineViews(std::string_view document);
std::vector<std::string> cutFields(std::string_view line);
// Pieces of a play order: cut at every space, empty pieces kept.
TextList cutOrder(std::string_view order);
// The identifier of line `number` (1-based): at least three digits.
std::string identifierOf(int number);
// The same written into `buffer`, which the result views: for lists of a
// million identifiers, made without a text object each.
std::string_view identifierOf(int number, char (&buffer)[16]);
// The identifiers of the lines `numbers`, in that order.
TextList identifiersOf(const std::vector<int>& numbers);
// The question of line `number`, or nothing when the line has fewer than
// eight fields. A carriage return that ends the age is dropped.
std::optional<Question> questionFromLine(std::string_view line, int number);
// The same, filling `q` in place; false (and `q` untouched) for a short line.
// `q` keeps a view of `line`, which must outlive it.
bool fillQuestion(Question& q, std::string_view line, int number);
// The texts of the question of line `number` (eight fields or more).
void textsFromLine(QuestionTexts& t, std::string_view line, int number);
// Where the photo of the person with identifier `id` is found.
std::string photoPath(std::string_view id);
// The numbers (1-based) of the first `count` lines that can be questions,
// in document order. A line of fewer than eight fields is left out and its
// number handed to `skipped`; later lines keep their own numbers.
std::vector<int> questionLines(const std::vector<std::string_view>& lines, int count,
                               const std::function<void(int)>& skipped = {});
std::vector<int> questionLines(const std::vector<std::string>& lines, int count,
                               const std::function<void(int)>& skipped = {});
// The same lines from one look at each line, with what the questions need
// of them: whether each line is usable and its person dead, so that the
// questions are then made without reading their lines again.
struct UsableLines {
  std::vector<int> numbers;  // ascending, 1-based
  // By line number: 0 not a question (or past the count), 1 alive, 2 dead.
  std::vector<std::uint8_t> state;
  bool usable(int number) const {
    return number > 0 && static_cast<std::size_t>(number) < state.size() &&
           state[static_cast<std::size_t>(number)];
  }
  bool dead(int number) const { return usable(number) && state[static_cast<std::size_t>(number)] == 2; }
};
UsableLines findUsableLines(const std::vector<std::string_view>& lines, int count,
                            const std::function<void(int)>& skipped = {});
// The line numbers the pieces of a play order name, in its order: a piece
// names the line whose identifier it equals, among `usable` (ascending, as
// questionLines gives them); a piece named twice plays twice, pieces that
// name nothing are skipped.
// The lines of `document` as cutLineViews cuts them (views into it), each
// looked at while it is at hand: `kinds[n]` is what findUsableLines finds
// of line n (1-based; kinds[0] is unused): 0 not a question, 1 alive,
// 2 dead. One pass over a document of a million lines, where cutting it and
// then looking at each line reads it twice.
struct CutDocument {
  std::vector<std::string_view> lines;
  std::vector<std::uint8_t> kinds;
};
CutDocument cutDocument(std::string_view document);
// The usable lines among the first `count` of `cut`, as findUsableLines
// finds them in its lines, without reading them again.
UsableLines findUsableLines(const CutDocument& cut, int count, const std::function<void(int)>& skipped = {});
std::vector<int> linesInOrder(const TextList& pieces, const std::vector<int>& usable);
std::vector<int> linesInOrder(const TextList& pieces, const UsableLines& usable);
// The questions of the lines `numbers`, in that order, each with its photo
// looked up (not decoded). Each is made straight from its line, so a bank
// in its play order is built in one pass, with no second copy. The
// questions view `lines`, which must outlive them.
std::vector<Question> questionsOf(const std::vector<std::string>& lines, const std::vector<int>& numbers,
                                  Resources& photos);
// The same without the photos, which are looked up when a question is
// shown (photoOf): the bank is then built at the speed of reading its lines.
std::vector<Question> questionsOf(const std::vector<std::string_view>& lines,
                                  const std::vector<int>& numbers);
// The same for lines that `usable` found usable (others are skipped), with
// no second look at their lines.
std::vector<Question> questionsOf(const std::vector<std::string_view>& lines, const std::vector<int>& numbers,
                                  const UsableLines& usable);
// The photo of `q`, looked up once and kept in the question.
const Picture& photoOf(Question& q, Resources& photos);

}  // namespace sino
