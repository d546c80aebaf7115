// A JSON reader: parses a text once and reads it by member name and index,
// so a behaviour fills its own record from a document. A member that is
// absent, or of another JSON type than asked, reads as empty; nothing throws.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sino {

class JsonValue {
 public:
  struct Node;
  JsonValue() = default;
  explicit JsonValue(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

  // Whether there is a value at all.
  bool valid() const { return node_ != nullptr; }
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  // The member `name` of an object (empty when there is none).
  JsonValue member(std::string_view name) const;
  // The elements of an array (0 for anything else) and element `i`.
  std::size_t size() const;
  JsonValue at(std::size_t i) const;
  // The text of a string; "" for anything else.
  std::string text() const;

 private:
  std::shared_ptr<const Node> node_;
};

// The document in `text`; an empty value (not `valid()`) when the text is
// not JSON, with the reason in `*why` when asked.
JsonValue parseJson(std::string_view text, std::string* why = nullptr);

}  // namespace sino
