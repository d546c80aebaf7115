// The remove joker's counts on a level with many answers, and the video
// reward of a joker.
#include <gtest/gtest.h>

#include "quiz/BotonJuego.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// Builds a level of any size from generated layout text, uses a joker on it and reads the effect
// from the answers, the store and the shell. loadLevel fills the quiz's answer list by hand after
// loading, and takenAway counts the answers flagged as pressed, which is how a removed answer
// shows.
class JokersTest : public testing_support::SceneFixture {
 protected:
  // A level of `wrong` wrong answers and one right one.
  void loadLevel(int wrong) {
    std::string answers;
    // The loop runs to `wrong` inclusive, so 3 makes A0 to A3 with A3 the right one. Each piece
    // opens with a comma because it follows the Quiz object.
    for (int i = 0; i <= wrong; ++i)
      answers += R"(, { "name": "A)" + std::to_string(i) +
                 R"(", "components": [ { "class": "BotonJuego", "esElCorrecto": )" +
                 (i == wrong ? "true" : "false") + " } ] }";
    writeLayout("main.json",
                R"({ "objects": [ { "name": "Shell", "components": [ { "class": "IniciandoApp" } ] },
      { "name": "Quiz", "components": [ { "class": "MotorJuego" } ] })" +
                    answers + " ] }");
    load();
    quiz = MotorJuego::instance;
    for (int i = 0; i <= wrong; ++i) quiz->botonJuego.push_back(at("/A" + std::to_string(i)));
    quiz->botonCorrecto = at("/A" + std::to_string(wrong));
    quiz->JuegoEmpezado = true;  // the level is under way
  }
  int takenAway() const {
    int n = 0;
    for (auto& b : quiz->botonJuego)
      if (b->get<BotonJuego>()->yaHasPulsadoEsteBoton) ++n;
    return n;
  }
  MotorJuego* quiz = nullptr;
};

TEST_F(JokersTest, TheRemoveJokerTakesAboutHalfTheWrongAnswers) {
  // Half is rounded up: 3 wrong answers lose 2, 5 lose 3, and a single one is still taken.
  struct Case {
    int wrong, removed;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 3}, {8, 4}};
  for (auto c : cases) {
    SCOPED_TRACE(std::to_string(c.wrong) + " wrong answers");
    store_.clear();
    store_.setInt("COMQUITAUNO", 1);
    loadLevel(c.wrong);
    quiz->ComodinQuitarUno();
    EXPECT_EQ(takenAway(), c.removed);
    EXPECT_EQ(store_.getInt("VIDAS"), 3) << "taking answers away costs no life";
    EXPECT_EQ(store_.getInt("COMQUITAUNO"), 0);
    // The next row loads objects of the same names, so this row's scene has to go first.
    auto roots = runtime_->root().children();
    for (auto& r : roots) runtime_->destroyNow(r.get());
  }
}

TEST_F(JokersTest, AVideoRewardAddsToTheCount) {
  loadLevel(1);
  IniciandoApp* app = IniciandoApp::instance;
  app->comodinVerNumero = 1;
  app->rewardComodinVer = 3;
  quiz->RecompensaComodinVer();
  EXPECT_EQ(store_.getInt("COMVER"), 4);
  EXPECT_EQ(app->comodinVerNumero, 4);
}

}  // namespace
}  // namespace sino
