// The remote document as a server or a file serves it, and the same bytes
// as the values kept on the device (remote_values.json).
#include "backends/local_services/local_remote_config.h"
#include "engine/null_services.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sino;
  std::string text(fuzz::textOf(data, size));
  RemoteFetchResult r = parseRemoteDocument(text);
  if (r.ok)
    for (auto& [key, value] : r.values) (void)value;
  const auto kept = fuzz::scratch() / "remote_values.json";
  fuzz::writeFile(kept, text);
  LocalRemoteConfig service(
      RemoteSource::parse("off"), kept.string(), [](std::function<void()>) {}, nullSystem());
  (void)service.value("version");
  return 0;
}
