// Every scene of the shipped layout loads against the real registry.
#include <gtest/gtest.h>

#include <filesystem>

#include "api/ui.h"
#include "app/registration.h"
#include "engine/i18n_table.h"
#include "engine/layout_loader.h"
#include "engine/ui_geometry.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class ShippedLayoutTest : public testing_support::SceneFixture {
 protected:
  void loadMain() {
    std::string assets = SINO_SOURCE_ASSETS;
    auto read = i18n_.load(assets + "/i18n");
    ASSERT_TRUE(read) << read.error();
    LayoutLoader loader(*runtime_, registry_, assets + "/layout", &i18n_);
    auto loaded = loader.loadScene("main");
    ASSERT_TRUE(loaded) << loaded.error().text();
  }
  I18nTable i18n_;
};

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

// A hint hand is a pointing glyph beside what it hints: the line from its
// centre in the finger's direction meets the hinted button close by.
TEST_F(ShippedLayoutTest, HintHandsPointAtWhatTheyHint) {
  loadMain();
  struct Case {
    const char* hand;
    const char* hinted;
  };
  const Case cases[] = {{"/Canvas/Menu/Hand", "/Canvas/Menu/Buttons/Play"},
                        {"/Canvas/Game/Jokers/Time/Hand", "/Canvas/Game/Jokers/Time"}};
  const std::pair<std::string, Vec2> fingers[] = {
      {"☝", {0, -1}}, {"☟", {0, 1}}, {"☜", {-1, 0}}, {"☞", {1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    SceneObject* hand = scene().findByPath(c.hand);
    SceneObject* hinted = scene().findByPath(c.hinted);
    ASSERT_TRUE(hand && hinted);
    Text* glyph = hand->get<Text>();
    ASSERT_TRUE(glyph);
    Vec2 way{};
    for (const auto& [text, dir] : fingers)
      if (glyph->text == text) way = dir;
    ASSERT_TRUE(way.x != 0 || way.y != 0) << "not a pointing glyph: " << glyph->text;
    ScreenRect from = restingFrameOf(*hand).rect();
    ScreenRect to = restingFrameOf(*hinted).rect();
    Vec2 centre{from.x + from.w / 2, from.y + from.h / 2};
    float reached = -1;
    for (float step = 0; step <= 200 && reached < 0; step += 2)
      if (to.contains({centre.x + way.x * step, centre.y + way.y * step})) reached = step;
    EXPECT_GE(reached, 0) << "points past what it hints";
  }
}

}  // namespace
}  // namespace sino
