// The JSON reader of api/json.h over nlohmann-json: one parsed document
// shared by every value read from it; a value is the document and a pointer
// into it.
#include "api/json.h"

#include "engine/json_text.h"

namespace sino {

// The value points into the tree that document owns. Sharing the document keeps that tree alive as
// long as one value read from it exists, even after the root value is gone.
struct JsonValue::Node {
  std::shared_ptr<const nlohmann::json> document;
  const nlohmann::json* value = nullptr;
};

namespace {

JsonValue inside(const std::shared_ptr<const JsonValue::Node>& from, const nlohmann::json& value) {
  return JsonValue(std::make_shared<const JsonValue::Node>(JsonValue::Node{from->document, &value}));
}

}  // namespace

bool JsonValue::isObject() const {
  return node_ && node_->value->is_object();
}
bool JsonValue::isArray() const {
  return node_ && node_->value->is_array();
}
bool JsonValue::isString() const {
  return node_ && node_->value->is_string();
}

// A missing member and a value that is no object both give an empty value, so lookups can be
// chained and tested once at the end.
JsonValue JsonValue::member(std::string_view name) const {
  if (!isObject()) return {};
  auto it = node_->value->find(name);
  return it == node_->value->end() ? JsonValue{} : inside(node_, *it);
}

// An object counts as 0 here, and at relies on that to refuse indexing into anything but an array.
std::size_t JsonValue::size() const {
  return isArray() ? node_->value->size() : 0;
}

JsonValue JsonValue::at(std::size_t i) const {
  return i < size() ? inside(node_, (*node_->value)[i]) : JsonValue{};
}

std::string JsonValue::text() const {
  return isString() ? node_->value->get<std::string>() : std::string();
}

JsonValue parseJson(std::string_view text, std::string* why) {
  JsonTextError error;
  std::optional<nlohmann::json> parsed = parseJsonText<nlohmann::json>(text, JsonComments::Refused, &error);
  if (!parsed) {
    if (why) *why = "not a JSON text (" + error.text() + ")";
    return {};
  }
  auto doc = std::make_shared<nlohmann::json>(std::move(*parsed));
  // Taken before the move below, which empties doc; the JSON tree itself stays where it is.
  const nlohmann::json* root = doc.get();
  return JsonValue(std::make_shared<const JsonValue::Node>(JsonValue::Node{std::move(doc), root}));
}

}  // namespace sino
