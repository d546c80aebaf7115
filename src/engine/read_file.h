// A whole file read into memory, bytes as they are.
#pragma once

#include <optional>
#include <string>

namespace sino {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace sino
