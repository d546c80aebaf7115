// The settings store opened over whatever bytes stand at its path (a
// damaged or foreign file is set aside), then read and written.
#include "backends/sqlite/sqlite_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sino;
  const auto folder = fuzz::scratch() / "store";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / "settings.db";
  fuzz::writeFile(file, fuzz::textOf(data, size));
  {
    auto store = SqliteSettings::open(file.string(), [](std::string_view) {});
    (void)store->getInt("LEVEL_TARLO");
    (void)store->getText("IDIOMA");
    store->setInt("MONEDAS", 7);
    if (store->getInt("MONEDAS") != 7) __builtin_trap();  // a store that loses what it was just given
  }
  auto again = SqliteSettings::open(file.string(), [](std::string_view) {});
  if (again->persistent() && again->getInt("MONEDAS") != 7) __builtin_trap();  // or loses it across a restart
  return 0;
}
