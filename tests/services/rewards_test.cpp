// Reward buttons before and without a video, the persistent counter, and the
// coin grants of the reward handlers against the app shell's state.
#include <gtest/gtest.h>

#include "api/audio.h"
#include "api/ui.h"
#include "services/BotonReward.h"
#include "services/ContadorReward.h"
#include "services/GestorRecompensas.h"
#include "services/ad_fixture.h"
#include "shell/IniciandoApp.h"

namespace sino {
namespace {

// Checks where coins and reward counts start from, memory or the store, and when they are written
// back. loadShell adds an app shell, its popups and the reward handlers to the ad layout; a test
// then sets the shell's fields and the store to different values, so the result tells which one
// was used. Button tests need startAds before a press can bring up a video.
class RewardsTest : public testing_support::AdFixture {
 protected:
  // The ad layout plus an app shell with the shop, the reward popup and
  // the no-connection popup, and the reward handlers.
  void loadShell(const std::string& shellFields = "") {
    loadAds("", R"(,
      { "name": "Sound", "tag": "SoundSource", "components": [ { "class": "AudioChannel" } ] },
      { "name": "Shop", "shown": true }, { "name": "NoNet", "shown": false },
      { "name": "Reward", "shown": false, "children": [
        { "name": "Icon", "components": [ { "class": "Image" } ] },
        { "name": "Label", "components": [ { "class": "Text" } ] } ] },
      { "name": "Shell", "components": [ { "class": "IniciandoApp", "sonidoRecompensa": "audio/reward",
        "popupShop": "/Shop", "popupRecompensaMonedas": "/Reward", "popupSinConexionGame": "/NoNet")" +
                    shellFields + R"( } ] },
      { "name": "Rewards", "components": [ { "class": "GestorRecompensas",
        "objetoIconoPopRecompensa": "/Reward/Icon", "text_MonedasConseguidas": "/Reward/Label",
        "iconoCompraReward": "ICONS/prize_coins" } ] })");
    app = IniciandoApp::instance;
    gestor = GestorRecompensas::instance;
    ASSERT_NE(app, nullptr);
    ASSERT_NE(gestor, nullptr);
  }
  // Counts over the whole play history, so a test that grants several times must expect a growing
  // number.
  int rewardSounds() const {
    int n = 0;
    for (auto& p : playHistory()) n += p.clip == "reward" && p.oneShot;
    return n;
  }
  IniciandoApp* app = nullptr;
  GestorRecompensas* gestor = nullptr;
};

TEST_F(RewardsTest, JokerPriceGrantsAddThePriceToTheStoredCoinsAtOnce) {
  struct Case {
    const char* grant;  // the operation, as an unlock list names it
    int IniciandoApp::*price;
  } cases[] = {{"RewardVideoTiempo", &IniciandoApp::valorComodinTiempo},
               {"RewardVideoVer", &IniciandoApp::valorComodinVer},
               {"RewardVideoQuitar", &IniciandoApp::valorComodinQuitarUno}};
  loadShell();
  int sounds = 0;
  for (auto c : cases) {
    SCOPED_TRACE(c.grant);
    // With the other two prices at zero, a grant that read the wrong one would add nothing. The
    // expected 170 is the stored 120 plus 50; starting from memory would give 57.
    app->valorComodinTiempo = app->valorComodinVer = app->valorComodinQuitarUno = 0;
    app->*c.price = 50;
    store_.setInt("MONEDAS", 120);
    app->numeroMonedas = 7;  // the stored count is the base, not the one in memory
    gestor->classInfo()->op(c.grant)->call(gestor, {});
    EXPECT_EQ(app->numeroMonedas, 170);
    EXPECT_EQ(store_.getInt("MONEDAS"), 170);
    EXPECT_EQ(rewardSounds(), ++sounds);
    EXPECT_TRUE(at("/Shop")->shown()) << "no popup";
    EXPECT_FALSE(at("/Reward")->shown());
  }
}

TEST_F(RewardsTest, TheShopVideoAddsToTheCoinsHeldAndShowsTheRewardPopup) {
  loadShell();
  app->valorMonedasRewardShop = 200;
  app->numeroMonedas = 300;
  store_.setInt("MONEDAS", 10);
  // Unlike the joker grants, this one starts from memory: 300 plus 200 is 500, where the stored 10
  // would have led to 210.
  gestor->RecompensaVideoShop();
  EXPECT_EQ(app->numeroMonedas, 500);
  EXPECT_EQ(store_.getInt("MONEDAS"), 500);
  EXPECT_EQ(at("/Reward/Label")->get<Text>()->text, "+200");
  EXPECT_EQ(at("/Reward/Icon")->get<Image>()->picture.name(), "prize_coins");
  EXPECT_FALSE(at("/Shop")->shown());
  EXPECT_TRUE(at("/Reward")->shown());
  EXPECT_EQ(rewardSounds(), 1);

  // The label names the shop's video coins whatever the grant.
  gestor->OtorgaMonedas(5);
  EXPECT_EQ(store_.getInt("MONEDAS"), 505);
  EXPECT_EQ(at("/Reward/Label")->get<Text>()->text, "+200");
}

TEST_F(RewardsTest, TheOtherShopRouteStartsFromTheStoredCoinsAndStoresThemAtOnceAndLater) {
  loadShell();
  frames(1);
  app->valorMonedasRewardShop = 200;
  app->numeroMonedas = 999;
  store_.setInt("MONEDAS", 100);
  // Starts from the stored 100, so the result is 300 and the 999 in memory is overwritten.
  gestor->VideoRewardShop();
  EXPECT_EQ(app->numeroMonedas, 300);
  EXPECT_EQ(store_.getInt("MONEDAS"), 300) << "a video's coins are stored in the step that grants them";
  EXPECT_TRUE(at("/Reward")->shown());
  app->numeroMonedas = 310;  // changed before the delayed store
  // Still short of the 0.6 s delay, so the store holds the 300 written at once and not yet the 310
  // in memory.
  seconds(0.5);
  EXPECT_EQ(store_.getInt("MONEDAS"), 300);
  seconds(0.2);
  EXPECT_EQ(store_.getInt("MONEDAS"), 310) << "0.6 s later the count held then is stored";
}

TEST_F(RewardsTest, WithoutAConnectionAPressOpensThePopupAndAsksForNoVideo) {
  loadShell();
  // Loads a video first, so the missing connection is the reason that none is shown.
  startAds();
  ASSERT_FALSE(app->conectadoAInternet);
  call("/Many", "CompruebaBoton");
  EXPECT_TRUE(at("/NoNet")->shown());
  EXPECT_EQ(ads_.screen().showing, AdScreenState::FullScreen::None);
  // The press stops at the button: the advertising object was not even told who asked.
  EXPECT_EQ(AdScript::instance->botonRewardTemporal.get(), nullptr);

  app->conectadoAInternet = true;
  call("/Many", "CompruebaBoton");
  EXPECT_EQ(ads_.screen().showing, AdScreenState::FullScreen::Rewarded);
}

TEST_F(RewardsTest, AnUnlockedOnceOnlyButtonRunsItsListWithoutAVideoAfterARestart) {
  // Both keys are stored before the layout loads, because the button and the counter read them as
  // they start.
  store_.setInt("BOTON_UNA", 1);
  store_.setInt("CUENTA", 4);
  loadAds();
  frames(1);
  auto* once = at("/Once")->get<BotonReward>();
  EXPECT_TRUE(once->haRecompensado);
  EXPECT_TRUE(once->quitarIconoReward);
  EXPECT_FALSE(at("/Once/Icon")->shown());
  EXPECT_EQ(at("/Counter")->get<Text>()->text, "4");
  startAds();
  // The list runs straight away and raises the stored 4 to 5, with the label following in the same
  // step.
  call("/Once", "CompruebaBoton");
  EXPECT_EQ(ads_.screen().showing, AdScreenState::FullScreen::None);
  EXPECT_EQ(store_.getInt("CUENTA"), 5);
  EXPECT_EQ(at("/Counter")->get<Text>()->text, "5");
}

TEST_F(RewardsTest, StoredButtonValuesOtherThanZeroOrOneLeaveTheLayoutsChoice) {
  // A stored 0 or 1 wins over the layout: 0 locks a button the layout had unlocked, and 1 does the
  // reverse. A stored 2 is neither, so both cases with it keep the layout's value.
  struct Case {
    int stored;
    bool layout;
    bool unlocked;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {2, false, false}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " layout " << c.layout);
    newScene();
    store_.setInt("BOTON_UNA", c.stored);
    loadAds();
    // Set between loading and the first frame, since that frame is where the stored value is
    // applied; any later and it would overwrite the result.
    at("/Once")->get<BotonReward>()->haRecompensado = c.layout;
    frames(1);
    EXPECT_EQ(at("/Once")->get<BotonReward>()->haRecompensado, c.unlocked);
    // Starting up must not rewrite the key, not even a value it does not use such as 2.
    EXPECT_EQ(store_.getInt("BOTON_UNA"), c.stored);
  }
}

TEST_F(RewardsTest, TheCounterStartsFromTheStoreAndCountsFromIt) {
  loadAds();
  // Loading alone writes nothing; the key appears with 0 once the first frame has run.
  EXPECT_FALSE(store_.has("CUENTA"));
  frames(1);
  EXPECT_EQ(store_.textOf("CUENTA"), "0");
  EXPECT_EQ(at("/Counter")->get<Text>()->text, "0");
  store_.setInt("CUENTA", 7);  // written behind the counter's back
  auto* counter = at("/Counter")->get<ContadorReward>();
  // Reads the store again before adding, so 7 becomes 8; adding to the 0 it started with would
  // store 1.
  counter->SumaReward();
  EXPECT_EQ(counter->rewardCount, 8);
  EXPECT_EQ(store_.getInt("CUENTA"), 8);
  EXPECT_EQ(at("/Counter")->get<Text>()->text, "8");
}

}  // namespace
}  // namespace sino
