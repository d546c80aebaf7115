// Resources read from the packaged assets folder. Paths have no extension;
// the first existing file among the known extensions is used.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "api/audio.h"
#include "api/resources.h"

namespace sino {

class FileResources : public Resources {
 public:
  explicit FileResources(std::string root);
  std::optional<std::string> loadText(const std::string& path) override;
  // Mapped from its file, not copied.
  std::optional<SharedText> loadSharedText(const std::string& path) override;
  Picture picture(const std::string& path) override;
  SoundClip clip(const std::string& path) override;
  std::string root() const override { return root_; }

  // The file for `path` with one of `extensions`, or "" when there is none.
  std::string find(const std::string& path, std::initializer_list<const char*> extensions) const;

 private:
  // The file names of each folder asked about, read once: looking up
  // thousands of photos then costs no file-system call each. Numbered
  // names ("FOTO_007.png": a prefix, an underscore, and the number written
  // as identifiers are, with at least three digits) are kept by number, one
  // byte of known extensions each, so a folder of a million photos is
  // indexed in a megabyte; other names by stem, with their extensions.
  struct FolderIndex {
    std::unordered_map<std::string, std::vector<std::string>> names;
    std::unordered_map<std::string, std::vector<std::uint8_t>>
        numbered;  // prefix -> number -> extension bits
  };
  const FolderIndex& folder(std::string_view relativeFolder) const;

  std::string root_;
  std::map<std::string, SoundClip> clips_;
  mutable std::map<std::string, FolderIndex, std::less<>> folders_;
  mutable std::string stem_;
};

// Where the packaged assets are: beside the program ("assets"), where an
// installation puts them ("../share/sino/assets"), else `fallback`.
std::string findAssetsFolder(const std::string& fallback);

// The length in seconds of a RIFF WAVE file's sound, or 0 when it is not one.
float wavLengthSeconds(const std::string& file);

}  // namespace sino
