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
      {"integer out of range", R"({"objects":[{"name":"A","components":[{"class":"GridLayoutGroup","columns":1e20}]}]})",
       "main.json", "/objects/0/components/0/columns", "an integer"},
      {"integer with a fraction", R"({"objects":[{"name":"A","components":[{"class":"GridLayoutGroup","columns":2.5}]}]})",
       "main.json", "/objects/0/components/0/columns", "an integer"},
      {"bad colour", R"({"objects":[{"name":"A","components":[{"class":"Image","color":"red"}]}]})", "main.json",
       "/objects/0/components/0/color", "colour"},
      {"bad enum", R"({"objects":[{"name":"A","components":[{"class":"Text","alignment":"Up"}]}]})", "main.json",
       "/objects/0/components/0/alignment", "one of UpperLeft"},
      {"reference to nothing",
       R"({"objects":[{"name":"A","components":[{"class":"ScrollRect","content":"/Missing"}]}]})", "main.json",
       "/objects/0/components/0/content", "leads nowhere"},
      {"reference without the component",
       R"({"objects":[{"name":"A","components":[{"class":"ScrollRect","verticalScrollbar":"/A"}]}]})", "main.json",
       "/objects/0/components/0/verticalScrollbar", "carrying Scrollbar"},
      {"unknown operation",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onClick":[{"class":"Animation","op":"Jump"}]}]}]})",
       "main.json", "/objects/0/components/0/onClick/0/op", "an operation of Animation"},
      {"argument of the wrong kind",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onClick":[{"class":"GameObject","op":"SetActive","arg":"yes"}]}]}]})",
       "main.json", "/objects/0/components/0/onClick/0/arg", "true or false"},
      {"missing argument",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onClick":[{"class":"GameObject","op":"SetActive"}]}]}]})",
       "main.json", "/objects/0/components/0/onClick/0/arg", "true or false"},
      {"bound target without the class",
       R"({"objects":[{"name":"A","components":[{"class":"Button","onClick":[{"target":".","class":"Animation","op":"Stop"}]}]}]})",
       "main.json", "/objects/0/components/0/onClick/0/target", "carrying Animation"},
      {"fault inside an include", R"({"objects":[{"name":"A","children":[{"include":"screens/bad.json"}]}]})",
       "screens/bad.json", "/components/0/text", "expected a text"},
      {"missing include", R"({"objects":[{"include":"gone.json"}]})", "main.json", "/objects/0/include", "no file"},
      {"unknown object key", R"({"objects":[{"name":"A","colour":"#FFFFFF"}]})", "main.json", "/objects/0/colour",
       "one of name"},
      {"syntax error", "{\"objects\": [\n  {\"name\": \"A\",, }\n]}", "main.json", "", "line 2"},
      {"missing picture", R"({"objects":[{"name":"A","components":[{"class":"Image","sprite":"FOTOS/NONE"}]}]})",
       "main.json", "/objects/0/components/0/sprite", "picture that exists"},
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
          { "class": "Button", "onClick": [ { "target": "../Panel", "class": "GameObject", "op": "SetActive", "arg": false } ] } ] }
      ] } ] })");
  writeLayout("parts/panel.json", R"(/* a block comment */ [ { "name": "Panel", "rect": [10, 20, 30, 40],
      "components": [ { "class": "Text", "text": "hi", "alignment": "UpperLeft", "color": "#FF000080" } ] },
      { "include": "more.json" }, { "include": "last.json" } ])");
  // Nested includes, read while the list that names them is still read.
  writeLayout("parts/more.json", R"([ { "name": "More" }, { "include": "last2.json" } ])");
  writeLayout("parts/last2.json", R"({ "name": "Last2" })");
  writeLayout("parts/last.json", R"({ "name": "Last" })");
  load();
  for (const char* path : {"/Canvas/More", "/Canvas/Last", "/Canvas/Last2"}) EXPECT_NE(at(path), nullptr) << path;
  GameObject* panel = at("/Canvas/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->rect, (Rect{10, 20, 30, 40}));
  auto* text = panel->GetComponent<Text>();
  EXPECT_EQ(text->alignment, TextAnchor::UpperLeft);
  EXPECT_FLOAT_EQ(text->color.a, 128.0f / 255);
  at("/Canvas/Go")->GetComponent<Button>()->Press();
  EXPECT_FALSE(panel->activeSelf());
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
