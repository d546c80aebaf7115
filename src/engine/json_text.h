// The one way the engine and the backends turn a text into a JSON document.
// Every fault of the text (its syntax, a number outside the range of a
// double, nesting deeper than kJsonMaxDepth, more than kJsonMaxValues values) comes back as one located
// error; nothing throws, and a document too deep to copy or print safely is
// refused before it is built.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace sino {

// Deeper than this, copying, printing or comparing a document would run
// down the stack; no file of the game comes near it.
inline constexpr std::size_t kJsonMaxDepth = 256;
// More values than this would take more memory as a document than the game
// may use (a file of 8 MiB of "0," is four million); no file of the game
// comes near it either.
inline constexpr std::size_t kJsonMaxValues = 1'000'000;

struct JsonTextError {
  std::size_t line = 1;
  std::size_t column = 1;
  std::string message;  // what is wrong there, without the place
  // "line L column C: message"
  std::string text() const;
};

enum class JsonComments { Refused, Allowed };

// The document in `text`, or nothing with the place and reason in `*error`.
template <class Json>
std::optional<Json> parseJsonText(std::string_view text, JsonComments comments, JsonTextError* error);

extern template std::optional<nlohmann::json> parseJsonText<nlohmann::json>(std::string_view, JsonComments,
                                                                            JsonTextError*);
extern template std::optional<nlohmann::ordered_json> parseJsonText<nlohmann::ordered_json>(std::string_view,
                                                                                            JsonComments,
                                                                                            JsonTextError*);

}  // namespace sino
