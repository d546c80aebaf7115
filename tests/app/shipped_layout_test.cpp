// Every scene of the shipped layout loads against the real registry.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/registration.h"
#include "engine/i18n_table.h"
#include "engine/layout_loader.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class ShippedLayoutTest : public testing_support::SceneFixture {};

TEST_F(ShippedLayoutTest, EverySceneLoads) {
  std::string assets = SINO_SOURCE_ASSETS;
  // The texts are loaded first because the loader is given a pointer to this table, which must
  // outlive it.
  I18nTable i18n;
  auto loaded = i18n.load(assets + "/i18n");
  ASSERT_TRUE(loaded) << loaded.error();
  LayoutLoader loader(*runtime_, registry_, assets + "/layout", &i18n);
  std::vector<std::string> scenes;
  auto read = loader.buildOrder(scenes);
  ASSERT_TRUE(read) << read.error().text();
  // With an empty list the loop below would pass without loading anything.
  ASSERT_FALSE(scenes.empty());
  for (const auto& scene : scenes) {
    SCOPED_TRACE(scene);
    auto loaded = loader.loadScene(scene);
    EXPECT_TRUE(loaded) << loaded.error().text();
    auto roots = runtime_->root().children();
    // The roots of one scene go before the next is loaded, so scenes do not pile up in the shared
    // runtime.
    for (auto& root : roots) runtime_->destroyNow(root.get());
    frames(1);
  }
}

}  // namespace
}  // namespace sino
