// Checks a question document line by line and says what the game will do
// with each line, for the game's maker.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sino {

struct LineReport {
  int number = 0;          // 1-based, as the game numbers lines
  std::string identifier;  // the question's identifier, e.g. "007"
  bool becomesQuestion = false;
  std::vector<std::string> problems;  // what is wrong or suspicious
};

struct DocumentReport {
  std::vector<LineReport> lines;
  std::vector<std::string> documentProblems;
  int questions = 0;
  bool ok() const;  // every line becomes a question
};

// `photoExists` answers whether FOTOS/FOTO_<id> exists.
DocumentReport checkDocument(std::string_view document,
                             const std::function<bool(const std::string&)>& photoExists);

}  // namespace sino
