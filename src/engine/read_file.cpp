#include "engine/read_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace sino {

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // One read of the size the file has, not one character at a time: a
  // question document of a million lines is read at the speed of the disk
  // cache. A file that grows meanwhile is read on to its end.
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  std::string bytes(ec ? 0 : static_cast<std::size_t>(size), '\0');
  std::streambuf* buf = in.rdbuf();
  std::streamsize got = bytes.empty() ? 0 : buf->sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
  char block[1 << 16];
  while ((got = buf->sgetn(block, sizeof block)) > 0) bytes.append(block, static_cast<std::size_t>(got));
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace sino
