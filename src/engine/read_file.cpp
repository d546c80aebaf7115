#include "engine/read_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "api/large_buffer.h"

namespace sino {

namespace {

std::optional<std::string> refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> refusalOfFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return "no such file";
  if (ec) return "cannot be read (" + ec.message() + ")";
  // A folder opens as a stream that reads nothing, and a device or a pipe
  // may never end: only regular files are read.
  if (status.type() == fs::file_type::directory) return "is a directory";
  if (status.type() != fs::file_type::regular) return "is not a regular file";
  return std::nullopt;
}

std::string tooLargeReason(std::size_t limit) {
  return "is larger than " + std::to_string(limit) + " bytes";
}

std::optional<std::string> readWholeFile(const std::string& path, std::string* why, std::size_t limit) {
  namespace fs = std::filesystem;
  if (std::optional<std::string> refusal = refusalOfFile(path)) return refuse(why, std::move(*refusal));
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse(why, std::string("cannot be opened (") + std::strerror(errno) + ")");
  // One read of the size the file has, not one character at a time: a
  // question document of a million lines is read at the speed of the disk
  // cache. A file that grows meanwhile is read on, up to the limit.
  std::uintmax_t size = fs::file_size(path, ec);
  if (!ec && size > limit) return refuse(why, tooLargeReason(limit));
  std::string bytes;
  reserveLarge(bytes, ec ? 0 : static_cast<std::size_t>(size), true);
  bytes.resize(ec ? 0 : static_cast<std::size_t>(size));
  std::streambuf* buf = in.rdbuf();
  std::streamsize got =
      bytes.empty() ? 0 : buf->sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
  char block[1 << 16];
  while ((got = buf->sgetn(block, sizeof block)) > 0) {
    if (bytes.size() + static_cast<std::size_t>(got) > limit) return refuse(why, tooLargeReason(limit));
    bytes.append(block, static_cast<std::size_t>(got));
  }
  if (in.bad()) return refuse(why, "cannot be read");
  return bytes;
}

}  // namespace sino
