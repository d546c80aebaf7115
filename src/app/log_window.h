// What `expect log` can still see: a line containing its text written
// since the previous `expect log`. The script is known before it runs, so
// each line written is checked at once against the text of the next
// `expect log` and then let go: a long run holds none of its log. Until
// told the script's texts, lines are kept and searched when read.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sino {

class LogWindow {
 public:
  // The texts of the script's `expect log` lines, in the order they run.
  void expectTexts(std::vector<std::string> texts) {
    ahead_ = std::deque<std::string>(texts.begin(), texts.end());
    seen_ = false;
    for (const std::string& line : lines_) add(line);  // the lines written before
    std::vector<std::string>().swap(lines_);
  }

  void add(std::string_view line) {
    if (!ahead_)
      lines_.emplace_back(line);
    else if (!seen_ && !ahead_->empty())
      seen_ = line.find(ahead_->front()) != std::string_view::npos;
  }

  // Whether a line containing `text` was written since the previous read.
  bool read(std::string_view text) {
    bool found = false;
    if (!ahead_) {
      for (const std::string& line : lines_)
        if (line.find(text) != std::string::npos) found = true;
      std::vector<std::string>().swap(lines_);
    } else if (!ahead_->empty()) {
      // The texts were read from the same lines as the commands, so the
      // next one is this one.
      found = seen_ && ahead_->front() == text;
      ahead_->pop_front();
      seen_ = false;
    }
    return found;
  }

  // Lines held in memory (only until the script's texts are known).
  std::size_t held() const { return lines_.size(); }

 private:
  std::vector<std::string> lines_;
  std::optional<std::deque<std::string>> ahead_;
  bool seen_ = false;
};

}  // namespace sino
