// The services a scene reaches: a fresh runtime has the null forms (no
// network, no ads, no device), a value handed in replaces only what it
// names, and two runtimes side by side keep their own.
#include <gtest/gtest.h>

#include "api/ads.h"
#include "api/remote_config.h"
#include "api/resources.h"
#include "api/review.h"
#include "api/web.h"
#include "engine/memory_settings.h"
#include "engine/null_services.h"
#include "engine/runtime.h"

namespace sino {
namespace {

TEST(ServicesTest, AFreshRuntimeHasTheNullForms) {
  Registry registry;
  Runtime runtime(registry);
  const Services& s = runtime.services();
  EXPECT_EQ(&s.system(), &nullSystem());
  EXPECT_EQ(&s.settings(), &nullSettings());
  EXPECT_EQ(s.system().platform(), Platform::Headless);
  EXPECT_FALSE(s.system().internetReachable());
  EXPECT_FALSE(s.system().openLink("https://example.org"));
  EXPECT_EQ(s.ads().makeBanner("unit", AdPosition::Bottom), nullptr);
  EXPECT_EQ(s.review().makePrompt(), nullptr);
  EXPECT_FALSE(s.resources().picture("FOTOS/FOTO_001"));
  EXPECT_EQ(s.web().downloadPicture("https://example.org/a.png")->outcome,
            PictureDownload::Outcome::NetworkError);
  EXPECT_TRUE(s.remoteConfig().fetch(0)->faulted());
}

TEST(ServicesTest, AHandedValueReplacesOnlyWhatItNamesAndStaysWithItsRuntime) {
  Registry registry;
  Runtime mine(registry), other(registry);
  MemorySettings store;
  mine.setServices(Services{}.withSettings(store));
  EXPECT_EQ(&mine.services().settings(), &store);
  EXPECT_EQ(&mine.services().system(), &nullSystem());
  EXPECT_EQ(&other.services().settings(), &nullSettings());
  mine.setServices(Services{});
  EXPECT_EQ(&mine.services().settings(), &nullSettings());
}

}  // namespace
}  // namespace sino
