// The layout read here is SQLite's documented write-ahead log format: a
// 32-byte header (magic, format version, page size, checkpoint sequence,
// two salts, a checksum of the first 24 bytes) and frames of a 24-byte
// header (page number, database size at a commit, the two salts, a running
// checksum) followed by one page.
#include "backends/sqlite/sqlite_log_check.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace sino {

namespace {

constexpr std::uint32_t kMagicLittleEndianSums = 0x377f0682;
constexpr std::uint32_t kMagicBigEndianSums = 0x377f0683;
constexpr std::uint32_t kFormatVersion = 3007000;
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;

std::uint32_t bigEndian(const unsigned char* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
std::uint32_t littleEndian(const unsigned char* p) {
  return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

// The log's running checksum over `size` bytes (a multiple of 8), words
// read in the byte order the magic names.
struct Checksum {
  bool bigEndianWords;
  std::uint32_t s0 = 0;
  std::uint32_t s1 = 0;

  void add(const unsigned char* p, std::size_t size) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      s0 += word(p + i) + s1;
      s1 += word(p + i + 4) + s0;
    }
  }
  bool matches(const unsigned char* stored) const {
    return bigEndian(stored) == s0 && bigEndian(stored + 4) == s1;
  }
  std::uint32_t word(const unsigned char* p) const { return bigEndianWords ? bigEndian(p) : littleEndian(p); }
};

}  // namespace

std::string damageInWriteAheadLog(const std::string& walPath) {
  std::ifstream in(walPath, std::ios::binary);
  if (!in) return "";
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return "";
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < kHeaderSize) return "shorter than its header";

  const std::uint32_t magic = bigEndian(data);
  if (magic != kMagicLittleEndianSums && magic != kMagicBigEndianSums) return "not a write-ahead log header";
  const std::uint32_t pageSize = bigEndian(data + 8);
  const bool powerOfTwo = (pageSize & (pageSize - 1)) == 0;
  if (bigEndian(data + 4) != kFormatVersion || pageSize < 512 || pageSize > 65536 || !powerOfTwo)
    return "a header of unknown format";
  Checksum sum{magic == kMagicBigEndianSums};
  sum.add(data, 24);
  if (!sum.matches(data + 24)) return "its header fails its checksum";

  const std::uint32_t salt1 = bigEndian(data + 16);
  const std::uint32_t salt2 = bigEndian(data + 20);
  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  std::size_t frame = 0;
  for (std::size_t at = kHeaderSize; at + frameSize <= bytes.size(); at += frameSize, ++frame) {
    const unsigned char* header = data + at;
    // Another salt: a frame left from before the log restarted, not read.
    if (bigEndian(header + 8) != salt1 || bigEndian(header + 12) != salt2) break;
    sum.add(header, 8);
    sum.add(header + kFrameHeaderSize, pageSize);
    if (bigEndian(header) == 0 || !sum.matches(header + 16))
      return "frame " + std::to_string(frame + 1) + " fails its checksum";
  }
  return "";
}

}  // namespace sino
