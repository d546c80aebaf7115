// The HTTP client library loaded by name: the real one loads with every
// entry point the game calls; a missing file, or a library without those
// entry points, gives nothing and one warning naming the file.
#include "backends/local_services/http_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/system.h"

namespace sino {
namespace {

TEST(HttpLibrary, LoadsTheClientOrSaysWhyNot) {
  struct Case {
    const char* file;
    bool loads;
    const char* line;
  } cases[] = {
      {"libcurl.so.4", true, "network library libcurl.so.4 loaded"},
      {"libsino-not-there.so", false, "libsino-not-there.so could not be loaded"},
      {"libm.so.6", false, "libm.so.6 lacks an entry point"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<std::string> lines;
    int observer = addLogObserver([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    std::optional<HttpLibrary> library = loadHttpLibrary(c.file);
    removeLogObserver(observer);
    EXPECT_EQ(library.has_value(), c.loads);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    if (!c.loads) {
      EXPECT_NE(lines[0].find("no connection"), std::string::npos) << lines[0];
    } else {
      ASSERT_TRUE(library);
      EXPECT_STREQ(library->strerror(CURLE_OK), "No error");
    }
  }
}

}  // namespace
}  // namespace sino
