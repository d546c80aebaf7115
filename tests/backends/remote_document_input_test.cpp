// The remote document read as it comes: values of a type with no text form
// are left out and said, and the values kept on the device are read only
// from a file.
#include <gtest/gtest.h>

#include <filesystem>

#include "backends/local_services/local_remote_config.h"
#include "engine/null_services.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

TEST(RemoteDocumentInput, ValuesWithoutATextFormAreLeftOutAndSaid) {
  RemoteFetchResult r = parseRemoteDocument(
      R"({"a": [1], "b": {"c": 1}, "d": null, "e": "text", "f": 2.5, "g": true, "h\nx": []})");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.values, (std::map<std::string, std::string>{{"e", "text"}, {"f", "2.5"}, {"g", "1"}}));
  EXPECT_EQ(r.warnings,
            (std::vector<std::string>{
                "the value of \"a\" is a list, not a text, number or true/false; the key is left out",
                "the value of \"b\" is an object, not a text, number or true/false; the key is left out",
                "the value of \"d\" is null, not a text, number or true/false; the key is left out",
                "the value of \"h\\nx\" is a list, not a text, number or true/false; the key is left out",
            }))
      << "a key is written escaped, so it cannot split the log line";
}

class KeptValuesTest : public testing_support::SceneFixture {};

TEST_F(KeptValuesTest, AFolderWhereTheValuesAreKeptIsSaid) {
  std::filesystem::path kept = folder_ / "remote_values.json";
  std::filesystem::create_directories(kept);
  LocalRemoteConfig service(
      RemoteSource::parse("off"), kept.string(), [](std::function<void()>) {}, nullSystem());
  EXPECT_TRUE(system_.logged("remote_values.json is a directory")) << "the service starts on its defaults";
  EXPECT_EQ(service.value("version"), "");
}

}  // namespace
}  // namespace sino
