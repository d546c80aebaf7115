// Whole-file reads and writes for tests that look at or damage files.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/read_file.h"

namespace sino::testing_support {

// "" when the file cannot be read.
inline std::string readBytes(const std::filesystem::path& path) {
  return readWholeFile(path.string()).value_or("");
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace sino::testing_support
