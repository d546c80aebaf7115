// sino-check-questions FILE [ASSETS]: says, line by line, what the game will
// do with each line of a question document. Exits 1 when a line cannot
// become a question, 2 when the file cannot be read.
#include <filesystem>
#include <iostream>

#include "engine/file_resources.h"
#include "engine/read_file.h"
#include "quiz/DocumentCheck.h"
#include "quiz/QuestionDocument.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: sino-check-questions FILE [ASSETS_FOLDER]\n";
    return 2;
  }
  std::optional<std::string> text = sino::readWholeFile(argv[1]);
  if (!text) {
    std::cerr << "sino-check-questions: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::string assets = argc == 3 ? argv[2] : sino::findAssetsFolder(SINO_SOURCE_ASSETS);
  sino::FileResources resources(assets);
  auto report = sino::checkDocument(*text, [&](const std::string& id) {
    return static_cast<bool>(resources.picture(sino::photoPath(id)));
  });
  for (auto& p : report.documentProblems) std::cout << "document: " << p << "\n";
  int warnings = 0;
  for (auto& line : report.lines) {
    if (line.problems.empty()) continue;
    for (auto& p : line.problems) {
      std::cout << "line " << line.number << " (" << line.identifier << "): " << p << "\n";
      ++warnings;
    }
  }
  std::cout << report.questions << " of " << report.lines.size() << " lines become questions";
  if (warnings) std::cout << "; " << warnings << " remarks";
  std::cout << "\n";
  return report.ok() ? 0 : 1;
}
