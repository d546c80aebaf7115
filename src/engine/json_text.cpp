#include "engine/json_text.h"

namespace sino {

std::string JsonTextError::text() const {
  return "line " + std::to_string(line) + " column " + std::to_string(column) + ": " + message;
}

namespace {

// The line and column of byte `offset` of `text`, both counted from 1.
void locate(std::string_view text, std::size_t offset, JsonTextError& error) {
  error.line = 1;
  error.column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++error.line;
      error.column = 1;
    } else {
      ++error.column;
    }
  }
}

// Where the first bracket deeper than the limit opens: strings and comments
// are stepped over, so only structure counts. Used for the message only.
std::size_t firstTooDeep(std::string_view text) {
  std::size_t depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      auto end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > kJsonMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      if (depth > 0) --depth;
    }
  }
  return text.size();
}

// The reader's own document builder, stopping at the first fault and at a
// bracket one deeper than the limit.
template <class Json>
class Builder : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Base = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  explicit Builder(Json& root) : Base(root, false) {}

  using Number = typename Json::number_integer_t;
  using Unsigned = typename Json::number_unsigned_t;
  using Float = typename Json::number_float_t;
  bool null() { return counted() && Base::null(); }
  bool boolean(bool v) { return counted() && Base::boolean(v); }
  bool number_integer(Number v) { return counted() && Base::number_integer(v); }
  bool number_unsigned(Unsigned v) { return counted() && Base::number_unsigned(v); }
  bool number_float(Float v, const std::string& s) { return counted() && Base::number_float(v, s); }
  bool string(std::string& v) { return counted() && Base::string(v); }
  bool start_object(std::size_t n) { return counted() && deeper() && Base::start_object(n); }
  bool start_array(std::size_t n) { return counted() && deeper() && Base::start_array(n); }
  bool end_object() {
    --depth_;
    return Base::end_object();
  }
  bool end_array() {
    --depth_;
    return Base::end_array();
  }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
    faulted = true;
    // A syntax fault names the byte it stopped at; a number out of range
    // leaves the reader after it, and the place is the number's start.
    if (auto* syntax = dynamic_cast<const nlohmann::detail::parse_error*>(&e))
      at = syntax->byte > 0 ? syntax->byte - 1 : 0;
    else
      at = position > token.size() ? position - token.size() : 0;
    // "[json.exception.parse_error.101] parse error at line 1, column 2: what"
    // says the place again; keep the what.
    message = e.what();
    if (message.rfind("[json.", 0) == 0)
      if (auto end = message.find("] "); end != std::string::npos) message = message.substr(end + 2);
    if (message.rfind("parse error", 0) == 0)
      if (auto colon = message.find(": "); colon != std::string::npos) message = message.substr(colon + 2);
    return false;
  }

  bool faulted = false;
  bool tooDeep = false;
  bool tooMany = false;
  std::size_t at = 0;
  std::string message;

 private:
  bool counted() {
    if (++values_ <= kJsonMaxValues) return true;
    tooMany = true;
    return false;
  }
  bool deeper() {
    if (++depth_ <= kJsonMaxDepth) return true;
    tooDeep = true;
    return false;
  }
  std::size_t depth_ = 0;
  std::size_t values_ = 0;
};

}  // namespace

template <class Json>
std::optional<Json> parseJsonText(std::string_view text, JsonComments comments, JsonTextError* error) {
  Json root;
  Builder<Json> builder(root);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true,
                         comments == JsonComments::Allowed);
  } catch (const std::exception& e) {  // memory, mostly: a fault like any other
    builder.faulted = true;
    builder.message = e.what();
  }
  if (ok && !builder.faulted && !builder.tooDeep && !builder.tooMany) return root;
  if (error) {
    if (builder.tooMany) {
      // Counting again to find the place would cost as much as the parse.
      *error = {1, 1, "more than " + std::to_string(kJsonMaxValues) + " values"};
    } else if (builder.tooDeep) {
      locate(text, firstTooDeep(text), *error);
      error->message = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
    } else {
      locate(text, builder.at, *error);
      error->message = builder.message.empty() ? "not a JSON text" : builder.message;
    }
  }
  return std::nullopt;
}

template std::optional<nlohmann::json> parseJsonText<nlohmann::json>(std::string_view, JsonComments,
                                                                     JsonTextError*);
template std::optional<nlohmann::ordered_json> parseJsonText<nlohmann::ordered_json>(std::string_view,
                                                                                     JsonComments,
                                                                                     JsonTextError*);

}  // namespace sino
