// The app shell's creation rules, counters, switcher and start-up edges
// that the shipped layout cannot show (a variant without music, a stored
// joker count, a missing remote object).
#include <gtest/gtest.h>

#include "api/audio.h"
#include "api/ui.h"
#include "shell/IniciandoApp.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class IniciandoAppTest : public testing_support::SceneFixture {
 protected:
  // A small shell: two screens, the music icons and both channels.
  void loadShell(const std::string& extra = "") {
    // The extra text goes inside the shell's component, right after botonesMusica, so it has to
    // start with a comma and hold complete fields.
    writeLayout("main.json", R"({ "objects": [
      { "name": "Music", "tag": "MusicSource", "components": [ { "class": "AudioChannel" } ] },
      { "name": "Sound", "tag": "SoundSource", "components": [ { "class": "AudioChannel" } ] },
      { "name": "Logo" }, { "name": "Menu" }, { "name": "Loading" }, { "name": "Final" },
      { "name": "MusicOn" }, { "name": "MusicOff" }, { "name": "MusicSwitch" },
      { "name": "Coins", "components": [ { "class": "Text" }, { "class": "NumeroMonedas" } ] },
      { "name": "Lives", "components": [ { "class": "Text" }, { "class": "NumeroVidas" } ] },
      { "name": "Shell", "components": [ { "class": "IniciandoApp", "tiempoCargando": 2,
        "pantallasJuego": [ "/Logo", "/Menu", "/Loading", "/Final" ],
        "pantallaLogo": "/Logo", "pantallaMenu": "/Menu", "pantallaCargando": "/Loading", "pantallaWinFinal": "/Final",
        "objetoMusicaOn": "/MusicOn", "objetoMusicaOff": "/MusicOff", "botonesMusica": [ "/MusicSwitch" ])" +
                                 extra + R"( } ] } ] })");
    load();
    // Taken anew on every load, because tests that load twice destroy the previous shell and its
    // pointer with it.
    app = IniciandoApp::instance;
    ASSERT_NE(app, nullptr);
  }
  IniciandoApp* app = nullptr;
};

TEST_F(IniciandoAppTest, StoredJokerCountsAreKeptOrClampedToZero) {
  struct Case {
    int stored;
    int loaded;
  } cases[] = {{1, 1}, {7, 7}, {0, 0}, {-4, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.stored);
    store_.clear();
    // Only two of the three jokers are stored. The third stays absent and must get its default of
    // 3, both in the field and in the store.
    store_.setInt("COMTIEMPO", c.stored);
    store_.setInt("COMVER", c.stored);
    loadShell();
    EXPECT_EQ(app->comodinTiempoNumero, c.loaded);
    EXPECT_EQ(app->comodinVerNumero, c.loaded);
    // The clamp is written back: a stored -4 becomes 0 in the store too, and not just in the
    // field.
    EXPECT_EQ(store_.getInt("COMTIEMPO"), c.loaded);
    EXPECT_EQ(app->comodinQuitarUnoNumero, 3);
    EXPECT_EQ(store_.getInt("COMQUITAUNO"), 3);
    scene().destroyNow(at("/Shell"));
    // A copy of the list, taken once the shell is gone, so that destroying the objects does not
    // disturb the loop.
    auto roots = runtime_->root().children();
    for (auto& r : roots) runtime_->destroyNow(r.get());
  }
}

TEST_F(IniciandoAppTest, WithoutMusicTheStoredChoiceStaysAndTheSwitchesHide) {
  // A choice saved earlier survives the variant without music; the second half of the test shows
  // that 0 is written only when nothing is stored.
  store_.setInt("MUSIC", 1);
  loadShell(R"(, "sinMusica": true)");
  EXPECT_EQ(store_.getInt("MUSIC"), 1);
  EXPECT_FALSE(at("/MusicSwitch")->shown());

  store_.clear();
  scene().destroyNow(at("/Shell"));
  auto roots = runtime_->root().children();
  for (auto& r : roots) runtime_->destroyNow(r.get());
  loadShell(R"(, "sinMusica": true)");
  EXPECT_EQ(store_.getInt("MUSIC"), 0) << "a first run of the variant without music stores 0";
  EXPECT_FLOAT_EQ(app->musicSource->volume, 0);
  EXPECT_TRUE(at("/MusicOff")->shown());
  EXPECT_FALSE(at("/MusicOn")->shown());
}

TEST_F(IniciandoAppTest, CountersShowClampedCoinsAndRawLives) {
  loadShell();
  frames(1);
  EXPECT_EQ(at("/Coins")->get<Text>()->text, "300");
  EXPECT_EQ(at("/Lives")->get<Text>()->text, "3");
  // The counter reads the shell's field and not the store, so this change leaves the text at 3.
  store_.setInt("VIDAS", 1);
  frames(1);
  EXPECT_EQ(at("/Lives")->get<Text>()->text, "3") << "stored lives show once the quiz loads them";
  // Coins below zero show as 0, while lives are shown as they are, so -1 stays visible.
  app->numeroMonedas = -20;
  app->numeroVidas = -1;
  frames(1);
  EXPECT_EQ(at("/Coins")->get<Text>()->text, "0");
  EXPECT_EQ(at("/Lives")->get<Text>()->text, "-1");
}

TEST_F(IniciandoAppTest, SwitchingToNoScreenHidesAllAndKeepsTheLastShown) {
  loadShell();
  app->ActivaPantalla(at("/Menu"));
  app->ActivaPantalla(nullptr);
  EXPECT_FALSE(at("/Menu")->shown());
  EXPECT_EQ(app->pantallaActivada.get(), at("/Menu"));
  // MusicOn is not listed in pantallasJuego, so hiding the screens does not touch it.
  app->PopupAbre(at("/MusicOn"));
  app->ActivaPantalla(at("/Logo"));
  EXPECT_TRUE(at("/MusicOn")->shown()) << "the switcher leaves popups alone";
}

TEST_F(IniciandoAppTest, ResetFromTheFinalScreenGoesThroughLoading) {
  loadShell();
  store_.setInt("PremioCount", 5);
  // From the logo the reset does nothing, so the count of 5 stays; from the final screen the same
  // call sets it to 1.
  app->ActivaPantalla(at("/Logo"));
  app->Resetea();
  EXPECT_EQ(store_.getInt("PremioCount"), 5) << "neither the menu nor the final screen is shown";
  app->ActivaPantalla(at("/Final"));
  app->Resetea();
  EXPECT_EQ(store_.getInt("PremioCount"), 1);
  EXPECT_EQ(app->pantallaActivada.get(), at("/Loading"));
  // Just past the tiempoCargando of 2, when loading gives way to the menu.
  seconds(2.05);
  EXPECT_EQ(app->pantallaActivada.get(), at("/Menu"));
}

TEST_F(IniciandoAppTest, LoadingCounterRunsItsCourseAndResets) {
  loadShell();
  frames(1);
  app->ActivaPantalla(at("/Loading"));
  // The first frame on the loading screen already counts, which gives 1/60.
  frames(1);
  EXPECT_TRUE(app->tiempoEmpieza);
  EXPECT_NEAR(app->timerFloat, 1.0 / 60, 1e-6);
  seconds(1);
  app->ActivaPantalla(at("/Menu"));
  // About 1.52 seconds are counted here, still short of 2. The 0.6 seconds below carry it to about
  // 2.12, yet the counter stops at exactly 2.
  seconds(0.5);
  EXPECT_TRUE(app->tiempoEmpieza) << "a running counter finishes its run on another screen";
  seconds(0.6);
  EXPECT_FALSE(app->tiempoEmpieza);
  EXPECT_FLOAT_EQ(app->timerFloat, 2);
  EXPECT_EQ(app->timerInt, 2);
  app->ReseteaCronometro();
  EXPECT_FLOAT_EQ(app->timerFloat, 0);
}

TEST_F(IniciandoAppTest, WithoutARemoteObjectTheStartUpCheckKeepsOwnValues) {
  store_.setInt("POLITICA", 1);
  loadShell();
  frames(1);
  // Long enough for the start-up check to have run. With no remote version it compares equal to
  // the game's own, so the way leads to loading and not to an update.
  seconds(3.05);
  EXPECT_EQ(app->versionRemote, app->versionJuegoActual);
  EXPECT_EQ(app->pantallaActivada.get(), at("/Loading"));
  EXPECT_EQ(app->tiempoExtraComodin, 5);
  EXPECT_EQ(app->frecuenciaPremioNivel, 10);
  EXPECT_TRUE(app->inicioTerminado);
}

TEST_F(IniciandoAppTest, ASecondShellDestroysItsOwnObject) {
  loadShell();
  writeLayout("second.json",
              R"({ "objects": [ { "name": "Shell2", "components": [ { "class": "IniciandoApp" } ] } ] })");
  // Loaded beside the first layout, which stays in place, so two shells meet.
  load("second.json");
  frames(1);
  EXPECT_EQ(at("/Shell2"), nullptr);
  // The first shell keeps its place; the newcomer neither replaces nor clears the shared pointer.
  EXPECT_EQ(IniciandoApp::instance, app);
}

}  // namespace
}  // namespace sino
