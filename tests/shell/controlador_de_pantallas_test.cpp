// The alternate screen controller on a small scene of its own, without the
// app shell: its creation rules, where each navigation operation leads, and
// the delayed steps of the start-up, the game screen and the exits.
#include <gtest/gtest.h>

#include "api/ui.h"
#include "shell/ControladorDePantallas.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class ControladorDePantallasTest : public testing_support::SceneFixture {
 protected:
  // Each screen stands both in pantallasJuego, the list that is hidden as a whole, and in a field
  // for its role. A failed ASSERT leaves only this helper and not the test that called it.
  void loadController() {
    writeLayout("main.json", R"({ "objects": [
      { "name": "Logo" }, { "name": "Policy" }, { "name": "Update" }, { "name": "Loading" }, { "name": "Menu" },
      { "name": "Game" }, { "name": "Passed" }, { "name": "Lost" }, { "name": "Final" }, { "name": "Settings" },
      { "name": "Shop" },
      { "name": "Coins", "components": [ { "class": "Text" } ] },
      { "name": "Screens", "components": [ { "class": "ControladorDePantallas", "tiempoCargando": 2,
        "urlUpdate": "https://sino.example/store",
        "pantallasJuego": [ "/Logo", "/Policy", "/Update", "/Loading", "/Menu", "/Game", "/Passed", "/Lost",
                            "/Final", "/Settings", "/Shop" ],
        "pantallaLogo": "/Logo", "pantallaPolitica": "/Policy", "PantallaUpdate": "/Update",
        "pantallaCargando": "/Loading", "pantallaMenu": "/Menu", "pantallaJuego": "/Game",
        "pantallaPasoNivel": "/Passed", "pantallaPerder": "/Lost", "pantallaWinFinal": "/Final",
        "pantallaSettings": "/Settings", "pantallaShop": "/Shop", "textoNumeroMonedas": "/Coins" } ] } ] })");
    load();
    c = the<ControladorDePantallas>();
    ASSERT_NE(c, nullptr);
  }
  // Names the screen last activated, or gives "" before there is one. It says nothing about
  // visibility: after ActivaPantalla(nullptr) it still names the previous screen.
  std::string shown() {
    SceneObject* p = c->pantallaActivada.get();
    return p ? p->name() : "";
  }
  ControladorDePantallas* c = nullptr;
};

TEST_F(ControladorDePantallasTest, CreationFillsOnlyWhatIsAbsentAndLeavesNewCoinsToTheAppShell) {
  // Stored before the load, because the defaults are filled in at creation.
  store_.setInt("MUSIC", 0);
  loadController();
  EXPECT_EQ(store_.getInt("LEVEL"), 1);
  EXPECT_EQ(store_.getInt("VIDAS"), 3);
  EXPECT_EQ(store_.getText("IDIOMA"), "English");
  EXPECT_EQ(store_.getInt("SOUND"), 1);
  EXPECT_EQ(store_.getInt("MUSIC"), 0) << "a stored 0 stays";
  EXPECT_FALSE(store_.has("MONEDAS")) << "a new player's coins are the app shell's to write";
  EXPECT_FALSE(at("/Menu")->shown()) << "every screen hidden at creation";
  EXPECT_FALSE(at("/Logo")->shown());
}

TEST_F(ControladorDePantallasTest, StoredCoinsShowAtCreation) {
  store_.setInt("MONEDAS", 120);
  loadController();
  EXPECT_EQ(c->numeroMonedas, 120);
  EXPECT_EQ(at("/Coins")->get<Text>()->text, "120");
}

TEST_F(ControladorDePantallasTest, WithoutTheAppShellTheStoredConsentDecides) {
  struct Case {
    int politica;
    const char* version;
    // Without consent the policy comes first. With it, a remote version of 2.0.0 leads to the
    // update screen, while 1.0.0 or none at all leads on to loading.
    const char* screen;
  } cases[] = {{0, "", "Policy"}, {1, "", "Loading"}, {1, "1.0.0", "Loading"}, {1, "2.0.0", "Update"}};
  for (auto k : cases) {
    SCOPED_TRACE(std::to_string(k.politica) + " " + k.version);
    store_.clear();
    store_.setInt("POLITICA", k.politica);
    loadController();
    // Set after creation but before any time passes, so the start-up check finds it when it runs.
    c->versionRemote = k.version;
    seconds(0.1);
    EXPECT_EQ(shown(), "Logo");
    // The logo is still up at 0.1 seconds and the decision has been made by 0.25.
    seconds(0.15);
    EXPECT_EQ(shown(), k.screen);
    // Walks a copy of the list, because destroying an object changes its parent's children. The
    // scene must be empty before the next case loads the same layout again.
    for (auto& r : std::vector(runtime_->root().children())) runtime_->destroyNow(r.get());
  }
}

TEST_F(ControladorDePantallasTest, EachNavigationOperationShowsItsScreen) {
  loadController();
  frames(1);
  // Called by name, as a button's press list calls them.
  struct Case {
    const char* op;
    const char* screen;
  } cases[] = {
      {"EntrarEnTienda", "Shop"},   {"SalirDeTienda", "Menu"},     {"EntrarEnSettings", "Settings"},
      {"SalirDeSettings", "Menu"},  {"AbrePantallaJuego", "Game"}, {"HasPerdido", "Lost"},
      {"SalirDePerder", "Game"},    {"SubeDeNivel", "Passed"},     {"SalirDePartida", "Menu"},
      {"AbreWinFinal", "Final"},    {"SalirDeWinFinal", "Menu"},   {"ApareceMenuPrincipal", "Menu"},
      {"SalirDeUpdate", "Loading"},
  };
  for (auto k : cases) {
    // The lookup gives null for a name the class has not registered, so the call below needs this
    // check.
    const OpInfo* op = c->classInfo()->op(k.op);
    ASSERT_NE(op, nullptr) << k.op;
    // No frame runs between the calls, so a delayed step, such as the menu after loading, cannot
    // change the screen before it is checked.
    op->call(c, Arg{});
    EXPECT_EQ(shown(), k.screen) << k.op;
    int visibles = 0;
    // Each shown screen adds 1, so a sum of 1 proves that the switch also hid the previous screen.
    for (auto& p : c->pantallasJuego) visibles += p->shown();
    EXPECT_EQ(visibles, 1) << k.screen << " alone is shown";
  }
  // The last case left Loading on the screen, and this operation must not change that.
  c->ReseteaPartida();
  EXPECT_EQ(shown(), "Loading") << "nothing";
  c->ActivaPantalla(nullptr);
  EXPECT_FALSE(at("/Loading")->shown());
  EXPECT_EQ(shown(), "Loading") << "no screen given: all hidden, the last shown kept";
}

TEST_F(ControladorDePantallasTest, DelayedStepsWaitTheirTimes) {
  loadController();
  c->tiempoLogo = 1000;  // the start-up check stays out of the way
  frames(1);
  c->SalirDeUpdate();
  // The two waits add up to 2.05 seconds and so enclose the layout's tiempoCargando of 2.
  seconds(1.9);
  EXPECT_EQ(shown(), "Loading");
  seconds(0.15);
  EXPECT_EQ(shown(), "Menu") << "the menu after tiempoCargando";

  c->EntraEnPartida();
  // Three frames are 0.05 seconds, too early for the game screen; with the 0.1 seconds below it
  // must have come.
  frames(3);
  EXPECT_EQ(shown(), "Menu");
  seconds(0.1);
  EXPECT_EQ(shown(), "Game") << "the game screen after tiempoEmpiezaPartida";

  c->UpdateGame();
  // The link opens at once, within the call; only quitting is delayed, to between 0.15 and 0.25
  // seconds.
  EXPECT_EQ(system_.opened, std::vector<std::string>{"https://sino.example/store"});
  seconds(0.15);
  EXPECT_FALSE(system_.quit_);
  seconds(0.1);
  EXPECT_TRUE(system_.quit_) << "quits tiempoEntrePantallas after the link";
}

TEST_F(ControladorDePantallasTest, LeavingQuitsAfterAThirdOfASecondFromAnyScreen) {
  for (bool fromMenu : {true, false}) {
    SCOPED_TRACE(fromMenu);
    // The flag belongs to the fixture and would still be true from the first round.
    system_.quit_ = false;
    loadController();
    c->tiempoLogo = 1000;
    frames(1);
    if (fromMenu)
      c->ApareceMenuPrincipal();
    else
      c->EntrarEnTienda();
    c->SalirDeLaApp();
    // The checks at 0.25 and 0.35 seconds enclose a third of a second.
    seconds(0.25);
    EXPECT_FALSE(system_.quit_);
    seconds(0.1);
    EXPECT_TRUE(system_.quit_);
    for (auto& r : std::vector(runtime_->root().children())) runtime_->destroyNow(r.get());
  }
}

TEST_F(ControladorDePantallasTest, TheLanguageFollowsTheStoreAndCambiandoIdiomaWritesIt) {
  loadController();
  frames(1);
  EXPECT_EQ(c->idioma, "English");
  // Store and field both change inside the call, with no frame in between; a value written
  // straight to the store below reaches the field only with the next frame.
  c->CambiandoIdioma("Spanish");
  EXPECT_EQ(store_.getText("IDIOMA"), "Spanish");
  EXPECT_EQ(c->idioma, "Spanish");
  store_.setText("IDIOMA", "German");
  frames(1);
  EXPECT_EQ(c->idioma, "German");
}

}  // namespace
}  // namespace sino
