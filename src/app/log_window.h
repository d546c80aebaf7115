// The diagnostic lines `expect log` can still see: those written since the
// previous `expect log`. Each `expect log` lets go of what it read, and
// once the script has no `expect log` ahead nothing is kept at all, so a
// long run holds no more of its log than the next check needs.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sino {

class LogWindow {
 public:
  // How many `expect log` lines the script still holds; until told, every
  // line is kept.
  void expectReads(std::size_t count) { readsAhead_ = count; }

  void add(std::string_view line) {
    if (!readsAhead_ || *readsAhead_ > 0) lines_.emplace_back(line);
  }

  // Whether a line kept since the previous read contains `text`; the lines
  // are let go of either way.
  bool read(std::string_view text) {
    bool found = false;
    for (const std::string& line : lines_)
      if (line.find(text) != std::string::npos) {
        found = true;
        break;
      }
    std::vector<std::string>().swap(lines_);
    if (readsAhead_ && *readsAhead_ > 0) --*readsAhead_;
    return found;
  }

  std::size_t held() const { return lines_.size(); }

 private:
  std::vector<std::string> lines_;
  std::optional<std::size_t> readsAhead_;
};

}  // namespace sino
