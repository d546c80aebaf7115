// A layout file among the shipped ones (so that its includes and language
// keys resolve), loaded against the game's registry into a fresh scene.
#include "api/resources.h"
#include "api/settings.h"
#include "app/registration.h"
#include "engine/file_resources.h"
#include "engine/frame_systems.h"
#include "engine/i18n_table.h"
#include "engine/layout_loader.h"
#include "engine/memory_settings.h"
#include "engine/runtime.h"
#include "fuzz_support.h"

namespace {

// What stays the same for all inputs, built once by the constructor. The services member is
// declared after the resources and settings it is given, so it is destroyed before them.
struct Shared {
  sino::Registry registry;
  sino::I18nTable i18n;
  sino::FileResources resources{SINO_SOURCE_ASSETS};
  sino::MemorySettings settings;
  std::filesystem::path folder = sino::fuzz::scratch() / "layout";
  Shared() {
    sino::describeAllClasses(registry);
    (void)i18n.load(std::string(SINO_SOURCE_ASSETS) + "/i18n");
    // A recursive copy without an overwrite option fails on a file that already exists, so a
    // folder left under the same process number has to go first.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(std::string(SINO_SOURCE_ASSETS) + "/layout", folder,
                          std::filesystem::copy_options::recursive);
    services.withResources(resources).withSettings(settings);
  }
  sino::Services services;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sino;
  static Shared shared;
  // Replaces the previous input in the copied folder, never in the shipped one.
  fuzz::writeFile(shared.folder / "screens" / "fuzz.json", fuzz::textOf(data, size));
  // New for each input, so no object of one layout stands in the next one's scene.
  Runtime runtime(shared.registry);
  runtime.setServices(shared.services);
  addStandardSystems(runtime);
  LayoutLoader loader(runtime, shared.registry, shared.folder.string(), &shared.i18n);
  (void)loader.loadFile("screens/fuzz.json");
  return 0;
}
