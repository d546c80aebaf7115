// Rules of a level that the shipped layout shows only in part: the coin
// table of a passed level, the prize counter, each prize card kind (what it
// pays and the amount its face shows), and the level timer's pause and
// counting up.
#include <gtest/gtest.h>

#include "quiz/CartaPremio.h"
#include "quiz/Cronometro.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// Drives the quiz, a prize card and the level timer directly on a small scene and compares their
// fields, the stored values and the shown texts. loadQuiz builds the shared objects and takes
// extra ones, such as a timer, from the test that needs them. Prize tests follow the order of
// play: PasoNivel offers the prize, VerPremio opens the choice and DescubreCarta pays it.
class LevelRulesTest : public testing_support::SceneFixture {
 protected:
  void loadQuiz(const std::string& extraObjects = "") {
    // The extra objects are spliced in after Cards, inside the same list, so their text must begin
    // with a comma; the empty default adds nothing.
    writeLayout("main.json", R"({ "objects": [
      { "name": "Shell", "components": [ { "class": "IniciandoApp" } ] },
      { "name": "Quiz", "components": [ { "class": "MotorJuego",
          "cartasPremio": [ "/Cards/Lives" ], "botonContinuarNivel": "/Continue", "botonVerPremio": "/SeePrize" } ] },
      { "name": "Continue" }, { "name": "SeePrize" },
      { "name": "Cards", "children": [ { "name": "Lives",
          "components": [ { "class": "CartaPremio", "tipoPremio": "VIDAS", "textoPremio": "/Cards/Lives/Amount" } ],
          "children": [ { "name": "Amount", "components": [ { "class": "Text" } ] } ] } ] })" +
                                 extraObjects + R"( ] })");
    load();
    app = IniciandoApp::instance;
    quiz = MotorJuego::instance;
    ASSERT_TRUE(app && quiz);
  }
  IniciandoApp* app = nullptr;
  MotorJuego* quiz = nullptr;
};

TEST_F(LevelRulesTest, StarsTurnIntoCoins) {
  loadQuiz();
  // Three stars pay the whole base and two pay half, with 101 rounded down to 50. No stars pay
  // half less 15: 100 gives 50 - 15 = 35, and -20 gives -10 - 15 = -25, which takes coins away. A
  // star count of 4 pays nothing.
  struct Case {
    int base, stars, coins;
  } cases[] = {{100, 3, 100}, {100, 2, 50},  {100, 1, 40}, {100, 0, 35},
               {101, 2, 50},  {-20, 0, -25}, {100, 4, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " coins, " + std::to_string(c.stars) + " stars");
    // PasoNivel adds to the purse, so it goes back to 1000 for each row.
    app->numeroMonedas = 1000;
    app->monedasRecompensaNivel = c.base;
    quiz->numeroEstrellasNivel = c.stars;
    quiz->PasoNivel();
    EXPECT_EQ(app->numeroMonedas, 1000 + c.coins);
    EXPECT_EQ(store_.getInt("MONEDAS"), 1000 + c.coins);
  }
}

TEST_F(LevelRulesTest, ThePrizeComesEveryFrequencyPasses) {
  loadQuiz();
  app->frecuenciaPremioNivel = 10;
  // Counting starts at 1, so nine passes bring it to 10 with no prize yet. The tenth pass finds
  // the counter at the frequency, offers the prize and leaves the counter there.
  app->countPremio = 1;
  for (int pass = 1; pass <= 9; ++pass) quiz->PasoNivel();
  EXPECT_EQ(app->countPremio, 10);
  EXPECT_TRUE(at("/Continue")->shown());
  quiz->PasoNivel();
  EXPECT_FALSE(at("/Continue")->shown()) << "the 10th pass offers the prize";
  EXPECT_TRUE(at("/SeePrize")->shown());
  EXPECT_EQ(store_.getInt("PremioCount"), 10) << "the counter waits for a card";
  quiz->PasoNivel();
  EXPECT_TRUE(at("/SeePrize")->shown()) << "a prize left unpicked is offered again";
  quiz->VerPremio();
  at("/Cards/Lives")->get<CartaPremio>()->DescubreCarta();
  EXPECT_EQ(app->countPremio, 1);
  EXPECT_EQ(store_.getInt("PremioCount"), 1) << "a picked card starts the counter again";
  quiz->PasoNivel();
  EXPECT_TRUE(at("/Continue")->shown());
  // The pass just made has moved the counter on from 1, so it is already beyond the new frequency;
  // the prize is offered all the same.
  app->frecuenciaPremioNivel = 1;
  quiz->PasoNivel();
  EXPECT_TRUE(at("/SeePrize")->shown()) << "a frequency of 1 offers it every time";
}

TEST_F(LevelRulesTest, EachCardKindGrantsItsAmount) {
  loadQuiz();
  frames(1);
  CartaPremio* card = at("/Cards/Lives")->get<CartaPremio>();
  Text* amount = at("/Cards/Lives/Amount")->get<Text>();
  ASSERT_TRUE(card && amount);
  EXPECT_EQ(amount->text, "+3") << "from its first frame the card shows what its kind in the layout gives";
  struct Case {
    PREMIO kind;
    const char* key;
    // The shell's count is set to `before` and the store is read for `after`. Their difference is
    // the text on the face, so 100 to 350 must read "+250".
    int before, after;
  } cases[] = {
      {PREMIO::TIEMPO, "COMTIEMPO", 3, 5},   {PREMIO::QUITAR, "COMQUITAUNO", 3, 5},
      {PREMIO::VER, "COMVER", 3, 5},         {PREMIO::VIDAS, "VIDAS", 3, 6},
      {PREMIO::DINERO, "MONEDAS", 100, 350}, {PREMIO::MONTON_MONEDAS, "MONEDAS", 100, 450},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.key);
    app->comodinTiempoNumero = app->comodinQuitarUnoNumero = app->comodinVerNumero = app->numeroVidas = 3;
    app->numeroMonedas = 100;
    card->tipoPremio = c.kind;
    // The kind was changed by hand after the card had drawn itself, so the face has to be drawn
    // again before it is read.
    card->EsteticaCarta();
    EXPECT_EQ(amount->text, "+" + std::to_string(c.after - c.before)) << "the face shows what the card pays";
    // Opens the choice anew for each row; without it the card would stay spent from the row
    // before, as the second DescubreCarta below shows.
    quiz->VerPremio();
    card->DescubreCarta();
    EXPECT_EQ(store_.getInt(c.key), c.after);
    card->DescubreCarta();
    EXPECT_EQ(store_.getInt(c.key), c.after) << "one card per prize, paid once";
  }
}

TEST_F(LevelRulesTest, ThePauseStopsTheCountAndTheClockStaysSilentWithSoundOff) {
  // One object carries the timer with the slider, text and sound channel it works on, so every
  // reference in it is "/Timer".
  loadQuiz(
      R"(, { "name": "Timer", "components": [ { "class": "Cronometro", "tiempoCargando": 15, "tiempoextra": 2,
      "fill": "/Timer", "timerText": "/Timer", "sonidoCronometro": "audio/clock" },
      { "class": "Slider" }, { "class": "Text" }, { "class": "AudioChannel" } ] })");
  Cronometro* crono = at("/Timer")->get<Cronometro>();
  // Sound is switched off before the timer is enabled, so it is off for the whole count.
  store_.setInt("SOUND", 0);
  crono->setEnabled(true);
  crono->puedeEmpezar = true;
  seconds(3);
  crono->PausaEmpieza();
  frames(1);  // the frame that starts the pause still counts
  float before = crono->timerFloatValue();
  seconds(1);
  EXPECT_FLOAT_EQ(crono->timerFloatValue(), before) << "the level time stands still";
  EXPECT_EQ(at("/Timer")->get<Text>()->text, "");
  EXPECT_FALSE(at("/Timer")->get<AudioChannel>()->isPlaying());
  // With the second above this makes 2.1 seconds, just over the tiempoextra of 2, and the pause
  // has ended by itself.
  seconds(1.1);
  EXPECT_FALSE(crono->pausarTiempo);
  seconds(0.5);
  EXPECT_LT(crono->timerFloatValue(), before) << "the count goes on where it stood";
}

TEST_F(LevelRulesTest, CountingUpEndsWhenTheLevelTimeHasPassed) {
  loadQuiz(R"(, { "name": "Timer", "components": [ { "class": "Cronometro", "tiempoCargando": 10,
      "modoCronometro": "ASCENDENTE", "fill": "/Timer", "timerText": "/Timer" }, { "class": "Slider" }, { "class": "Text" } ] })");
  Cronometro* crono = at("/Timer")->get<Cronometro>();
  crono->ResetetValues();
  EXPECT_EQ(at("/Timer")->get<Text>()->text, "0.00");
  crono->setEnabled(true);
  crono->puedeEmpezar = true;
  // The checks at 9.9 and 10.1 seconds stand on either side of the 10 second limit, leaving room
  // for the length of a frame.
  seconds(9.9);
  EXPECT_FALSE(crono->tiempoTerminado);
  seconds(0.2);
  EXPECT_TRUE(crono->tiempoTerminado);
}

// As in play: the level start resets the timer while it is disabled, and
// the popup's Go enables it for the first time, with no early start.
TEST_F(LevelRulesTest, CountingUpFromItsFirstActivationStartsAtZero) {
  loadQuiz(R"(, { "name": "Timer", "components": [ { "class": "Cronometro", "tiempoCargando": 10,
      "modoCronometro": "ASCENDENTE", "fill": "/Timer", "timerText": "/Timer" }, { "class": "Slider" }, { "class": "Text" } ] })");
  Cronometro* crono = at("/Timer")->get<Cronometro>();
  frames(1);
  crono->ResetetValues();
  // puedeEmpezar is not set here, unlike in the test above: enabling the timer is enough to start
  // the count.
  crono->setEnabled(true);
  frames(1);
  // A running count writes zero as "0", while the reset alone writes "0.00".
  EXPECT_EQ(at("/Timer")->get<Text>()->text, "0");
  seconds(1);
  EXPECT_FALSE(crono->tiempoTerminado) << "one second of ten has been counted";
  // The count advances in whole frames, hence the small tolerance around 1.
  EXPECT_NEAR(crono->timerFloatValue(), 1, 0.05);
  seconds(9.1);
  EXPECT_TRUE(crono->tiempoTerminado);
}

}  // namespace
}  // namespace sino
