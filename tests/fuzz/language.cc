// The language files: the first byte chooses the file the rest is (the
// slots file, the English texts or another language's), the others are
// good ones.
#include "engine/i18n_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sino;
  const auto folder = fuzz::scratch() / "i18n";
  std::filesystem::create_directories(folder);
  std::string slots = R"({"English": "textEng", "Spanish": "textEsp"})";
  std::string english = R"({"hello": "Hello"})", spanish = R"({"hello": "Hola"})";
  if (size > 0) {
    std::string rest(fuzz::textOf(data + 1, size - 1));
    (data[0] % 3 == 0 ? slots : data[0] % 3 == 1 ? english : spanish) = rest;
  }
  fuzz::writeFile(folder / "slots.json", slots);
  fuzz::writeFile(folder / "English.json", english);
  fuzz::writeFile(folder / "Spanish.json", spanish);
  I18nTable table;
  if (table.load(folder.string()))
    for (auto& [key, texts] : table.texts()) (void)table.slotsOf(key);
  return 0;
}
