// The language files: each fault names its file and place, English (which
// every text falls back on) must be there, and a slot a class lacks is laid
// at the slots file's door.
#include "engine/i18n_table.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/layout_loader.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

namespace fs = std::filesystem;

// Keeps the language files in a folder of their own under folder_; the base class is built first,
// so folder_ is ready when i18n_ is worked out from it.
class I18nTableTest : public testing_support::SceneFixture {
 protected:
  fs::path i18n_ = folder_ / "i18n";
  // Makes the parent folder first, since an output stream creates none. The stream is a temporary,
  // so the file is flushed and closed before the next statement reads it.
  void write(const std::string& name, const std::string& text) {
    fs::create_directories((i18n_ / name).parent_path());
    std::ofstream(i18n_ / name) << text;
  }
};

TEST_F(I18nTableTest, FaultsNameTheFileAndThePlace) {
  // In the depth case the object is level 1 and its brackets start at column 7, so bracket 256
  // opens level 257 at column 262.
  const std::string slots = R"({"English": "textEng", "Spanish": "textEsp"})";
  struct Case {
    const char* what;
    std::string slots, english, spanish;  // "" writes no file, "/" a folder
    std::string message;                  // a part of the error
  } cases[] = {
      {"English missing", slots, "", "{}", "English.json: no such file, and English is the language"},
      {"no English in the slots", R"({"Spanish": "textEsp"})", "{}", "{}",
       "slots.json: expected the language English"},
      {"a language file that is a folder", slots, "{}", "/", "Spanish.json: is a directory"},
      {"slots that are a folder", "/", "{}", "{}", "slots.json: is a directory"},
      {"a number beyond a double", slots, "{\n\"k\": 1e999}", "{}",
       "English.json at line 2 column 6: number overflow"},
      {"nesting too deep", slots, "{\"k\": " + std::string(5000, '[') + "}", "{}",
       "English.json at line 1 column 262: nested deeper than 256 levels"},
      {"a language named as a path", R"({"English": "textEng", "../x": "textX"})", "{}", "{}",
       "slots.json at /../x: expected a language name that is a file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier case may have left a folder where this one wants a file of the same name.
    fs::remove_all(i18n_);
    fs::create_directories(i18n_);
    // The first pair fixes the element type, which the two plain brace lists after it take on.
    for (auto [name, text] :
         {std::pair{"slots.json", &c.slots}, {"English.json", &c.english}, {"Spanish.json", &c.spanish}})
      if (*text == "/")
        fs::create_directories(i18n_ / name);
      else if (!text->empty())
        write(name, *text);
    I18nTable table;
    auto loaded = table.load(i18n_.string());
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().find(c.message), std::string::npos) << loaded.error();
  }
}

TEST_F(I18nTableTest, AnotherMissingLanguageFallsBackAndIsSaid) {
  write("slots.json", R"({"English": "textEng", "Spanish": "textEsp"})");
  write("English.json", R"({"hello": "Hello"})");
  I18nTable table;
  ASSERT_TRUE(table.load(i18n_.string()));
  EXPECT_TRUE(system_.logged("Spanish.json: no such file; the texts of Spanish fall back on English"));
  // Spanish has a slot but no text, so it gets no pair at all; the English text is not copied into
  // textEsp.
  EXPECT_EQ(table.slotsOf("hello"), (std::vector<std::pair<std::string, std::string>>{{"textEng", "Hello"}}));
}

TEST_F(I18nTableTest, ASlotTheClassLacksIsAFaultOfTheSlotsFile) {
  write("slots.json", R"({"English": "textEnglish"})");
  write("English.json", R"({"hello": "Hello"})");
  I18nTable table;
  // The table takes the slot name as it is; only when the layout loader applies the key to a Text
  // does the missing slot come out.
  ASSERT_TRUE(table.load(i18n_.string()));
  writeLayout("main.json",
              R"({"objects": [{"name": "A", "components": [{"class": "Text", "i18n": "hello"}]}]})");
  LayoutLoader loader(*runtime_, registry_, folder_.string(), &table);
  auto loaded = loader.loadFile("main.json");
  ASSERT_FALSE(loaded);
  // The error points at the slots file by its full path, while the place in the layout that used
  // the key is told in the message.
  EXPECT_EQ(loaded.error().file, (i18n_ / "slots.json").string());
  EXPECT_EQ(loaded.error().jsonPath, "/English");
  EXPECT_NE(loaded.error().message.find(
                "expected a language slot that Text has, got \"textEnglish\" (the key \"hello\" "
                "of main.json at /objects/0/components/0/i18n)"),
            std::string::npos)
      << loaded.error().text();
}

}  // namespace
}  // namespace sino
