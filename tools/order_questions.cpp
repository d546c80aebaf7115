// sino-order-questions [--seed N] [--check] DOCUMENT [CONFIG [PHOTOS]]:
// (the seed is the shipped one unless given)
// puts the people of a question document into their play order (see
// play_order.h) and writes the document back in that order, so that the
// document order is the play order. With CONFIG (the bundled remote
// configuration) it also writes the document and the order "001 002 ..."
// there; with PHOTOS (the FOTOS folder) each photo moves with its person.
// --check writes nothing and says whether the document's own order keeps
// the rules. Exits 1 when the rules are broken, 2 on a bad call or file.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/read_file.h"
#include "play_order.h"
#include "quiz/QuestionDocument.h"

namespace fs = std::filesystem;

namespace {

bool writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

int usage() {
  std::cerr << "usage: sino-order-questions [--seed N] [--check] DOCUMENT [CONFIG [PHOTOS]]\n";
  return 2;
}

// Moves FOTO_<old>.* to FOTO_<new>.* for every line that changes place,
// through temporary names so that no photo overwrites another.
void movePhotos(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& moves) {
  const char* kinds[] = {".png", ".jpg", ".jpeg"};
  std::vector<std::pair<fs::path, fs::path>> staged;
  for (auto& [from, to] : moves)
    for (const char* kind : kinds) {
      fs::path src = folder / ("FOTO_" + from + kind);
      if (!fs::exists(src)) continue;
      fs::path tmp = folder / ("moving_" + to + kind);
      fs::rename(src, tmp);
      staged.emplace_back(tmp, folder / ("FOTO_" + to + kind));
    }
  for (auto& [tmp, dst] : staged) fs::rename(tmp, dst);
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = sino::kShippedSeed;
  bool check = false;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check") {
      check = true;
    } else if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else {
      paths.push_back(a);
    }
  }
  if (paths.empty() || paths.size() > 3) return usage();
  std::optional<std::string> text = sino::readWholeFile(paths[0]);
  if (!text) {
    std::cerr << "sino-order-questions: cannot read " << paths[0] << "\n";
    return 2;
  }
  std::vector<std::string> lines = sino::cutLines(*text);
  std::vector<sino::OrderEntry> entries = sino::orderEntries(lines);
  if (entries.size() != lines.size()) {
    std::cerr << "sino-order-questions: " << lines.size() - entries.size()
              << " lines have fewer than 8 fields; fix them first (sino-check-questions says which)\n";
    return 2;
  }
  std::vector<sino::OrderEntry> ordered;
  if (check) {
    ordered = entries;
  } else {
    std::vector<std::size_t> order = sino::playOrder(entries, seed);
    std::vector<std::pair<std::string, std::string>> moves;
    for (std::size_t i = 0; i < order.size(); ++i) {
      ordered.push_back(entries[order[i]]);
      if (order[i] != i)
        moves.emplace_back(sino::identifierOf(static_cast<int>(order[i] + 1)),
                           sino::identifierOf(static_cast<int>(i + 1)));
    }
    std::string document = sino::documentOf(ordered);
    if (!writeFile(paths[0], document)) {
      std::cerr << "sino-order-questions: cannot write " << paths[0] << "\n";
      return 2;
    }
    if (paths.size() >= 2) {
      std::optional<std::string> configText = sino::readWholeFile(paths[1]);
      auto config = nlohmann::ordered_json::parse(configText.value_or(""), nullptr, false);
      if (!config.is_object()) {
        std::cerr << "sino-order-questions: " << paths[1] << " is not a JSON object\n";
        return 2;
      }
      std::string playOrder;
      for (std::size_t i = 0; i < ordered.size(); ++i)
        playOrder += (i ? " " : "") + sino::identifierOf(static_cast<int>(i + 1));
      config["preguntasTxtTarlo"] = document;
      config["order"] = playOrder;
      if (!writeFile(paths[1], config.dump(1) + "\n")) {
        std::cerr << "sino-order-questions: cannot write " << paths[1] << "\n";
        return 2;
      }
    }
    if (paths.size() == 3) movePhotos(paths[2], moves);
    std::cout << "ordered " << ordered.size() << " people with seed " << seed << "\n";
  }
  std::vector<std::string> problems = sino::orderProblems(ordered);
  for (auto& p : problems) std::cout << p << "\n";
  return problems.empty() ? 0 : 1;
}
