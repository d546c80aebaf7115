// sino-check-floors SOURCE_TREE: names every include under src/, tests/,
// bench/ and tools/ of the tree that goes up a floor or sideways where it
// must not (see floors.h), with its file and line. Exits 1 when there is
// one, 2 when the tree has no src/ folder.
#include <filesystem>
#include <iostream>

#include "floors.h"

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(std::filesystem::path(argv[1]) / "src")) {
    std::cerr << "usage: sino-check-floors SOURCE_TREE (the folder holding src/)\n";
    return 2;
  }
  auto faults = sino::checkFloors(argv[1]);
  for (auto& f : faults) std::cout << f.text() << "\n";
  return faults.empty() ? 0 : 1;
}
