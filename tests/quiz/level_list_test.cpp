// The level list's pieces on their own: a locked tile's press, the progress
// bar past the last question, and the level number labels' forms.
#include <gtest/gtest.h>

#include "api/audio.h"
#include "quiz/ActualizaFillLevels.h"
#include "quiz/LevelConfig.h"
#include "quiz/MotorJuego.h"
#include "quiz/NivelActivo.h"
#include "shell/IniciandoApp.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// Loads one small scene with a level tile, a progress bar and three level labels, then changes the
// quiz's fields or the stored values and checks what the pieces show. The tile is refreshed by
// calling it directly, the labels by running a frame, and the bar in both ways. The stored
// LEVEL_TARLO and the quiz's numeroNivelTarlo are separate values, and tests set whichever the
// piece under test depends on.
class LevelListTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    writeLayout("main.json", R"({ "objects": [
      { "name": "Shell", "components": [ { "class": "IniciandoApp" } ] },
      { "name": "Quiz", "components": [ { "class": "MotorJuego" } ] },
      { "name": "Tile", "components": [ { "class": "Image" }, { "class": "Button" },
          { "class": "LevelConfig", "numeroNivel": "./Number", "star1": "./S1", "star2": "./S2", "star3": "./S3" } ],
        "children": [ { "name": "Number", "components": [ { "class": "Text" } ] },
                      { "name": "S1" }, { "name": "S2" }, { "name": "S3" } ] },
      { "name": "Bar", "components": [ { "class": "Image", "filled": true },
          { "class": "ActualizaFillLevels", "tipoFill": "BRELOKAN", "objetoTextoNivel": "./Text" } ],
        "children": [ { "name": "Text", "components": [ { "class": "Text", "text": "before" } ] } ] },
      { "name": "Before", "components": [ { "class": "Text" }, { "class": "NivelActivo", "tipoDeNivel": "NIVEL_ANTEPARTIDA" } ] },
      { "name": "Playing", "components": [ { "class": "Text" }, { "class": "NivelActivo", "tipoDeNivel": "NIVEL_PARTIDA" } ] },
      { "name": "Passed", "components": [ { "class": "Text" }, { "class": "NivelActivo", "tipoDeNivel": "NIVEL_LEVEL_UP" } ] }
    ] })");
    store_.setInt("LEVEL_TARLO", 1);
    load();
    quiz = MotorJuego::instance;
    tile = the<LevelConfig>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
    // pointers unchecked.
    ASSERT_TRUE(quiz && tile);
    frames(1);
  }
  // The path must name an object that has a Text, as neither lookup is checked.
  std::string text(const std::string& path) { return at(path)->get<Text>()->text; }
  MotorJuego* quiz = nullptr;
  LevelConfig* tile = nullptr;
};

TEST_F(LevelListTest, ALockedTileDoesNothingAndAnUnlockedOneShowsItsStars) {
  tile->InitLevel(6);
  // The tile stands for level 6, so a quiz at level 5 keeps it locked; at 6, its own number, it
  // opens further down.
  quiz->numeroNivelTarlo = 5;
  tile->ConfiguraBotonNivel();
  EXPECT_FALSE(tile->activado);
  EXPECT_FALSE(tile->object()->get<Button>()->usable);
  // Earlier steps may have played sounds, so the press is judged by the history not growing.
  std::size_t sounds = playHistory().size();
  tile->AbreNivel();
  EXPECT_EQ(playHistory().size(), sounds) << "a locked tile plays no sound";
  EXPECT_EQ(quiz->numeroNivelTarlo, 5);
  EXPECT_FALSE(quiz->botonModoJuegoPulsado);

  // Stars light from the left, so 2 shows the first two. Stored counts outside 0 to 3, here -1 and
  // 4, show none.
  struct Case {
    int stored;
    bool s1, s2, s3;
  } cases[] = {{0, false, false, false},
               {-1, false, false, false},
               {2, true, true, false},
               {3, true, true, true},
               {4, false, false, false}};
  quiz->numeroNivelTarlo = 6;
  store_.setInt("LEVEL_TARLO", 7);  // level 6 passed: its stored stars show
  for (auto c : cases) {
    SCOPED_TRACE(c.stored);
    store_.setInt("LevelStars_6", c.stored);
    // The stars change only through this call, so it follows each new stored count.
    tile->ConfiguraBotonNivel();
    EXPECT_TRUE(tile->activado);
    EXPECT_EQ(at("/Tile/S1")->shown(), c.s1);
    EXPECT_EQ(at("/Tile/S2")->shown(), c.s2);
    EXPECT_EQ(at("/Tile/S3")->shown(), c.s3);
  }
  EXPECT_EQ(text("/Tile/Number"), "6");
}

TEST_F(LevelListTest, TheBarFollowsTheStoredLevelAndReadsTheWholeBankFromTheLastLevelOn) {
  quiz->numerosDePreguntas = 500;
  store_.setInt("LEVEL_TARLO", 12);
  // Set once, before the first frame; the bar still picks up the later stored level without it
  // being set again.
  quiz->activaFills = true;
  frames(1);
  auto* bar = the<ActualizaFillLevels>();
  // 12 of 500 questions is 12 / 500 = 0.024.
  EXPECT_FLOAT_EQ(bar->valorFill, 0.024f);
  EXPECT_FLOAT_EQ(at("/Bar")->get<Image>()->fill, 0.024f);
  EXPECT_EQ(text("/Bar/Text"), "12/500");
  store_.setInt("LEVEL_TARLO", 501);
  frames(1);
  // The bar's own value is not capped and goes to 501 / 500 = 1.002; the picture's fill stops at 1
  // and the text at 500.
  EXPECT_FLOAT_EQ(bar->valorFill, 501.0f / 500);
  EXPECT_FLOAT_EQ(at("/Bar")->get<Image>()->fill, 1) << "shown full";
  EXPECT_EQ(text("/Bar/Text"), "500/500") << "after the final win";
  // The level in the text is held to the number of questions: level 2 of a bank of 1 reads 1/1,
  // while 9 of 10 is left as it is.
  struct Case {
    int questions, level;
    const char* text;
  } cases[] = {{500, 500, "500/500"}, {1, 1, "1/1"}, {1, 2, "1/1"}, {10, 9, "9/10"}};
  for (auto c : cases) {
    SCOPED_TRACE(c.text);
    quiz->numerosDePreguntas = c.questions;
    store_.setInt("LEVEL_TARLO", c.level);
    bar->CambiaFills();
    EXPECT_EQ(text("/Bar/Text"), c.text);
  }
}

TEST_F(LevelListTest, LabelsFollowTheLevelEveryFrame) {
  // Both level numbers get the same value, so the labels differ only in form: plain before play,
  // three digits while playing and after passing.
  quiz->numeroNivelTarlo = 7;
  quiz->numeroNivelActivo = 7;
  frames(1);
  EXPECT_EQ(text("/Before"), "7");
  EXPECT_EQ(text("/Playing"), "007");
  EXPECT_EQ(text("/Passed"), "007");
}

}  // namespace
}  // namespace sino
