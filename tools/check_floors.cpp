// sino-check-floors SRC_FOLDER: names every include under the source folder
// that goes up a floor or sideways where it must not (see floors.h), with its
// file and line. Exits 1 when there is one, 2 when the folder is missing.
#include <filesystem>
#include <iostream>

#include "floors.h"

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
    std::cerr << "usage: sino-check-floors SRC_FOLDER\n";
    return 2;
  }
  auto faults = sino::checkFloors(argv[1]);
  for (auto& f : faults) std::cout << f.text() << "\n";
  return faults.empty() ? 0 : 1;
}
