// A list of texts kept in one buffer, each element a view into it.
//
// A play order of a million pieces costs a few bytes a piece this way,
// where a list of separate texts costs a text object (32 bytes) each and a
// write to fresh memory for every one. A copy shares the buffer until
// either list is changed, so handing a million identifiers to a second
// list costs nothing. Elements are read as views, which stay valid until
// the list is next changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/large_buffer.h"

namespace sino {

class TextList {
 public:
  TextList() = default;
  TextList(std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) push_back(t);
  }

  // A list made from its buffer as written: text i ends at `ends[i]` in
  // `chars`, the ends ascending. A million texts written straight into one
  // buffer cost no call per text.
  TextList(std::string chars, std::vector<std::uint32_t> ends)
      : store_(std::make_shared<Store>(Store{std::move(chars), std::move(ends)})) {
    if (store_->ends.empty()) store_.reset();
  }

  std::size_t size() const { return store_ ? store_->ends.size() : 0; }
  bool empty() const { return size() == 0; }
  // The characters of all the texts together.
  std::size_t chars() const { return store_ ? store_->chars.size() : 0; }
  std::string_view operator[](std::size_t i) const {
    const Store& s = *store_;
    std::size_t begin = i == 0 ? 0 : s.ends[i - 1];
    return std::string_view(s.chars).substr(begin, s.ends[i] - begin);
  }
  // Offsets are 32-bit: every text that becomes a list (a stored play order,
  // a question document) is far below 4 GiB.
  void push_back(std::string_view text) {
    Store& s = own();
    s.chars.append(text);
    s.ends.push_back(static_cast<std::uint32_t>(s.chars.size()));
  }
  void append(const TextList& o) {
    if (o.empty()) return;
    if (empty()) {
      store_ = o.store_;
      return;
    }
    Store& s = own();
    auto base = static_cast<std::uint32_t>(s.chars.size());
    s.chars.append(o.store_->chars);
    s.ends.reserve(s.ends.size() + o.size());
    for (std::uint32_t e : o.store_->ends) s.ends.push_back(base + e);
  }
  // Room for `count` texts of `chars` characters in all (an estimate).
  void reserve(std::size_t count, std::size_t chars) {
    Store& s = own();
    reserveLarge(s.ends, count, true);
    reserveLarge(s.chars, chars);
  }
  void clear() { store_.reset(); }
  bool operator==(const TextList& o) const {
    if (size() != o.size()) return false;
    return empty() || store_ == o.store_ ||
           (store_->chars == o.store_->chars && store_->ends == o.store_->ends);
  }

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
  struct Store {
    std::string chars;
    std::vector<std::uint32_t> ends;
  };
  // The buffer, made or unshared before a change.
  Store& own() {
    if (!store_)
      store_ = std::make_shared<Store>();
    else if (store_.use_count() > 1)
      store_ = std::make_shared<Store>(*store_);
    return *store_;
  }
  std::shared_ptr<Store> store_;
};

}  // namespace sino
