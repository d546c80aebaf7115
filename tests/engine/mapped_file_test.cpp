// A file mapped into memory reads as the same file read into memory, is
// refused for the same reasons, and stays safe to read when the file is
// truncated or rewritten after it was mapped.
#include "engine/mapped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/file_resources.h"
#include "support/files.h"

namespace sino {
namespace {

namespace fs = std::filesystem;
using testing_support::writeBytes;

class MappedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("sino_mapped_file_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path file(const std::string& name, const std::string& bytes) {
    fs::path p = folder_ / name;
    writeBytes(p, bytes);
    return p;
  }
  fs::path folder_;
};

TEST_F(MappedFile, ReadsTheBytesTheFileHas) {
  for (std::string bytes : {std::string(), std::string("1,a,TRUE\n2,b,FALSE"), std::string(100000, 'x')}) {
    fs::path p = file("doc.txt", bytes);
    std::optional<SharedText> mapped = mapWholeFile(p.string());
    ASSERT_TRUE(mapped) << bytes.size() << " bytes";
    EXPECT_EQ(mapped->view(), bytes);
  }
}

// The same refusals, with the same reasons, as reading the file.
TEST_F(MappedFile, RefusesWhatReadingRefuses) {
  fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  struct Case {
    fs::path path;
    std::size_t limit;
    const char* reason;
  } cases[] = {
      {folder_ / "missing.txt", kMaxReadFileBytes, "no such file"},
      {folder_, kMaxReadFileBytes, "is a directory"},
      {pipe, kMaxReadFileBytes, "is not a regular file"},
      {file("large.txt", std::string(11, 'x')), 10, "is larger than 10 bytes"},
  };
  for (const Case& c : cases) {
    std::string mappedWhy, readWhy;
    EXPECT_FALSE(mapWholeFile(c.path.string(), &mappedWhy, c.limit)) << c.path;
    EXPECT_FALSE(readWholeFile(c.path.string(), &readWhy, c.limit)) << c.path;
    EXPECT_EQ(mappedWhy, c.reason) << c.path;
    EXPECT_EQ(readWhy, c.reason) << c.path;
  }
  EXPECT_TRUE(mapWholeFile(file("limit.txt", std::string(10, 'x')).string(), nullptr, 10)) << "at the limit";
}

// Views into the mapping stay valid while any copy of the text lives.
TEST_F(MappedFile, ViewsLiveAsLongAsACopy) {
  fs::path p = file("doc.txt", "first line\nsecond line");
  std::string_view view;
  SharedText kept;
  {
    SharedText mapped = mapWholeFile(p.string()).value();
    view = mapped.view().substr(11);
    kept = mapped;
  }
  fs::remove(p);
  EXPECT_EQ(view, "second line");
  EXPECT_EQ(kept.view(), "first line\nsecond line");
}

// A mapped file cut short reads as zero bytes past its new end, where the
// system would otherwise stop the game with a bus error; one rewritten in
// place reads as something, and never past the length it had.
TEST_F(MappedFile, TruncatedOrRewrittenFileDoesNotStopTheGame) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::string bytes(3 * page + 100, 'a');
  for (std::size_t keep : {std::size_t(0), page + 10}) {
    fs::path p = file("doc.txt", bytes);
    SharedText mapped = mapWholeFile(p.string()).value();
    fs::resize_file(p, keep);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < mapped.size(); ++i) wrong += mapped.view()[i] != (i < keep ? 'a' : '\0');
    EXPECT_EQ(wrong, 0u) << "truncated to " << keep;
    EXPECT_EQ(mapWholeFile(p.string()).value().size(), keep) << "a mapping made afterwards has the new size";
  }
  fs::path p = file("doc.txt", bytes);
  SharedText mapped = mapWholeFile(p.string()).value();
  writeBytes(p, std::string(bytes.size() * 2, 'b'));
  std::size_t other = 0;
  for (char c : mapped.view()) other += c != 'a' && c != 'b' && c != '\0';
  EXPECT_EQ(other, 0u);
  EXPECT_EQ(mapped.size(), bytes.size());
}

// The packaged question document is mapped; resources that are not files
// hand over their text in memory. Either way the text is the file's.
TEST_F(MappedFile, ResourcesHandOverTheSameText) {
  fs::create_directories(folder_ / "TXTs");
  file("TXTs/preguntas.txt", "1,a,TRUE,,,,,30\n2,b,FALSE,,,,,40");
  FileResources files(folder_.string());
  std::optional<SharedText> shared = files.loadSharedText("TXTs/preguntas");
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->view(), files.loadText("TXTs/preguntas").value());
  EXPECT_FALSE(files.loadSharedText("TXTs/none"));

  struct InMemory : Resources {
    std::optional<std::string> loadText(const std::string& path) override {
      return path == "TXTs/doc" ? std::optional<std::string>("1,a,TRUE") : std::nullopt;
    }
    Picture picture(const std::string&) override { return {}; }
    SoundClip clip(const std::string&) override { return {}; }
    std::string root() const override { return ""; }
  } memory;
  EXPECT_EQ(memory.loadSharedText("TXTs/doc").value().view(), "1,a,TRUE");
  EXPECT_FALSE(memory.loadSharedText("TXTs/none"));
}

}  // namespace
}  // namespace sino
