// The one shape of every layout file, written by sino-format-layout and
// checked by the tests.
//
// - A value goes on one line when it fits in kLayoutWidth columns and holds
//   no comment: `[0, 0, 1080, 1920]`, `{ "class": "Image", "color": "#14213D" }`,
//   `[ { "name": "A" }, { "name": "B" } ]` (lists of lists or objects get a
//   space inside their brackets, lists of plain values do not).
// - Otherwise an object puts one member per line and a list one element per
//   line, indented by two spaces; a list of short plain values (numbers,
//   texts of at most kLayoutFillWidth columns) fills its lines instead.
// - Members keep the order they are written in; keys, texts and numbers keep
//   their spelling.
// - Comments stay where they are: a comment on lines of its own goes with
//   the member or element after it, a comment at the end of a line with the
//   member or element on that line. One blank line between members is kept.
//
// Formatting is idempotent: the output of a formatted file is the file.
#pragma once

#include <string>
#include <string_view>

namespace sino {

inline constexpr std::size_t kLayoutWidth = 110;
inline constexpr std::size_t kLayoutFillWidth = 32;

struct FormatResult {
  std::string text;   // the formatted file, when error is empty
  std::string error;  // "line L column C: expected ..., got ..."
};

// Formats one layout file (JSON with // and /* */ comments).
FormatResult formatLayout(std::string_view input);

}  // namespace sino
