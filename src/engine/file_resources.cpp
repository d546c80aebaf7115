/*
 * Turns asset paths without extensions into files under one root folder and loads them as text,
 * pictures or sound clips. The loading methods go through find, which splits the path into folder
 * and name, has that folder indexed on its first use and then answers from memory. An index is not
 * refreshed, so files added to the folder later stay unseen. The const lookups write to folders_
 * and stem_ without a lock, so callers must not run them at the same time.
 */
#include "engine/file_resources.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/mapped_file.h"
#include "engine/read_file.h"

namespace sino {

namespace fs = std::filesystem;

FileResources::FileResources(std::string root) : root_(std::move(root)) {}

namespace {

// The extensions a numbered name may carry, one bit each.
constexpr const char* kNumberedExtensions[] = {".png", ".jpg", ".jpeg", ".bmp", ".wav",
                                               ".ogg", ".txt", ".csv",  ".json"};

// The place in the table is the bit number, used alike when folder records a file and when find
// looks it up: ".png" gives 0, ".wav" gives 4. A file whose extension gives -1 is kept by stem
// instead.
int extensionBit(std::string_view ext) {
  for (int i = 0; i < static_cast<int>(std::size(kNumberedExtensions)); ++i)
    if (ext == kNumberedExtensions[i]) return i;
  return -1;
}

// "FOTO_007" -> prefix "FOTO", number 7; false unless the digits are the
// number's own identifier (three digits at least, no further leading zero).
bool splitNumbered(std::string_view stem, std::string_view& prefix, std::size_t& number) {
  auto underscore = stem.rfind('_');
  if (underscore == std::string_view::npos || underscore == 0) return false;
  // Refusing "FOTO_0007" leaves one spelling per number, 7 as "007" and 1000 as "1000", so two
  // different names cannot claim the same slot.
  std::string_view digits = stem.substr(underscore + 1);
  // Up to seven digits: the table by number stays within 10 MB however
  // the files are named.
  if (digits.size() < 3 || digits.size() > 7 || (digits.size() > 3 && digits[0] == '0')) return false;
  std::size_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  prefix = stem.substr(0, underscore);
  number = n;
  return true;
}

}  // namespace

std::string FileResources::find(const std::string& path,
                                std::initializer_list<const char*> extensions) const {
  // Paths come from layout data and the question document: refuse anything
  // that would climb out of the assets folder.
  if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return "";
  std::string_view view = path;
  auto slash = view.rfind('/');
  std::string_view dir = slash == std::string::npos ? std::string_view() : view.substr(0, slash);
  std::string_view base = slash == std::string::npos ? view : view.substr(slash + 1);
  const FolderIndex& index = folder(dir);
  std::string_view prefix;
  std::size_t number = 0;
  if (splitNumbered(base, prefix, number)) {
    stem_.assign(prefix);
    auto byNumber = index.numbered.find(stem_);
    std::uint8_t bits =
        byNumber != index.numbered.end() && number < byNumber->second.size() ? byNumber->second[number] : 0;
    // When several files share a name, the caller's order of extensions decides which one wins.
    for (const char* ext : extensions)
      if (int bit = extensionBit(ext); bit >= 0 && (bits >> bit) & 1)
        return (fs::path(root_) / (path + ext)).string();
  }
  // Numbered names without a match come here too: a file "FOTO_007" with no extension, or with one
  // outside the table, is kept by stem.
  stem_.assign(base);
  auto it = index.names.find(stem_);
  if (it == index.names.end()) return "";
  for (const char* ext : extensions)
    for (auto& present : it->second)
      if (present == ext) return (fs::path(root_) / (path + ext)).string();
  return "";
}

const FileResources::FolderIndex& FileResources::folder(std::string_view relativeFolder) const {
  auto it = folders_.find(relativeFolder);
  if (it != folders_.end()) return it->second;
  FolderIndex names;
  std::error_code ec;
  // A folder that cannot be opened yields an empty index, which is kept like the others, so later
  // lookups there fail without asking the file system again.
  for (fs::directory_iterator d(fs::path(root_) / relativeFolder, ec), end; !ec && d != end;
       d.increment(ec)) {
    if (!d->is_regular_file(ec)) continue;
    const std::string& full = d->path().native();
    std::string_view file = full;
    file.remove_prefix(file.rfind('/') + 1);
    // Stem and extension as the file system library cuts them: a leading dot
    // belongs to the stem.
    auto dot = file.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) dot = file.size();
    std::string_view stem = file.substr(0, dot), ext = file.substr(dot);
    std::string_view prefix;
    std::size_t number = 0;
    int bit = extensionBit(ext);
    if (bit >= 0 && splitNumbered(stem, prefix, number)) {
      auto& bits = names.numbered[std::string(prefix)];
      // Doubling keeps the copying low as the numbers rise: with 8 slots, number 8 makes 16. New
      // slots are zero, which find reads as no file.
      if (bits.size() <= number) bits.resize(std::max(number + 1, bits.size() * 2));
      bits[number] = static_cast<std::uint8_t>(bits[number] | (1u << bit));
    } else {
      names.names[std::string(stem)].emplace_back(ext);
    }
  }
  for (auto& [prefix, bits] : names.numbered) bits.shrink_to_fit();
  // The reference stays valid while other folders are added, because std::map does not move its
  // entries.
  return folders_.emplace(std::string(relativeFolder), std::move(names)).first->second;
}

std::optional<std::string> FileResources::loadText(const std::string& path) {
  std::string file = find(path, {".txt", ".csv", ".json", ""});
  if (file.empty()) return std::nullopt;
  // The packaged texts are the game's own content: a question document of a
  // million people is about a hundred megabytes, so the limit for outside
  // input does not apply here.
  return readWholeFile(file, nullptr, kMaxAssetFileBytes);
}

std::optional<SharedText> FileResources::loadSharedText(const std::string& path) {
  std::string file = find(path, {".txt", ".csv", ".json", ""});
  if (file.empty()) return std::nullopt;
  return mapWholeFile(file, nullptr, kMaxAssetFileBytes);
}

Picture FileResources::picture(const std::string& path) {
  std::string file = find(path, {".png", ".jpg", ".jpeg", ".bmp"});
  if (file.empty()) return {};
  return Picture(path, file);
}

SoundClip FileResources::clip(const std::string& path) {
  // A clip is built once and copied out afterwards. A path without a file is not remembered and is
  // looked up again next time.
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  std::string file = find(path, {".wav", ".ogg"});
  if (file.empty()) return {};
  SoundClip c;
  c.path = path;
  auto slash = path.rfind('/');
  c.name = slash == std::string::npos ? path : path.substr(slash + 1);
  c.file = file;
  c.length = wavLengthSeconds(file);
  clips_[path] = c;
  return c;
}

std::string findAssetsFolder(const std::string& fallback) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& candidate :
         {exe.parent_path() / "assets", exe.parent_path() / ".." / "share" / "sino" / "assets"}) {
      if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
    }
  }
  return fallback;
}

// Walks the chunks up to the sound data and divides its size by the byte rate from the format
// chunk: 352800 bytes at 176400 a second are 2 seconds. A data chunk that comes before the format
// chunk gives 0.
float wavLengthSeconds(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return 0;
  std::uint32_t byteRate = 0;
  while (in) {
    char id[4];
    std::uint32_t size = 0;
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) return 0;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      char fmt[16] = {};
      if (size < 16 || !in.read(fmt, 16)) return 0;
      std::memcpy(&byteRate, fmt + 8, 4);
      // Chunks are padded to an even length, so an odd size is followed by one more byte. A format
      // chunk of 18 bytes leaves 2 to skip after the 16 read.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(id, "data", 4) == 0) {
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace sino
