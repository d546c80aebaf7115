// Pad groups on a small scene: exclusive mode, a controller over two
// managers, and a button's kind and pitch settings changed from outside.
#include <gtest/gtest.h>

#include "api/audio.h"
#include "pad/BotonFxDirect.h"
#include "pad/ControladorPadManager.h"
#include "pad/PadManager.h"
#include "shell/CambiaIdioma.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// The tests depend on the counts and order here. Pads A and B configure two and three sounds, so
// manager One ends up with five buttons; pad C gives manager Two a loop pad at index 0 and a
// normal one at index 1. Only One has botonesConmutables set, the exclusive mode of the first
// test.
constexpr const char* kLayout = R"({
  "templates": [
    { "name": "Btn",
      "components": [ { "class": "Button", "onPress": [". BotonFxDirect.ActivaSonidoFxDirect"] }, { "class": "AudioChannel" },
        { "class": "BotonFxDirect", "fillSonido": "./Fill", "despulsado": "./Up", "pulsado": "./Down",
          "reflejo": "./Up", "objetoTexto1": "./T1", "objetoTexto2": "./T2", "iconoSonido": "./Icon" } ],
      "children": [ { "name": "Up", "components": [ { "class": "Image" } ] },
                    { "name": "Down", "components": [ { "class": "Image" } ] },
                    { "name": "Fill", "components": [ { "class": "Image", "filled": true } ] },
                    { "name": "Icon", "components": [ { "class": "Image" } ] },
                    { "name": "T1", "components": [ { "class": "Text" }, { "class": "CambiaIdioma" } ] },
                    { "name": "T2", "components": [ { "class": "Text" }, { "class": "CambiaIdioma" } ] } ] }
  ],
  "objects": [
    { "name": "Screen",
      "components": [ { "class": "ControladorPadManager", "padsManagers": ["./One", "./Two"],
                        "botonComodin": "./Placeholder", "fill": "./Bar" } ],
      "children": [
        { "name": "One", "components": [ { "class": "PadManager", "pads": ["./A", "./B"], "pantallaPad": "/Screen",
                                           "botonesConmutables": true } ],
          "children": [
            { "name": "A", "components": [ { "class": "ConfiguraBotonFXdirect", "esSecuenciador": true,
                "buttonPrefab": "#Btn", "notInternet": [ { "sonidoFxDirectConf": "audio/loop_beat" },
                                                         { "sonidoFxDirectConf": "audio/loop_bass" } ] } ] },
            { "name": "B", "components": [ { "class": "ConfiguraBotonFXdirect", "esSecuenciador": true,
                "buttonPrefab": "#Btn", "notInternet": [ { "sonidoFxDirectConf": "audio/loop_keys" },
                                                         { "sonidoFxDirectConf": "audio/loop_lead" },
                                                         { "sonidoFxDirectConf": "audio/pad_groove" } ] } ] } ] },
        { "name": "Two", "components": [ { "class": "PadManager", "pads": ["./C"], "pantallaPad": "/Screen" } ],
          "children": [
            { "name": "C", "components": [ { "class": "ConfiguraBotonFXdirect", "buttonPrefab": "#Btn",
                "notInternet": [ { "tipoBoton": "TIPO_LOOP_PAD", "sonidoFxDirectConf": "audio/loop_beat" },
                                 { "tipoBoton": "TIPO_NORMAL", "sonidoFxDirectConf": "audio/pad_drum",
                                   "cambiaNotaConf": false, "semitone_offsetConf": 12 } ] } ] } ] },
        { "name": "Placeholder", "shown": false,
          "components": [ { "class": "AudioChannel" }, { "class": "BotonFxDirect", "fillSonido": "./Fill" } ],
          "children": [ { "name": "Fill", "components": [ { "class": "Image", "filled": true } ] } ] },
        { "name": "Bar", "components": [ { "class": "Image", "filled": true } ] } ] }
  ] })";

// Loads the layout anew for each test, since gtest builds a new fixture every time; no press or
// changed field carries over from one test to another.
class PadGroupsTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    // The layout has to be written before load() can find it.
    writeLayout("main.json", kLayout);
    load();
    frames(2);  // the buttons made in the first frame get their set-up in the second
    one = at("/Screen/One")->get<PadManager>();
    two = at("/Screen/Two")->get<PadManager>();
    controller = the<ControladorPadManager>();
    ASSERT_TRUE(one && two && controller);
    // Two buttons from A and three from B. The tests index up to 4 without a bounds check, so a
    // wrong count must stop here: after a fatal failure in SetUp gtest skips the test body.
    ASSERT_EQ(one->loopsTotales.size(), 5u);
    ASSERT_EQ(two->loopsTotales.size(), 2u);
  }
  // The index counts within one manager's loopsTotales and must be below its size.
  BotonFxDirect* button(PadManager* m, int i) {
    return m->loopsTotales[static_cast<std::size_t>(i)]->get<BotonFxDirect>();
  }
  AudioChannel* channel(PadManager* m, int i) { return button(m, i)->canal(); }
  // Goes through the Button, so the onPress entry of the layout runs ActivaSonidoFxDirect as it
  // would for a player's press.
  void press(PadManager* m, int i) { m->loopsTotales[static_cast<std::size_t>(i)]->get<Button>()->press(); }
  // Filled by SetUp and not owned: the objects belong to the loaded scene.
  PadManager* one = nullptr;
  PadManager* two = nullptr;
  ControladorPadManager* controller = nullptr;
};

TEST_F(PadGroupsTest, InExclusiveModeTheNewLeadSilencesThePreviousOne) {
  // One press starts all five parts, but only the pressed one is heard.
  press(one, 2);
  frames(1);
  // The silent parts must be playing at volume 0, not stopped, or they could not come in later in
  // step with the lead.
  for (int i : {0, 1, 3, 4}) {
    EXPECT_TRUE(channel(one, i)->isPlaying()) << i;
    EXPECT_EQ(channel(one, i)->volume, 0) << i;
  }
  EXPECT_EQ(channel(one, 2)->volume, 1);
  // Part 0 is already running, so this press hands over the lead and does not start the group.
  press(one, 0);
  frames(1);
  EXPECT_EQ(channel(one, 0)->volume, 1);
  EXPECT_EQ(channel(one, 2)->volume, 0) << "the previous lead turns silent at once";
  EXPECT_TRUE(channel(one, 2)->isPlaying()) << "and keeps its place in the loop";
  EXPECT_EQ(one->primerBotonPulsado.get(), one->loopsTotales[0].get());
}

TEST_F(PadGroupsTest, TheControllerStartsTheOtherManagerBehindThePlaceholderAndMirrorsTheLeadsBar) {
  // Only manager One is pressed; whatever happens in Two below is the controller's doing, within
  // three frames.
  press(one, 1);
  frames(3);
  EXPECT_TRUE(controller->activadoPadManger);
  // The controller remembers the scene object of the manager pressed first, not the PadManager
  // component, hence object().
  EXPECT_EQ(controller->primerPadActivado.get(), one->object());
  // The hidden placeholder stands as the first pressed button of Two, so none of its own pads
  // counts as the lead.
  EXPECT_EQ(two->primerBotonPulsado.get(), at("/Screen/Placeholder"));
  EXPECT_TRUE(channel(two, 0)->isPlaying());
  EXPECT_EQ(channel(two, 0)->volume, 0) << "a loop pad of the other group starts silent";
  // One second of a four second loop fills the bar to about 0.25, so the bound of 0.2 below shows
  // that it moves, with some room.
  seconds(1);
  float lead = button(one, 1)->fillSonido->fill;
  EXPECT_GT(lead, 0.2f);
  // Within one frame of the lead's bar (a frame is 1/240 of the 4 s loop).
  EXPECT_NEAR(at("/Screen/Bar")->get<Image>()->fill, lead, 1.0 / 240 + 1e-4);
}

TEST_F(PadGroupsTest, AKindChangedLaterRewritesTheLabelsAndPitchIsLeftAloneWithoutTheNoteFlag) {
  // The normal pad of manager Two: its layout entry has an offset of 12 semitones but the note
  // flag off.
  BotonFxDirect* b = button(two, 1);
  EXPECT_EQ(b->objetoTexto1->text, "FX NORMAL");
  // The second label is the clip's name without its folder: audio/pad_drum gives pad_drum.
  EXPECT_EQ(b->objetoTexto2->text, "pad_drum");
  // The kind is set straight in the field with no call to the button, so the new label has to come
  // from the next frame's update.
  b->botonTipo = TIPO_BOTON_FX::LOOP;
  b->objetoTexto1->object()->get<CambiaIdioma>()->textEng.clear();
  frames(1);
  EXPECT_EQ(b->objetoTexto1->text, "FX LOOP");
  EXPECT_EQ(b->canal()->pitch, 1) << "semitones without the note flag change nothing";

  // With the flag, an octave up: the clip plays at pitch 2, half as long.
  b->botonTipo = TIPO_BOTON_FX::NORMAL;
  // Twelve semitones are one octave, and 2^(12/12) = 2. The frame that follows lets the button
  // take up the flag before it is pressed.
  b->cambiaNota = true;
  frames(1);
  press(two, 1);
  // Calling back() on an empty history would be undefined, so this has to be an ASSERT.
  ASSERT_FALSE(playHistory().empty());
  // A copy, which keeps the values as they were at the start of the sound.
  PlayRecord started = playHistory().back();
  EXPECT_EQ(started.clip, "pad_drum");
  EXPECT_EQ(started.pitch, 2);
  EXPECT_EQ(started.volume, 1);
  // The index is kept because the other pad's start adds a record during the wait, after which
  // back() would be the wrong one.
  std::size_t at = playHistory().size() - 1;
  seconds(0.5);  // (the group's other pad starts meanwhile)
  // Read again from the history, since the copy above cannot show a stop that came later.
  const PlayRecord& heard = playHistory()[at];
  // Half a second of waiting is enough only while the clip lasts under a second at normal pitch; a
  // longer drum sound needs a longer wait.
  ASSERT_GE(heard.stoppedAt, 0);
  // At pitch 2 a clip of 0.6 s would have to stop after 0.3 s, give or take one frame.
  EXPECT_NEAR(heard.stoppedAt - heard.startedAt, b->tiempoSonido / 2, 1.0 / 60);
}

}  // namespace
}  // namespace sino
