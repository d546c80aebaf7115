// A whole file read into memory, bytes as they are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sino {

// No text the game reads (a layout, language or question file, a script, a
// remote document) comes near this; a larger one is refused rather than
// held in memory.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t(8) << 20;
// The game's own packaged texts (the assets folder) may be far larger.
inline constexpr std::size_t kMaxAssetFileBytes = std::size_t(1) << 30;

// The file's bytes, or nothing when it cannot be read: missing, a directory
// or another kind of file than a regular one, larger than `limit`, or an
// error while reading. The reason ("is a directory", ...) goes to `*why`
// when asked.
// Why the file at `path` is not read at all (missing, a directory, another
// kind of file than a regular one, its kind unknown), or nothing.
std::optional<std::string> refusalOfFile(const std::string& path);
// The reason given for a file larger than `limit` bytes.
std::string tooLargeReason(std::size_t limit);

std::optional<std::string> readWholeFile(const std::string& path, std::string* why = nullptr,
                                         std::size_t limit = kMaxReadFileBytes);

}  // namespace sino
