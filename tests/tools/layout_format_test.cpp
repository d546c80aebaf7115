// The layout formatter: one shape whatever the input's, comments kept where
// they are, and a formatted file stays as it is.
#include "layout_format.h"

#include <gtest/gtest.h>

namespace sino {
namespace {

struct ShapeCase {
  const char* what;
  const char* input;
  const char* output;
};

// Compares whole outputs, so spaces, blank lines and the final newline all count. A container goes
// on one line when it fits, but a comment inside it forces a break, as in the short list "b".
TEST(LayoutFormat, GivesEveryFileOneShapeAndKeepsItsComments) {
  // The "pantallas" case pins the width: its first line of values takes 106 columns, and adding
  // "/Canvas/Wrong" would make 122, so the limit lies between. The comments case also shows two
  // blank lines shrinking to one.
  const ShapeCase cases[] = {
      {"one value a line becomes one line",
       "{\n \"rect\": [\n  0,\n  0,\n  1080,\n  1920\n ],\n \"shown\": false\n}",
       "{ \"rect\": [0, 0, 1080, 1920], \"shown\": false }\n"},
      {"lists of objects get spaces inside",
       R"({"components":[{"class":"Image"},{"class":"Text","text":"a, \"b\""}]})",
       "{ \"components\": [ { \"class\": \"Image\" }, { \"class\": \"Text\", \"text\": \"a, \\\"b\\\"\" } ] "
       "}\n"},
      {"what does not fit breaks, keys in the order written",
       R"({"name":"Play","components":[{"class":"Text","text":"Against the clock","fontSize":48,"bold":true,"color":"#14213D"}]})",
       "{\n"
       "  \"name\": \"Play\",\n"
       "  \"components\": [\n"
       "    { \"class\": \"Text\", \"text\": \"Against the clock\", \"fontSize\": 48, \"bold\": true, "
       "\"color\": \"#14213D\" }\n"
       "  ]\n"
       "}\n"},
      {"plain values fill their lines",
       R"({"pantallas":["/Canvas/Logo","/Canvas/Policy","/Canvas/Update","/Canvas/Loading","/Canvas/Menu","/Canvas/Game","/Canvas/Wrong"]})",
       "{\n"
       "  \"pantallas\": [\n"
       "    \"/Canvas/Logo\", \"/Canvas/Policy\", \"/Canvas/Update\", \"/Canvas/Loading\", \"/Canvas/Menu\", "
       "\"/Canvas/Game\",\n"
       "    \"/Canvas/Wrong\"\n"
       "  ]\n"
       "}\n"},
      {"comments stay with their member, element or bracket",
       "// the file\n\n{ // about a\n  \"a\": 1, // after a\n\n\n  /* block */ \"b\": [1, 2 /* two */],\n"
       "  \"c\": {\"d\": 1\n  // closing\n  }\n}\n// the end\n",
       "// the file\n"
       "\n"
       "{\n"
       "  // about a\n"
       "  \"a\": 1, // after a\n"
       "\n"
       "  /* block */\n"
       "  \"b\": [\n"
       "    1,\n"
       "    2 /* two */\n"
       "  ],\n"
       "  \"c\": {\n"
       "    \"d\": 1\n"
       "    // closing\n"
       "  }\n"
       "}\n"
       "// the end\n"},
      {"empty containers and unusual texts", "[ {}, [], \"http://x/*y*/\", -1.5e3, null ]",
       "[ {}, [], \"http://x/*y*/\", -1.5e3, null ]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FormatResult once = formatLayout(c.input);
    ASSERT_EQ(once.error, "");
    EXPECT_EQ(once.text, c.output);
    // Also catches a second pass that refuses the formatter's own output, as a refusal gives an
    // empty text.
    EXPECT_EQ(formatLayout(once.text).text, once.text) << "formatting twice changes nothing";
  }
}

TEST(LayoutFormat, RefusesWhatIsNotALayoutFile) {
  // Columns count from 1 and point to where reading stopped: in {"a": 1,} the comma is column 8
  // and the brace, found where a value should be, is column 9. In the last case 256 brackets are
  // accepted and the one at column 257 is refused.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"a\": 1,}", "line 1 column 9: expected a value after \",\""},
      {"{\"a\": 1, \"a\": 2}", "line 1 column 10: expected a member name not written before"},
      {"{\n  \"a\": tru\n}", "line 2 column 8: expected a value"},
      {"[1 2]", "line 1 column 4: expected \",\" or \"]\""},
      {"{\"a\": \"open\n\"}", "line 1 column 12: expected \" closing the text"},
      {"[1] /* open", "line 1 column 5: expected \"*/\" closing the comment"},
      {"[1e400]", "line 1 column 2: expected a value"},
      {std::string(100000, '[') + std::string(100000, ']'), "line 1 column 257: expected at most 256 levels"},
  };
  for (const auto& [input, message] : cases) {
    // Cut to 40 characters because the deepest input is 200000 long.
    SCOPED_TRACE(input.substr(0, 40));
    FormatResult result = formatLayout(input);
    // A refused input gives no partial text, so a caller cannot mistake half a layout for a
    // result.
    EXPECT_EQ(result.text, "");
    EXPECT_NE(result.error.find(message), std::string::npos) << result.error;
  }
}

}  // namespace
}  // namespace sino
