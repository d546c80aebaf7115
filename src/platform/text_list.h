// A list of texts kept in one buffer, each element a view into it.
//
// A play order of a million pieces costs a few bytes a piece this way,
// where a list of separate texts costs a text object (32 bytes) each and a
// write to fresh memory for every one. Elements are read as views, which
// stay valid until the list is next changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/large_buffer.h"

namespace sino {

class TextList {
 public:
  TextList() = default;
  TextList(std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) push_back(t);
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // The characters of all the texts together.
  std::size_t chars() const { return chars_.size(); }
  std::string_view operator[](std::size_t i) const {
    std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(chars_).substr(begin, ends_[i] - begin);
  }
  // Offsets are 32-bit: every text that becomes a list (a stored play order,
  // a question document) is far below 4 GiB.
  void push_back(std::string_view text) {
    chars_.append(text);
    ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
  }
  void append(const TextList& o) {
    auto base = static_cast<std::uint32_t>(chars_.size());
    chars_.append(o.chars_);
    ends_.reserve(ends_.size() + o.ends_.size());
    for (std::uint32_t e : o.ends_) ends_.push_back(base + e);
  }
  // Room for `count` texts of `chars` characters in all (an estimate).
  void reserve(std::size_t count, std::size_t chars) {
    reserveLarge(ends_, count, true);
    reserveLarge(chars_, chars);
  }
  void clear() {
    chars_.clear();
    ends_.clear();
  }
  bool operator==(const TextList& o) const = default;

  class const_iterator {
   public:
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    const_iterator(const TextList* list, std::size_t i) : list_(list), i_(i) {}
    std::string_view operator*() const { return (*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    const TextList* list_;
    std::size_t i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  std::string chars_;
  std::vector<std::uint32_t> ends_;
};

}  // namespace sino
