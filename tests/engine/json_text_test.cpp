// The JSON text reader: every fault of a text, syntax, numbers and depth
// alike, is refused with its line and column, and nothing throws.
#include "engine/json_text.h"

#include <gtest/gtest.h>

namespace sino {
namespace {

TEST(JsonText, EveryFaultIsRefusedWithItsPlace) {
  const std::string deep = std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']');
  std::string many = "[";  // the array and its values
  for (std::size_t i = 1; i < kJsonMaxValues; ++i) many += "0,";
  many += "0]";
  struct Case {
    const char* what;
    std::string text;
    std::size_t line, column;
    const char* message;  // a part of it
  } cases[] = {
      {"syntax", "{\n  \"a\": 1,, }", 2, 10, "syntax error"},
      {"number beyond a double", "[1, \n -1e400]", 2, 2, "number overflow parsing '-1e400'"},
      {"one level too deep", "[" + deep + "]", 1, kJsonMaxDepth + 1, "nested deeper than 256 levels"},
      {"far too deep", std::string(100000, '['), 1, kJsonMaxDepth + 1, "nested deeper"},
      {"brackets in strings do not count",
       "[\"" + std::string(300, '[') + "\", " + std::string(300, '[') + "]", 1, 306 + kJsonMaxDepth - 1,
       "nested deeper"},
      {"not UTF-8", "[\"\xff\"]", 1, 3, "invalid string"},
      {"nothing", "", 1, 1, "unexpected end of input"},
      {"two documents", "{} {}", 1, 4, "expected end of input"},
      {"one value too many", many, 1, 1, "more than 1000000 values"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JsonTextError error;
    EXPECT_FALSE(parseJsonText<nlohmann::json>(c.text, JsonComments::Refused, &error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.text();
  }
}

TEST(JsonText, DocumentsWithinTheLimitsRead) {
  // With the object around it, as deep as allowed.
  const std::string deep = std::string(kJsonMaxDepth - 1, '[') + std::string(kJsonMaxDepth - 1, ']');
  auto doc = parseJsonText<nlohmann::ordered_json>("// note\n{\"b\": " + deep + ", \"a\": 1.7e308}",
                                                   JsonComments::Allowed, nullptr);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->begin().key(), "b") << "members keep their order";
  EXPECT_EQ((*doc)["a"].get<double>(), 1.7e308);
  EXPECT_FALSE(parseJsonText<nlohmann::json>("// note\n{}", JsonComments::Refused, nullptr));
}

}  // namespace
}  // namespace sino
