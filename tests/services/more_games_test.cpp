// The more-games builder: the content area sized to the entries built with
// the spacing counted, online and offline, and a document that arrives after
// an online list was built empty filling it then.
#include <gtest/gtest.h>

#include "services/MoreGamesBuilder.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class MoreGamesTest : public testing_support::SceneFixture {
 protected:
  void build(bool online) {
    writeLayout("main.json", R"({
      "templates": [ { "name": "Entry", "components": [ { "class": "MoreGames", "nameText": "./Name" } ],
                       "children": [ { "name": "Name", "components": [ { "class": "Text" } ] } ] } ],
      "objects": [
        { "name": "Shell", "components": [ { "class": "IniciandoApp" } ] },
        { "name": "Remote", "components": [ { "class": "RemoteConfigMain" } ] },
        { "name": "Count", "components": [ { "class": "Text" } ] },
        { "name": "View", "components": [ { "class": "ScrollView", "content": "./Area" } ], "children": [
          { "name": "Area", "children": [ { "name": "List", "components": [
            { "class": "Grid", "cellSize": [700, 150], "spacing": [0, 20], "columns": 1 },
            { "class": "MoreGamesBuilder", "textNumeroMoreGames": "/Count", "scrollRectPadre": "/View",
              "buttonPrefab": "#Entry",
              "notInternet": [ { "name": "A", "url": "https://a.example" }, { "name": "B", "url": "https://b.example" } ] }
          ] } ] } ] } ] })");
    load();
    frames(1);
    IniciandoApp::instance->inicioTerminado = true;
    IniciandoApp::instance->conectadoAInternet = online;
  }
  MoreGamesBuilder* builder() { return the<MoreGamesBuilder>(); }
  float areaHeight() { return at("/View/Area")->rect.h; }
  std::string count() { return at("/Count")->get<Text>()->text; }
};

const char* kThree = R"({"crossItems": [
  {"game": "One", "urlIcon": "", "urlPlayStore": "https://1.example"},
  {"game": "Two", "urlIcon": "", "urlPlayStore": "https://2.example"},
  {"game": "Three", "urlIcon": "", "urlPlayStore": "https://3.example"}]})";

// Each case on a scene of its own.
struct BuildCase {
  bool online;
  const char* document;
  std::int32_t entries;
  float height;
};

class MoreGamesBuildTest : public MoreGamesTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(MoreGamesBuildTest, TheContentAreaCountsCellsAndTheSpacesBetween) {
  const BuildCase& c = GetParam();
  build(c.online);
  RemoteConfigMain::instance->moreGames = c.document;
  frames(2);
  EXPECT_FALSE(builder()->start);
  EXPECT_EQ(builder()->numeroDeJuegosReales, c.entries);
  EXPECT_EQ(count(), std::to_string(c.entries)) << "the count shows what was built";
  EXPECT_FLOAT_EQ(areaHeight(), c.height);
  EXPECT_FLOAT_EQ(at("/View/Area")->rect.w, 700);
}

// Online the document's three; offline the layout's two, whatever the
// document holds; online with an empty document, nothing.
INSTANTIATE_TEST_SUITE_P(Lists, MoreGamesBuildTest,
                         ::testing::Values(BuildCase{true, kThree, 3, 3 * 150 + 2 * 20},
                                           BuildCase{false, kThree, 2, 2 * 150 + 20},
                                           BuildCase{true, "", 0, 0}));

TEST_F(MoreGamesTest, ADocumentThatArrivesLateFillsAnEmptyOnlineList) {
  build(true);
  RemoteConfigMain::instance->moreGames = "";
  frames(2);
  EXPECT_EQ(count(), "0");
  RemoteConfigMain::instance->moreGames = kThree;
  frames(2);
  EXPECT_EQ(builder()->numeroDeJuegosReales, 3);
  EXPECT_EQ(count(), "3");
  EXPECT_FLOAT_EQ(areaHeight(), 3 * 150 + 2 * 20);
  EXPECT_EQ(at("/View/Area/List")->children().size(), 3u);
  // It is read once: a later change of the text builds nothing more.
  RemoteConfigMain::instance->moreGames = R"({"crossItems": []})";
  frames(2);
  EXPECT_EQ(at("/View/Area/List")->children().size(), 3u);
}

}  // namespace
}  // namespace sino
