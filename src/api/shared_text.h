// A read-only text whose bytes a shared owner keeps alive: a file mapped
// into memory, or a text in memory. Copies share the bytes, and views into
// them stay valid as long as any copy lives, so a bank of a million lines
// can keep views of its document wherever the document lies.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace sino {

class SharedText {
 public:
  SharedText() = default;
  // A text in memory, moved into a shared owner.
  explicit SharedText(std::string text) {
    auto kept = std::make_shared<const std::string>(std::move(text));
    view_ = *kept;
    owner_ = std::move(kept);
  }
  // Bytes `view` that `owner` keeps alive (a mapping, a buffer).
  SharedText(std::shared_ptr<const void> owner, std::string_view view)
      : owner_(std::move(owner)), view_(view) {}

  std::string_view view() const { return view_; }
  std::size_t size() const { return view_.size(); }
  bool empty() const { return view_.empty(); }

 private:
  std::shared_ptr<const void> owner_;
  // Never a null pointer, even empty: the cut searches it with memchr.
  std::string_view view_{"", 0};
};

}  // namespace sino
