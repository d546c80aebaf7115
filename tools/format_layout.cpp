// sino-format-layout [--check] PATH...: gives every layout file (*.json) at
// each PATH, a file or a folder searched in depth, the one shape of
// layout_format.h, in place. With --check nothing is written: each file that
// is not in shape is named with the command that fixes it, and the exit
// status is 1. A file that cannot be read or parsed exits with 2.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/read_file.h"
#include "layout_format.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> layoutFiles(const fs::path& path) {
  if (!fs::is_directory(path)) return {path};
  std::vector<fs::path> out;
  for (auto& entry : fs::recursive_directory_iterator(path))
    if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  std::vector<fs::path> paths;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--check")
      check = true;
    else
      paths.emplace_back(arg);
  }
  if (paths.empty()) {
    std::cerr << "usage: sino-format-layout [--check] PATH...   (layout files, or folders of them)\n";
    return 2;
  }
  int status = 0;
  int unformatted = 0;
  for (auto& path : paths) {
    for (auto& file : layoutFiles(path)) {
      std::optional<std::string> text = sino::readWholeFile(file.string());
      if (!text) {
        std::cerr << file.string() << ": cannot be read\n";
        status = 2;
        continue;
      }
      sino::FormatResult result = sino::formatLayout(*text);
      if (!result.error.empty()) {
        std::cerr << file.string() << ": " << result.error << "\n";
        status = 2;
        continue;
      }
      if (result.text == *text) continue;
      if (check) {
        std::cout << file.string() << ": not formatted; to fix it, run: " << argv[0] << " " << file.string()
                  << std::endl;
        status = std::max(status, 1);
        ++unformatted;
        continue;
      }
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << result.text;
      if (!out.flush()) {
        std::cerr << file.string() << ": cannot be written\n";
        status = 2;
        continue;
      }
      std::cout << "formatted " << file.string() << "\n";
    }
  }
  if (unformatted > 1) {
    std::cout << unformatted << " layout files are not formatted; to fix them all, run: " << argv[0];
    for (auto& path : paths) std::cout << " " << path.string();
    std::cout << std::endl;
  }
  return status;
}
