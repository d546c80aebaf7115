// The layout loader: every fault names its file and JSON path, and unknown
// classes, fields, operations and references are refused at load.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class LayoutLoaderTest : public testing_support::SceneFixture {};

struct FaultCase {
  const char* what;
  const char* layout;
  const char* file;
  const char* path;
  const char* message;  // a part of the message
};

TEST_F(LayoutLoaderTest, FaultsNameFileJsonPathAndExpectation) {
  const FaultCase cases[] = {
      {"unknown class", R"({"objects":[{"name":"A","components":[{"class":"Nope"}]}]})", "main.json",
       "/objects/0/components/0/class", "registered component class"},
      {"unknown field", R"({"objects":[{"name":"A","components":[{"class":"Text","txt":"x"}]}]})", "main.json",
       "/objects/0/components/0/txt", "a field of Text"},
      {"wrong type", R"({"objects":[{"name":"A","components":[{"class":"Text","fontSize":"big"}]}]})", "main.json",
       "/objects/0/components/0/fontSize", "expected a number"},
      {"integer out of range", R"({"objects":[{"name":"A","components":[{"class":"Grid","columns":1e20}]}]})",
       "main.json", "/objects/0/components/0/columns", "an integer"},
      {"integer with a fraction", R"({"objects":[{"name":"A","components":[{"class":"Grid","columns":2.5}]}]})",
       "main.json", "/objects/0/components/0/columns", "an integer"},
      {"bad colour", R"({"objects":[{"name":"A","components":[{"class":"Image","color":"red"}]}]})", "main.json",
       "/objects/0/components/0/color", "colour"},
      {"bad enum", R"({"objects":[{"name":"A","components":[{"class":"Text","alignment":"Up"}]}]})", "main.json",
       "/objects/0/components/0/alignment", "one of TopLeft"},
      {"reference to nothing",
       R"({"objects":[{"name":"A","components":[{"class":"ScrollView","content":"/Missing"}]}]})", "main.json",
       "/objects/0/components/0/content", "leads nowhere"},
      {"reference without the component",
       R"({"objects":[{"name":"A","components":[{"class":"ScrollView","verticalScrollbar":"/A"}]}]})", "main.json",
       "/objects/0/components/0/verticalScrollbar", "carrying Scrollbar"},
      {"unknown operation",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onPress":[{"class":"Animation","op":"Jump"}]}]}]})",
       "main.json", "/objects/0/components/0/onPress/0/op", "an operation of Animation"},
      {"argument of the wrong kind",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onPress":[{"class":"SceneObject","op":"setShown","arg":"yes"}]}]}]})",
       "main.json", "/objects/0/components/0/onPress/0/arg", "true or false"},
      {"missing argument",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onPress":[{"class":"SceneObject","op":"setShown"}]}]}]})",
       "main.json", "/objects/0/components/0/onPress/0/arg", "true or false"},
      {"bound target without the class",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onPress":[{"target":".","class":"Animation","op":"stop"}]}]}]})",
       "main.json", "/objects/0/components/0/onPress/0/target", "carrying Animation"},
      {"fault inside an include", R"({"objects":[{"name":"A","children":[{"include":"screens/bad.json"}]}]})",
       "screens/bad.json", "/components/0/text", "expected a text"},
      {"missing include", R"({"objects":[{"include":"gone.json"}]})", "main.json", "/objects/0/include", "no file"},
      {"unknown object key", R"({"objects":[{"name":"A","colour":"#FFFFFF"}]})", "main.json", "/objects/0/colour",
       "one of name"},
      {"syntax error", "{\"objects\": [\n  {\"name\": \"A\",, }\n]}", "main.json", "", "line 2"},
      {"missing picture", R"({"objects":[{"name":"A","components":[{"class":"Image","picture":"FOTOS/NONE"}]}]})",
       "main.json", "/objects/0/components/0/picture", "picture that exists"},
      // Names of the format before the engine took its own words: refused with the new one.
      {"old object member", R"({"objects":[{"name":"A","active":false}]})", "main.json", "/objects/0/active",
       "(now \"shown\")"},
      {"old field", R"({"objects":[{"name":"A","components":[{"class":"Button","onClick":[]}]}]})", "main.json",
       "/objects/0/components/0/onClick", "(now \"onPress\")"},
      {"old class", R"({"objects":[{"name":"A","components":[{"class":"AudioSource"}]}]})", "main.json",
       "/objects/0/components/0/class", "(now \"AudioChannel\")"},
      {"old operation",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onPress":[{"class":"SceneObject","op":"SetActive","arg":true}]}]}]})",
       "main.json", "/objects/0/components/0/onPress/0/op", "(now \"setShown\")"},
  };
  writeLayout("screens/bad.json", R"({"name":"Bad","components":[{"class":"Text","text":12}]})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeLayout("main.json", c.layout);
    auto error = tryLoad();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->file, c.file);
    EXPECT_EQ(error->jsonPath, c.path);
    EXPECT_NE(error->message.find(c.message), std::string::npos) << error->text();
    EXPECT_EQ(runtime_->root().childCount(), 0) << "nothing of a faulty scene stays";
  }
}

TEST_F(LayoutLoaderTest, CommentsIncludesReferencesAndBindingsLoad) {
  writeLayout("main.json", R"(
    // a comment
    { "objects": [
      { "name": "Canvas", "rect": [0, 0, 1080, 1920], "children": [
        { "include": "parts/panel.json" },
        { "name": "Go", "components": [
          { "class": "Button", "onPress": [ { "target": "../Panel", "class": "SceneObject", "op": "setShown", "arg": false } ] } ] }
      ] } ] })");
  writeLayout("parts/panel.json", R"(/* a block comment */ [ { "name": "Panel", "rect": [10, 20, 30, 40],
      "components": [ { "class": "Text", "text": "hi", "alignment": "TopLeft", "color": "#FF000080" } ] },
      { "include": "more.json" }, { "include": "last.json" } ])");
  // Nested includes, read while the list that names them is still read.
  writeLayout("parts/more.json", R"([ { "name": "More" }, { "include": "last2.json" } ])");
  writeLayout("parts/last2.json", R"({ "name": "Last2" })");
  writeLayout("parts/last.json", R"({ "name": "Last" })");
  load();
  for (const char* path : {"/Canvas/More", "/Canvas/Last", "/Canvas/Last2"}) EXPECT_NE(at(path), nullptr) << path;
  SceneObject* panel = at("/Canvas/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->rect, (Rect{10, 20, 30, 40}));
  auto* text = panel->get<Text>();
  EXPECT_EQ(text->alignment, Align::TopLeft);
  EXPECT_FLOAT_EQ(text->color.a, 128.0f / 255);
  at("/Canvas/Go")->get<Button>()->press();
  EXPECT_FALSE(panel->shown());
}

TEST_F(LayoutLoaderTest, IncludeCyclesAreRefused) {
  writeLayout("main.json", R"({ "objects": [ { "include": "a.json" } ] })");
  writeLayout("a.json", R"({ "name": "A", "children": [ { "include": "a.json" } ] })");
  auto error = tryLoad();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->file, "a.json");
  EXPECT_NE(error->message.find("cycle"), std::string::npos);
}

}  // namespace
}  // namespace sino
