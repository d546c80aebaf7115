// The small interface behaviours on small scenes of their own. The fixture's
// random source always draws the lowest value, so a shuffle of A B C gives
// B C A, and a second one C A B.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "api/input.h"
#include "api/ui.h"
#include "engine/ui_input.h"
#include "support/scene_fixture.h"
#include "ui/ApareceScreenControlls.h"
#include "ui/BarajaBotones.h"
#include "ui/CircleSlider.h"
#include "ui/ControlaAtras.h"
#include "ui/FpsGames.h"
#include "ui/GeneraBotonesMemes.h"
#include "ui/RotateAnimation.h"
#include "ui/SetText.h"
#include "ui/ToTextFile.h"
#include "ui/UltimaPosicionScrollVertical.h"

namespace sino {
namespace {

namespace fs = std::filesystem;

// Each test writes its own small layout, loads it and acts on one behaviour. Those that need
// several scenes call fresh between them. Shuffles are read through order, which depends on the
// fixed random source for its exact letters.
class SmallBehavioursTest : public testing_support::SceneFixture {
 protected:
  // The names of the children of `path`, in display order.
  std::string order(const std::string& path) {
    std::string out;
    for (auto& c : at(path)->children()) out += c->name();
    return out;
  }
  // A new scene in place of the last one.
  void fresh() {
    // The old runtime goes, and pointers into its scene with it. The new one needs its services
    // and standard systems before a layout is loaded. The fixture's store is not reset here.
    runtime_ = std::make_unique<Runtime>(registry_);
    useServices();
    addStandardSystems(*runtime_);
  }
  static constexpr const char* kThreeButtons = R"([ { "name": "A" }, { "name": "B" }, { "name": "C" } ])";
};

// Follows one list of three buttons past the moment its shuffle falls due, for each mix of stored
// count and delay. A delayed list goes from ABC straight to CAB, since both shuffles happen
// between the two early looks: A B C to B C A, then to C A B.
TEST_F(SmallBehavioursTest, ButtonsAreShuffledOnlyWhereCountStartIsPositiveAndWhenDue) {
  struct Case {
    const char* name;
    int countStart;  // -1: absent
    float delay;
    // The order expected after 0.45, 0.55 and 1.55 seconds; the first two lie either side of the
    // half-second delay.
    std::string at045, at055, later;
  } cases[] = {
      {"no CountStart", -1, 0.5f, "ABC", "ABC", "ABC"},
      {"CountStart 0", 0, 0, "ABC", "ABC", "ABC"},
      {"due in half a second, then once more", 1, 0.5f, "ABC", "CAB", "CAB"},
      {"at once", 1, 0, "CAB", "CAB", "CAB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    // The store outlives the scene, so the count of the case before must be removed.
    store_.clear();
    // A missing key and a stored 0 are separate cases, and neither may shuffle.
    if (c.countStart >= 0) store_.setInt("CountStart", c.countStart);
    std::ostringstream layout;
    layout << R"({ "objects": [ { "name": "List", "components": [ { "class": "BarajaBotones",
                 "barajarOrden": true, "content": ".", "tiempoEmpiezaBarajar": )"
           << c.delay << R"( } ], "children": )" << kThreeButtons << " } ] }";
    writeLayout("main.json", layout.str());
    load();
    seconds(0.45);
    EXPECT_EQ(order("/List"), c.at045);
    seconds(0.1);
    EXPECT_EQ(order("/List"), c.at055);
    // One more second shows that the shuffling has ended; a third shuffle would bring back ABC.
    seconds(1);
    EXPECT_EQ(order("/List"), c.later);
  }
}

TEST_F(SmallBehavioursTest, StripsAreShuffledWhenCreatedAndAgainOnRequest) {
  writeLayout("main.json", std::string(R"({ "objects": [ { "name": "List", "components": [
      { "class": "GeneraBotonesMemes", "content": "." } ], "children": )") +
                               kThreeButtons + " } ] }");
  load();
  frames(1);
  EXPECT_EQ(order("/List"), "BCA");
  // Raising the flag asks for one shuffle, and the component lowers it afterwards.
  the<GeneraBotonesMemes>()->barajarOrden = true;
  // Two frames, so that a shuffle repeated in the second would be seen: it would turn CAB back
  // into ABC.
  frames(2);
  EXPECT_EQ(order("/List"), "CAB");
  EXPECT_FALSE(the<GeneraBotonesMemes>()->barajarOrden);
}

TEST_F(SmallBehavioursTest, TheReadoutShowsAtMostTwoDecimalsWithoutTrailingZeros) {
  writeLayout(
      "main.json",
      R"({ "objects": [ { "name": "R", "components": [ { "class": "Text" }, { "class": "SetText" } ] } ] })");
  load();
  frames(1);
  // 0.125 is exact in binary and lies halfway between two readings, so "0.13" fixes that halves
  // round up. 0.004 must read "0", not "0.00".
  struct Case {
    float value;
    const char* shown;
  } cases[] = {{0.5f, "0.5"}, {0.756f, "0.76"}, {1, "1"}, {0, "0"}, {0.125f, "0.13"}, {0.004f, "0"}};
  SetText* st = the<SetText>();
  for (auto c : cases) {
    st->SetMyText(c.value);
    EXPECT_EQ(at("/R")->get<Text>()->text, c.shown) << c.value;
    // Only the text is rounded; valueAuto keeps the number as given.
    EXPECT_EQ(st->valueAuto, c.value);
  }
}

// The two bindings differ only in the written argument. The one without it receives the slider's
// 0.3, while the other shows its own 0.25 whatever the slider says.
TEST_F(SmallBehavioursTest, ASliderHandsItsValueToTheCallsWrittenWithoutAnArgument) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Bar", "components": [ { "class": "Slider",
        "onChange": [ "/R SetText.SetMyText", "/Fixed SetText.SetMyText 0.25" ] } ] },
    { "name": "R", "components": [ { "class": "Text" }, { "class": "SetText" } ] },
    { "name": "Fixed", "components": [ { "class": "Text" }, { "class": "SetText" } ] } ] })");
  load();
  frames(1);
  // The calls run inside setValue, so no frame is needed before the texts are read.
  at("/Bar")->get<Slider>()->setValue(0.3f);
  EXPECT_EQ(at("/R")->get<Text>()->text, "0.3");
  EXPECT_EQ(at("/Fixed")->get<Text>()->text, "0.25");

  // A press hands no value: there the argument is still required.
  fresh();
  writeLayout("press.json", R"({ "objects": [
    { "name": "B", "components": [ { "class": "Button", "onPress": [ "/R SetText.SetMyText" ] } ] },
    { "name": "R", "components": [ { "class": "SetText" } ] } ] })");
  // The missing argument is found while the layout loads, before any press could happen.
  auto error = tryLoad("press.json");
  ASSERT_TRUE(error);
  EXPECT_NE(error->text().find("a number argument for SetMyText"), std::string::npos) << error->text();
}

TEST_F(SmallBehavioursTest, TheTimedPanelShowsAndASecondPressHidesItThreeSecondsLater) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Host", "components": [ { "class": "ApareceScreenControlls", "screenControlls": "/Panel" } ] },
    { "name": "Panel", "shown": false } ] })");
  load();
  frames(1);
  auto* b = the<ApareceScreenControlls>();
  b->ApareceSC();
  EXPECT_TRUE(at("/Panel")->shown());
  // The second press starts the countdown, so the panel is still there straight after it.
  b->ApareceSC();
  EXPECT_TRUE(at("/Panel")->shown());
  // 2.9 and then 3.1 seconds after the press, either side of the three-second delay.
  seconds(2.9);
  EXPECT_TRUE(at("/Panel")->shown());
  seconds(0.2);
  EXPECT_FALSE(at("/Panel")->shown());
}

TEST_F(SmallBehavioursTest, TheBackKeyInTwoFramesInARowPressesTwice) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Screen", "components": [ { "class": "ControlaAtras", "botonAtrasActivo": "./Back" } ],
      "children": [ { "name": "Back", "components": [ { "class": "Button" } ] } ] } ] })");
  load();
  int presses = 0;
  at("/Screen/Back")->get<Button>()->onPress.add([&] { ++presses; });
  frames(1);
  // The key is set again for each frame that should see it. No frame without the key is needed
  // between two presses.
  nextInput().back = true;
  frames(1);
  nextInput().back = true;
  frames(1);
  // A frame without the key, which must not add a third press.
  frames(1);
  EXPECT_EQ(presses, 2);
}

TEST_F(SmallBehavioursTest, TheFrameRateShowsWhileOnAndKeepsItsTextOnAFrameOfNoLength) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Host", "components": [ { "class": "FpsGames", "fps": "/Fps", "teclaConmuta": "p" } ] },
    { "name": "Fps", "components": [ { "class": "Text", "text": "" } ] } ] })");
  load();
  frames(1);
  // The layout does not hide the text; the component does so until its key is typed.
  EXPECT_FALSE(at("/Fps")->shown());
  nextInput().type('p');
  frames(1);
  ASSERT_TRUE(at("/Fps")->shown());
  // A reference to the live text, so it changes with each frame. The value to compare with later
  // has to be copied, as before does.
  const std::string& text = at("/Fps")->get<Text>()->text;
  ASSERT_EQ(text.rfind("FPS: ", 0), 0u) << text;
  // Skips the five characters of "FPS: " and reads the number behind them.
  EXPECT_NEAR(std::stof(text.substr(5)), 60, 0.01);
  frames(1);  // a frame with no key typed, as the next call reads the keys of the last one
  std::string before = text;
  // A frame of zero length has no rate to compute. Called directly, since the fixture's own frames
  // have a length.
  the<FpsGames>()->eachFrame(0);
  EXPECT_TRUE(at("/Fps")->shown());
  EXPECT_EQ(at("/Fps")->get<Text>()->text, before);
  nextInput().type('p');
  frames(1);
  EXPECT_FALSE(at("/Fps")->shown());
}

// Take the pointer's angle about the centre, counterclockwise from the right with y turned up. The
// handle turns to that angle plus 135 degrees, and the fill is (225 - angle) / 360. Straight above
// is 90 degrees: rotation 225 and fill 135 / 360 = 0.375. The scale covers 270 degrees, a fill of
// 0.75, so the text reads 0.375 / 0.75 = 50 per cent.
TEST_F(SmallBehavioursTest, TheRoundSliderFollowsThePointerOutsideItsDeadArc) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Knob", "rect": [400, 800, 200, 200], "components": [ { "class": "CircleSlider",
        "handle": ".", "fill": "/Fill", "valTxt": "/Value" } ] },
    { "name": "Fill", "components": [ { "class": "Image", "fill": 0.2 } ] },
    { "name": "Value", "components": [ { "class": "Text", "text": "27" } ] } ] })");
  load();
  frames(1);
  auto* knob = the<CircleSlider>();
  // The handle's centre is at (500, 900); the canvas's y grows downwards.
  struct Case {
    const char* where;
    Vec2 pointer;
    float rotation, fill;
    const char* text;
  } cases[] = {
      {"straight above", {500, 700}, 225, 0.375f, "50"},
      {"straight below: dead", {500, 1100}, 225, 0.375f, "50"},
      {"to the right", {700, 899.9f}, 135, 0.625f, "83"},
      {"lower left", {400, 1000}, 0, 0, "0"},
      {"between 225 and 255: held at 0", {420, 1040}, 15.26f, 0, "0"},
      {"lower right, near the end of the scale", {600, 990}, 93.013f, 0.74163f, "99"},
  };
  // The cases share one knob and their order matters: the one straight below expects the values
  // left by the one straight above. For the pointer at (420, 1040) the angle is about 240.26
  // degrees, so the handle follows to 15.26 while fill and text stay at 0.
  for (auto c : cases) {
    SCOPED_TRACE(c.where);
    scene().input().setPointer(c.pointer, true);
    knob->OnHandleDrag();
    // The case to the right lies 0.1 above the centre line, which turns the result by about 0.03
    // degrees; the tolerance covers that.
    EXPECT_NEAR(rotationYUp(*at("/Knob")), c.rotation, 0.05);
    EXPECT_NEAR(at("/Fill")->get<Image>()->fill, c.fill, 2e-4);
    EXPECT_EQ(at("/Value")->get<Text>()->text, c.text);
  }
  // Holds the last pointer position in canvas units, with z at 0.
  EXPECT_EQ(knob->mousePos, (Vec3{600, 990, 0}));
}

// The slider sits on an object apart from its handle and has no fill image. It must still turn the
// handle and write the text.
TEST_F(SmallBehavioursTest, TheRoundSliderTurnsWithADragOfItsHandleBoundInTheLayout) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Knob", "rect": [400, 800, 200, 200], "components": [ { "class": "Image" },
        { "class": "Button", "onDrag": [ "/Dial CircleSlider.OnHandleDrag" ] } ] },
    { "name": "Dial", "components": [ { "class": "CircleSlider", "handle": "/Knob", "valTxt": "/Value" } ] },
    { "name": "Value", "components": [ { "class": "Text", "text": "" } ] } ] })");
  load();
  frames(1);
  // Sends pointer events through the real input path, so the layout's onDrag binding is tested
  // along with the slider.
  UiInput ui(scene());
  ui.pointerMove({450, 850});
  ui.pointerDown({450, 850});  // up and to the left of the centre: 135 degrees
  // The press alone already moves the slider: (225 - 135) / 270 is a third, shown as 33.
  EXPECT_EQ(at("/Value")->get<Text>()->text, "33");
  ui.pointerMove({500, 700});  // straight above
  ui.pointerUp({500, 700});
  EXPECT_EQ(at("/Value")->get<Text>()->text, "50");
  EXPECT_NEAR(rotationYUp(*at("/Knob")), 225, 0.05);
}

// Checks that setting a value and dragging to it agree. PonValor places the knob, its state is
// noted, then a drag to the matching point must change nothing beyond rounding.
TEST_F(SmallBehavioursTest, TheRoundSliderPlacedAtAValueShowsWhatADragThereWould) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Knob", "rect": [400, 800, 200, 200], "components": [ { "class": "CircleSlider",
        "handle": ".", "fill": "/Fill", "valTxt": "/Value" } ] },
    { "name": "Fill", "components": [ { "class": "Image" } ] },
    { "name": "Value", "components": [ { "class": "Text" } ] } ] })");
  load();
  frames(1);
  auto* knob = the<CircleSlider>();
  struct Case {
    float value;
    Vec2 pointer;  // where a drag gives that value; the centre is (500, 900)
    // The value the slider should hold afterwards, within 0 to 1.
    float kept;
  } cases[] = {
      {0, {400, 1000}, 0},  {0.5f, {500, 700}, 0.5f}, {1, {600, 1000}, 1},
      {-3, {400, 1000}, 0}, {7, {600, 1000}, 1},  // out of range: held at the ends
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.value);
    knob->PonValor(c.value);
    // Read before the drag below overwrites them.
    float rotation = rotationYUp(*at("/Knob")), fill = at("/Fill")->get<Image>()->fill;
    std::string text = at("/Value")->get<Text>()->text;
    EXPECT_NEAR(knob->valor, c.kept, 1e-5);
    // A full scale fills three quarters of the circle, 270 of 360 degrees.
    EXPECT_NEAR(fill, c.kept * 0.75f, 1e-5);
    scene().input().setPointer(c.pointer, true);
    knob->OnHandleDrag();
    EXPECT_NEAR(rotationYUp(*at("/Knob")), rotation, 0.05);
    EXPECT_NEAR(at("/Fill")->get<Image>()->fill, fill, 1e-4);
    EXPECT_EQ(at("/Value")->get<Text>()->text, text);
    // The drag writes valor too, so both ways in must leave the same number.
    EXPECT_NEAR(knob->valor, c.kept, 1e-4);
  }
}

TEST_F(SmallBehavioursTest, TheRotationSetUpTurnsFromToNoughtAndToHalfATurnFurther) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Host", "rotation": -60, "components": [ { "class": "RotateAnimation", "from": "/From", "to": "/To" } ] },
    { "name": "From", "rotation": 33 }, { "name": "To" } ] })");
  load();
  frames(1);
  // The 33 degrees from the layout are replaced, not added to.
  EXPECT_NEAR(rotationYUp(*at("/From")), 0, 1e-4);
  EXPECT_NEAR(rotationYUp(*at("/To")), 180, 1e-4);
  // This is the z part of a quaternion, the sine of half the angle, not an angle in degrees.
  EXPECT_NEAR(the<RotateAnimation>()->originalZ, 0.5f, 1e-4);  // sin(60° / 2)
}

// A fraction of 1 is the top of the list. The list is 2400 high in a view of 400, so 2000 units
// scroll; at 0.75 a quarter of them, 500, has gone past and the list's top stands at 100 - 500 =
// -400.
TEST_F(SmallBehavioursTest, ScrollMemoryPutsTheListBackWhereItWasLeftAndHoldsIt) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "View", "rect": [0, 100, 500, 400], "components": [ { "class": "ScrollView", "content": "./List" },
        { "class": "UltimaPosicionScrollVertical", "contentScroll": "./List", "activarUltimaPos": true } ],
      "children": [ { "name": "List", "rect": [0, 0, 500, 2400] } ] } ] })");
  load();
  frames(1);
  auto* memory = the<UltimaPosicionScrollVertical>();
  auto* view = at("/View")->get<ScrollView>();
  memory->ActualizaUltimaPos();  // nothing noted yet: the list keeps its place
  view->scrollFraction = 0.75f;
  frames(1);
  // The earlier call with nothing noted must not pull the list back on this frame either.
  EXPECT_FLOAT_EQ(view->scrollFraction, 0.75f);
  memory->UltimaPosicionY();
  EXPECT_FLOAT_EQ(memory->ultimaPosY, 100 - 500);  // a quarter of the 2000 units it scrolls
  // Moves the list back to the top, so that the restored 0.75 can only come from the noted
  // position.
  view->scrollFraction = 1;
  frames(1);
  memory->ActualizaUltimaPos();
  EXPECT_FLOAT_EQ(view->scrollFraction, 0.75f);
  // Once restored, the position is held: a change from elsewhere is undone on the next frame.
  view->scrollFraction = 0.1f;  // the list scrolling itself when shown
  frames(1);
  EXPECT_FLOAT_EQ(view->scrollFraction, 0.75f);
  EXPECT_FLOAT_EQ(canvasRect(*at("/View/List")).y, -400);
}

// The data folder is the test's own, and the assets are never written; the
// log still goes to the fixture's system.
class TextFileTest : public SmallBehavioursTest {
 protected:
  // Works on the real file system, but below a folder the test chooses.
  class DataSystem : public testing_support::FixedSystem {
   public:
    std::string folder;
    std::string dataFolder() const override { return folder; }
    Result<> createFolder(const std::string& path) override {
      std::error_code ec;
      fs::create_directories(path, ec);
      // Success is judged by whether the folder is there afterwards, so one that existed already
      // counts as made.
      if (fs::is_directory(path)) return succeeded();
      return failed("cannot create " + path);
    }
  };
  // The system has to be in place before run builds a runtime from the services.
  void SetUp() override {
    data_.folder = (folder_ / "data").string();
    services_.withSystem(data_);
  }
  // Each call starts a new scene over the same data folder, as a second start of the game would.
  // The text goes into the JSON unescaped, so it must hold no quotes or backslashes.
  void run(const std::string& text) {
    fresh();
    writeLayout("main.json",
                R"({ "objects": [ { "name": "T", "components": [ { "class": "ToTextFile", "textoToTxt": ")" +
                    text + R"(" } ] } ] })");
    load();
    frames(1);
  }
  // Binary mode keeps the bytes as written, accents included. A file that cannot be opened reads
  // as an empty string.
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  DataSystem data_;
};

TEST_F(TextFileTest, WritesOnceInTheDataFolderAndNeverOverwrites) {
  fs::path file = fs::path(data_.folder) / "Chistes" / "Chistes_todo.txt";
  run("primera ¡sí!");
  EXPECT_EQ(read(file), "primera ¡sí!");
  // The file from the first run is still there, so this text must not reach it.
  run("segunda");
  EXPECT_EQ(read(file), "primera ¡sí!");
  EXPECT_FALSE(fs::exists(fs::path(SINO_SOURCE_ASSETS) / "Chistes"));
}

TEST_F(TextFileTest, AFolderThatCannotBeMadeIsLoggedAndPlayGoesOn) {
  // The parent has to exist first, as opening a stream does not create folders.
  fs::create_directories(folder_);
  // A plain file now holds the name of the data folder, so no folder can be created below it and
  // createFolder returns its failure.
  std::ofstream(folder_ / "data") << "a file where the folder should be";
  run("texto");
  EXPECT_TRUE(system_.logged("ToTextFile: no se pudo crear")) << "logged";
  // The scene must still run after the failed write.
  frames(2);
}

}  // namespace
}  // namespace sino
