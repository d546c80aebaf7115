#include "engine/read_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace sino {

namespace {

std::optional<std::string> refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string* why, std::size_t limit) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return refuse(why, "no such file");
  if (ec) return refuse(why, "cannot be read (" + ec.message() + ")");
  // A folder opens as a stream that reads nothing, and a device or a pipe
  // may never end: only regular files are read.
  if (status.type() == fs::file_type::directory) return refuse(why, "is a directory");
  if (status.type() != fs::file_type::regular) return refuse(why, "is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse(why, std::string("cannot be opened (") + std::strerror(errno) + ")");
  std::string bytes;
  char chunk[1 << 16];
  while (in) {
    in.read(chunk, sizeof chunk);
    std::size_t got = static_cast<std::size_t>(in.gcount());
    if (bytes.size() + got > limit)
      return refuse(why, "is larger than " + std::to_string(limit) + " bytes");
    bytes.append(chunk, got);
  }
  if (in.bad()) return refuse(why, "cannot be read");
  return bytes;
}

}  // namespace sino
