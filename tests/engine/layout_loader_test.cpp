// The layout loader: every fault names its file and JSON path, and unknown
// classes, fields, operations and references are refused at load.
#include <gtest/gtest.h>

#include <sstream>

#include "api/describe.h"
#include "api/ui.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// Hears the calls of a press list, one operation per kind of argument.
class CallProbe : public Behaviour {
 public:
  // One entry for each call, in the order heard, so that a test can tell a call made twice or with
  // another argument from the right one.
  std::vector<std::string> heard;
  void Ping() { heard.push_back("Ping"); }
  void Flag(bool on) { heard.push_back(on ? "Flag true" : "Flag false"); }
  void Count(std::int32_t n) { heard.push_back("Count " + std::to_string(n)); }
  // Goes through a stream because std::to_string writes a float with six decimals: 0.25 would be
  // heard as "0.250000" instead of "0.25".
  void Scale(float f) {
    std::ostringstream text;
    text << "Scale " << f;
    heard.push_back(text.str());
  }
  void Say(std::string text) { heard.push_back("Say " + text); }
  // The object may be null: a call written without an argument arrives here as no object and is
  // heard as "Aim nothing".
  void Aim(SceneObject* o) { heard.push_back("Aim " + (o ? o->name() : std::string("nothing"))); }
};

// Adds CallProbe to the registry that the loader looks classes up in, so that layouts can name it
// as a component and as the class of a call.
class LayoutLoaderTest : public testing_support::SceneFixture {
 protected:
  // Each string is the name a call in a layout must use, and the method's parameter decides how
  // the argument is read. Ping has no parameter, so a call that hands it one is refused.
  LayoutLoaderTest() {
    registry_.add<CallProbe>("CallProbe", [](Describe<CallProbe>& d) {
      d.op<&CallProbe::Ping>("Ping")
          .op<&CallProbe::Flag>("Flag")
          .op<&CallProbe::Count>("Count")
          .op<&CallProbe::Scale>("Scale")
          .op<&CallProbe::Say>("Say")
          .op<&CallProbe::Aim>("Aim");
    });
  }
};

// A layout of one object "A" whose button presses `call`, and an object "B".
std::string pressLayout(const std::string& call) {
  // The call is put in as raw JSON: a call written as text must bring its own quotes, and "3"
  // becomes a number. The probe is component 0 and the button component 1, which is why faults in
  // the call lie at /objects/0/components/1/onPress/0. B has no components, so it serves as a
  // target that exists but lacks the class.
  return R"({"objects":[{"name":"A","components":[{"class":"CallProbe"},{"class":"Button","onPress":[)" +
         call + R"(]}]},{"name":"B"}]})";
}

// The file and path must match exactly, while the message needs only to contain its part. Both are
// relative to the file at fault: for a fault inside an include they name the included file and a
// place counted from that file's own root, not from main.json.
struct FaultCase {
  const char* what;
  std::string layout;
  const char* file;
  std::string path;
  const char* message;  // a part of the message
};

// Loads one faulty main.json after another into the same runtime, and checks for each the place,
// the message and that no object is left behind.
TEST_F(LayoutLoaderTest, FaultsNameFileJsonPathAndExpectation) {
  const FaultCase cases[] = {
      {"unknown class", R"({"objects":[{"name":"A","components":[{"class":"Nope"}]}]})", "main.json",
       "/objects/0/components/0/class", "registered component class"},
      {"unknown field", R"({"objects":[{"name":"A","components":[{"class":"Text","txt":"x"}]}]})",
       "main.json", "/objects/0/components/0/txt", "a field of Text"},
      {"wrong type", R"({"objects":[{"name":"A","components":[{"class":"Text","fontSize":"big"}]}]})",
       "main.json", "/objects/0/components/0/fontSize", "expected a number"},
      {"integer out of range", R"({"objects":[{"name":"A","components":[{"class":"Grid","columns":1e20}]}]})",
       "main.json", "/objects/0/components/0/columns", "an integer"},
      {"integer with a fraction",
       R"({"objects":[{"name":"A","components":[{"class":"Grid","columns":2.5}]}]})", "main.json",
       "/objects/0/components/0/columns", "an integer"},
      {"bad colour", R"({"objects":[{"name":"A","components":[{"class":"Image","color":"red"}]}]})",
       "main.json", "/objects/0/components/0/color", "colour"},
      {"bad enum", R"({"objects":[{"name":"A","components":[{"class":"Text","alignment":"Up"}]}]})",
       "main.json", "/objects/0/components/0/alignment", "one of TopLeft"},
      {"reference to nothing",
       R"({"objects":[{"name":"A","components":[{"class":"ScrollView","content":"/Missing"}]}]})",
       "main.json", "/objects/0/components/0/content", "leads nowhere"},
      {"reference without the component",
       R"({"objects":[{"name":"A","components":[{"class":"ScrollView","verticalScrollbar":"/A"}]}]})",
       "main.json", "/objects/0/components/0/verticalScrollbar", "carrying Scrollbar"},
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
      {"missing include", R"({"objects":[{"include":"gone.json"}]})", "main.json", "/objects/0/include",
       "no file"},
      {"unknown object key", R"({"objects":[{"name":"A","colour":"#FFFFFF"}]})", "main.json",
       "/objects/0/colour", "one of name"},
      {"syntax error", "{\"objects\": [\n  {\"name\": \"A\",, }\n]}", "main.json", "", "line 2"},
      {"number beyond a double", "{\"objects\": [\n  {\"name\": \"A\", \"rect\": [1e400, 0, 1, 1]}]}",
       "main.json", "", "line 2 column 26: number overflow"},
      {"a rect beyond a float", R"({"objects":[{"name":"A","rect":[0, 0, 1e39, 1]}]})", "main.json",
       "/objects/0/rect", "[x, y, width, height]"},
      {"a field beyond a float",
       R"({"objects":[{"name":"A","components":[{"class":"Text","fontSize":-1e300}]}]})", "main.json",
       "/objects/0/components/0/fontSize", "expected a number"},
      {"a call argument beyond a float", pressLayout(R"(". CallProbe.Scale 1e39")"), "main.json",
       "/objects/0/components/1/onPress/0", "a number argument"},
      {"nesting too deep", "{\"objects\": [\n" + std::string(100000, '[') + std::string(100000, ']') + "]}",
       "main.json", "", "line 2 column 255: nested deeper than 256 levels"},
      {"include of a folder", R"({"objects":[{"include":"parts/folder.json"}]})", "main.json",
       "/objects/0/include", "which is a directory"},
      {"missing picture",
       R"({"objects":[{"name":"A","components":[{"class":"Image","picture":"FOTOS/NONE"}]}]})", "main.json",
       "/objects/0/components/0/picture", "picture that exists"},
      // Calls written as text.
      {"call without a target", pressLayout(R"("CallProbe.Ping")"), "main.json",
       "/objects/0/components/1/onPress/0", "TARGET Class.Operation"},
      {"call of an unknown class", pressLayout(R"(". Nope.Ping")"), "main.json",
       "/objects/0/components/1/onPress/0", "registered class"},
      {"call of an unknown operation", pressLayout(R"(". CallProbe.Jump")"), "main.json",
       "/objects/0/components/1/onPress/0", "an operation of CallProbe"},
      {"call with a bool that is not", pressLayout(R"(". CallProbe.Flag yes")"), "main.json",
       "/objects/0/components/1/onPress/0", "true or false"},
      {"call with a quoted bool", pressLayout(R"(". CallProbe.Flag \"true\"")"), "main.json",
       "/objects/0/components/1/onPress/0", "true or false"},
      {"call with a fraction for an integer", pressLayout(R"(". CallProbe.Count 2.5")"), "main.json",
       "/objects/0/components/1/onPress/0", "an integer"},
      {"call with a word for a number", pressLayout(R"(". CallProbe.Scale half")"), "main.json",
       "/objects/0/components/1/onPress/0", "a number"},
      {"call with an argument it does not take", pressLayout(R"(". CallProbe.Ping now")"), "main.json",
       "/objects/0/components/1/onPress/0", "takes none"},
      {"call with spaces unquoted", pressLayout(R"(". CallProbe.Say two words")"), "main.json",
       "/objects/0/components/1/onPress/0", "double quotes"},
      {"call with a quote left open", pressLayout(R"(". CallProbe.Say \"two words")"), "main.json",
       "/objects/0/components/1/onPress/0", "double quotes"},
      {"call of a target that leads nowhere", pressLayout(R"("/Missing CallProbe.Ping")"), "main.json",
       "/objects/0/components/1/onPress/0", "leads nowhere"},
      {"call of a target without the class", pressLayout(R"("/B CallProbe.Ping")"), "main.json",
       "/objects/0/components/1/onPress/0", "carrying CallProbe"},
      {"call of an argument that leads nowhere", pressLayout(R"(". CallProbe.Aim /Missing")"), "main.json",
       "/objects/0/components/1/onPress/0", "leads nowhere"},
      {"call that is neither text nor object", pressLayout("3"), "main.json",
       "/objects/0/components/1/onPress/0", "a call"},
      // Includes with overrides of parts/label.json.
      {"include with an unknown member", R"({"objects":[{"include":"parts/label.json","children":[]}]})",
       "main.json", "/objects/0/children", "one of include, name"},
      {"override of a member with the wrong type",
       R"({"objects":[{"include":"parts/label.json","rect":[1,2]}]})", "main.json", "/objects/0/rect",
       "[x, y, width, height]"},
      {"override of an object that is not there",
       R"({"objects":[{"include":"parts/label.json","with":{"./Nope Text":{"text":"x"}}}]})", "main.json",
       "/objects/0/with/.~1Nope Text", "an object \"./Nope\" inside parts/label.json"},
      {"override of a component that is not there",
       R"({"objects":[{"include":"parts/label.json","with":{"./Caption Image":{"color":"#FFFFFF"}}}]})",
       "main.json", "/objects/0/with/.~1Caption Image",
       "a component Image on \"./Caption\" of parts/label.json"},
      {"override of a member a descendant cannot change",
       R"({"objects":[{"include":"parts/label.json","with":{"./Caption":{"name":"X"}}}]})", "main.json",
       "/objects/0/with/.~1Caption/name", "one of tag, shown"},
      {"override of a field with the wrong type",
       R"({"objects":[{"include":"parts/label.json","with":{"./Caption Text":{"fontSize":"big"}}}]})",
       "main.json", "/objects/0/with/.~1Caption Text/fontSize", "expected a number"},
      {"override of an unknown field",
       R"({"objects":[{"include":"parts/label.json","with":{"./Caption Text":{"txt":"x"}}}]})", "main.json",
       "/objects/0/with/.~1Caption Text/txt", "a field of Text"},
      {"override of the class",
       R"({"objects":[{"include":"parts/label.json","with":{"Image":{"class":"Text"}}}]})", "main.json",
       "/objects/0/with/Image/class", "the fields of Image"},
      {"override key of another shape",
       R"({"objects":[{"include":"parts/label.json","with":{"Text Image":{}}}]})", "main.json",
       "/objects/0/with/Text Image", "\"./Path Class\""},
      {"overrides on a list of objects", R"({"objects":[{"include":"parts/more.json","name":"X"}]})",
       "main.json", "/objects/0", "only on the include of one object"},
  };
  // The parts are written once and shared by the cases; only main.json changes. Label holds an
  // Image and its child Caption a Text, so "./Caption Image" names an object that is there and a
  // component that is not.
  writeLayout("parts/label.json", R"({"name":"Label","components":[{"class":"Image"}],
      "children":[{"name":"Caption","components":[{"class":"Text"}]}]})");
  // A list of two objects, which an include may bring in but not override, since there is no
  // single object for the name to go to.
  writeLayout("parts/more.json", R"([{"name":"One"},{"name":"Two"}])");
  // Writing a file beneath it makes parts/folder.json a directory, for the case that includes a
  // folder.
  writeLayout("parts/folder.json/inside.json", "[]");
  // The root of this file is the object itself, so the fault's path starts at /components and has
  // no /objects/0 before it.
  writeLayout("screens/bad.json", R"({"name":"Bad","components":[{"class":"Text","text":12}]})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeLayout("main.json", c.layout);
    auto error = tryLoad();
    ASSERT_TRUE(error.has_value());
    // Tells a fault in main.json from one in a file it includes; the path alone would not say
    // which of them to open.
    EXPECT_EQ(error->file, c.file);
    EXPECT_EQ(error->jsonPath, c.path);
    EXPECT_NE(error->message.find(c.message), std::string::npos) << error->text();
    // The next case uses this runtime too, so an object left here could also be found by a path
    // that is meant to lead nowhere.
    EXPECT_EQ(runtime_->root().childCount(), 0) << "nothing of a faulty scene stays";
  }
}

TEST_F(LayoutLoaderTest, CommentsIncludesReferencesAndBindingsLoad) {
  // The button's target is relative to the object that carries it: from Go, "../Panel" goes up to
  // Canvas and down to the Panel that the include brings in.
  writeLayout("main.json", R"(
    // a comment
    { "objects": [
      { "name": "Canvas", "rect": [0, 0, 1080, 1920], "children": [
        { "include": "parts/panel.json" },
        { "name": "Go", "components": [
          { "class": "Button", "onPress": [ { "target": "../Panel", "class": "SceneObject", "op": "setShown", "arg": false } ] } ] }
      ] } ] })");
  // The list in this file takes the place of the include, so its objects become children of Canvas
  // directly. The names inside it are relative to its own folder: "more.json" here is
  // parts/more.json.
  writeLayout("parts/panel.json", R"(/* a block comment */ [ { "name": "Panel", "rect": [10, 20, 30, 40],
      "components": [ { "class": "Text", "text": "hi", "alignment": "TopLeft", "color": "#FF000080" } ] },
      { "include": "more.json" }, { "include": "last.json" } ])");
  // Nested includes, read while the list that names them is still read.
  writeLayout("parts/more.json", R"([ { "name": "More" }, { "include": "last2.json" } ])");
  // Reached through panel.json and then more.json, yet it ends up at /Canvas/Last2, since an
  // include adds no level of its own to the tree.
  writeLayout("parts/last2.json", R"({ "name": "Last2" })");
  writeLayout("parts/last.json", R"({ "name": "Last" })");
  load();
  for (const char* path : {"/Canvas/More", "/Canvas/Last", "/Canvas/Last2"})
    EXPECT_NE(at(path), nullptr) << path;
  SceneObject* panel = at("/Canvas/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->rect, (Rect{10, 20, 30, 40}));
  auto* text = panel->get<Text>();
  EXPECT_EQ(text->alignment, Align::TopLeft);
  // The last two digits of the colour are its alpha: 80 in hexadecimal is 128, out of 255.
  EXPECT_FLOAT_EQ(text->color.a, 128.0f / 255);
  // Pressing shows that the call was bound to the included Panel and kept its argument: false
  // hides it.
  at("/Canvas/Go")->get<Button>()->press();
  EXPECT_FALSE(panel->shown());
}

TEST_F(LayoutLoaderTest, IncludeCyclesAreRefused) {
  writeLayout("main.json", R"({ "objects": [ { "include": "a.json" } ] })");
  // The file includes itself below its own object, so without the check the reading would never
  // end.
  writeLayout("a.json", R"({ "name": "A", "children": [ { "include": "a.json" } ] })");
  auto error = tryLoad();
  ASSERT_TRUE(error);
  // The fault is laid at the include that closes the circle, in a.json, and not at the one in
  // main.json that first leads there.
  EXPECT_EQ(error->file, "a.json");
  EXPECT_NE(error->message.find("cycle"), std::string::npos);
}

// Loads the same two objects again for each call, presses A's button and compares what the probe
// heard.
TEST_F(LayoutLoaderTest, CallsWrittenAsTextReadTheirArgumentByKind) {
  struct Case {
    const char* call;
    const char* heard;
  };
  // The operation's parameter decides how the word is read: 12 stays a text for Say, while -3
  // becomes an integer for Count. The quoted case is unwrapped twice. JSON turns its escapes into
  // "two words, \"quoted\"" with the outer quotes still there, and the call reader then takes
  // those off and leaves the inner quotes bare. The targets "/A", "." and "../A" all lead to A
  // itself.
  const Case cases[] = {
      {"/A CallProbe.Ping", "Ping"},
      {". CallProbe.Flag true", "Flag true"},
      {". CallProbe.Flag false", "Flag false"},
      {". CallProbe.Count -3", "Count -3"},
      {". CallProbe.Scale 0.25", "Scale 0.25"},
      {". CallProbe.Say hello", "Say hello"},
      {". CallProbe.Say 12", "Say 12"},
      {R"(. CallProbe.Say \"two words, \\\"quoted\\\"\")", "Say two words, \"quoted\""},
      {". CallProbe.Aim /B", "Aim B"},
      {". CallProbe.Aim ../B", "Aim B"},
      {"../A CallProbe.Aim", "Aim nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // Only the surrounding quotes are added here; anything in the call that JSON would misread
    // must already be escaped in the table.
    writeLayout("main.json", pressLayout("\"" + std::string(c.call) + "\""));
    load();
    at("/A")->get<Button>()->press();
    // Comparing with a list of one also proves that the press made the call exactly once.
    EXPECT_EQ(at("/A")->get<CallProbe>()->heard, std::vector<std::string>{c.heard});
    // A copy of the child list, because destroying a root object changes the list being walked.
    // With the old A gone, "/A" in the next case finds the new one, whose probe has heard nothing
    // yet.
    auto roots = runtime_->root().children();
    for (auto& root : roots) runtime_->destroyNow(root.get());
    frames(1);
  }
}

// Checks the three kinds of override key: a class alone means a component of the included object,
// "./Path" means a descendant's own members, and "./Path Class" means a component on that
// descendant.
TEST_F(LayoutLoaderTest, IncludesSetWhatDiffersFromTheirPart) {
  // The values set here are what later checks expect wherever no include says otherwise: a red
  // image, a label of size 20 and no text.
  writeLayout("parts/button.json", R"({ "name": "Button", "rect": [0, 0, 100, 50],
      "components": [ { "class": "Image", "color": "#FF0000" }, { "class": "Button" } ],
      "children": [ { "name": "Label", "rect": [0, 0, 100, 50], "components": [ { "class": "Text", "fontSize": 20 } ] } ] })");
  // A part holding a part, and a file that is one include.
  writeLayout("parts/panel.json", R"({ "name": "Panel", "children": [
      { "include": "button.json", "name": "Ok", "with": { "./Label Text": { "text": "inner", "fontSize": 25 } } } ] })");
  // This file has no object of its own, only an include with overrides, so main.json's name for it
  // is laid over two earlier ones: Button, then Alias, then Outer.
  writeLayout(
      "parts/alias.json",
      R"({ "include": "button.json", "name": "Alias", "with": { "Image": { "color": "#0000FF" } } })");
  // Paths in the keys use the names that inner includes have given: the button inside the panel is
  // "./Ok", not "./Button". The last include sets nothing and shows the part as it was written.
  writeLayout("main.json", R"({ "objects": [
      { "include": "parts/button.json", "name": "Play", "rect": [1, 2, 3, 4], "shown": false, "tag": "Main",
        "with": { "Image": { "color": "#00FF00" },
                  "Button": { "onPress": [ "./Label SceneObject.setShown false" ] },
                  "./Label": { "rect": [5, 6, 7, 8] },
                  "./Label Text": { "text": "Play", "fontSize": 30 } } },
      { "include": "parts/panel.json", "with": { "./Ok/Label Text": { "fontSize": 40, "bold": true },
                                                 "./Ok Image": { "enabled": false } } },
      { "include": "parts/alias.json", "name": "Outer" },
      { "include": "parts/button.json" } ] })");
  load();
  SceneObject* play = at("/Play");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->rect, (Rect{1, 2, 3, 4}));
  EXPECT_FALSE(play->shown());
  EXPECT_EQ(play->tag, "Main");
  // Six digits leave the alpha out, and it comes out as 1.
  EXPECT_EQ(play->get<Image>()->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(at("/Play/Label")->rect, (Rect{5, 6, 7, 8}));
  EXPECT_EQ(at("/Play/Label")->get<Text>()->text, "Play");
  EXPECT_FLOAT_EQ(at("/Play/Label")->get<Text>()->fontSize, 30);
  // Play was loaded hidden. With it shown again, a hidden Label can only come from the press.
  play->setShown(true);
  play->get<Button>()->press();
  EXPECT_FALSE(at("/Play/Label")->shown()) << "a bound call of an override resolves from the object it is on";

  // The outer include wins over the inner one, and what neither sets stays the part's.
  Text* ok = at("/Panel/Ok/Label")->get<Text>();
  // The size goes from 20 in the part to 25 in panel.json to 40 in main.json. The text is set only
  // by panel.json and the bold only by main.json, so both stay.
  EXPECT_EQ(ok->text, "inner");
  EXPECT_FLOAT_EQ(ok->fontSize, 40);
  EXPECT_TRUE(ok->bold);
  // An override can switch a component off as well as set the fields of its class.
  EXPECT_FALSE(at("/Panel/Ok")->get<Image>()->enabled());
  EXPECT_EQ(at("/Panel/Ok")->rect, (Rect{0, 0, 100, 50}));
  ASSERT_NE(at("/Outer"), nullptr);
  // Blue comes from alias.json; main.json changes only the name there, which leaves the inner
  // override in place.
  EXPECT_EQ(at("/Outer")->get<Image>()->color, (Color{0, 0, 1, 1}));

  // Overrides change that use only.
  SceneObject* plain = at("/Button");
  // The same file was already used with overrides for Play, and through the panel and the alias.
  // Had one of them been written into the part itself, this plain use would show it.
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->get<Image>()->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(at("/Button/Label")->get<Text>()->text, "");
  EXPECT_FLOAT_EQ(at("/Button/Label")->get<Text>()->fontSize, 20);
}

// Scene names are checked in two places, in the list of scenes.json and again when a scene is
// loaded by name; both must refuse one that leaves the folder.
TEST_F(LayoutLoaderTest, SceneNamesStayInsideTheLayoutFolder) {
  struct Case {
    // The list is put into scenes.json as it stands. Climbing out with "..", an absolute path, an
    // empty name and a value that is no text are refused with the same message, and the path gives
    // the index of the first bad entry.
    const char* scenes;
    const char* path;  // "" when the list is good
  } cases[] = {
      {R"(["main", "screens/other"])", ""},
      {R"(["main", "../../elsewhere"])", "/scenes/1"},
      {R"(["/etc/passwd"])", "/scenes/0"},
      {R"(["main", 3])", "/scenes/1"},
      {R"([""])", "/scenes/0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenes);
    writeLayout("scenes.json", std::string(R"({"scenes": )") + c.scenes + "}");
    LayoutLoader loader(*runtime_, registry_, folder_.string());
    std::vector<std::string> order;
    // Only whether the list is accepted is checked here; the order it fills in is not looked at.
    auto read = loader.buildOrder(order);
    if (!*c.path) {
      EXPECT_TRUE(read) << read.error().text();
      continue;
    }
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().file, "scenes.json");
    EXPECT_EQ(read.error().jsonPath, c.path);
    EXPECT_NE(read.error().message.find("inside the layout folder"), std::string::npos)
        << read.error().text();
  }
  // This loader has not read scenes.json, so the refusal comes from loadScene's own check of the
  // name.
  LayoutLoader loader(*runtime_, registry_, folder_.string());
  auto loaded = loader.loadScene("../outside");
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.error().message.find("inside the layout folder"), std::string::npos)
      << loaded.error().text();
}

}  // namespace
}  // namespace sino
