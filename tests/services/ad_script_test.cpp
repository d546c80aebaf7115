// The advertising object against the local ad network: the interstitial
// counting rules, the reward dispatch and its effect on the count, the unit
// ids in use, the notifications' log lines and a reward that the process
// did not live to deliver.
#include <gtest/gtest.h>

#include "api/audio.h"
#include "api/settings.h"
#include "services/AdScript.h"
#include "services/BotonReward.h"
#include "services/RemoteConfigMain.h"
#include "services/ad_fixture.h"
#include "shell/IniciandoApp.h"

namespace sino {
namespace {

// Drives the advertising object through frames and seconds of scene time and compares its fields
// with what the local network was asked for and shows, and with the stored reward count. A test
// loads the layout, then usually calls startAds, since no ad is requested before the delayed
// initialisation. A reward goes from a button press to the network, into the store as pending, and
// reaches the button's unlock list in a later frame. Tests that loop over cases rebuild the scene
// with newScene, but the store and the network, with its settings, carry over from pass to pass.
class AdScriptTest : public testing_support::AdFixture {};

TEST_F(AdScriptTest, InitialisesOneSecondAfterItsFirstFrameWithTheTestUnitsWithoutARemoteObject) {
  loadAds();
  frames(1);
  seconds(0.95);
  EXPECT_EQ(ads_.lastUnit(AdFormat::Interstitial), "") << "nothing is requested before the initialisation";
  // 0.95 s and 0.1 s add up to 1.05 s after the first frame, just past the one second the
  // initialisation waits.
  seconds(0.1);
  EXPECT_TRUE(ad->test);
  EXPECT_EQ(ad->interstitial_Ad_ID, "test-interstitial");
  EXPECT_EQ(ads_.lastUnit(AdFormat::Interstitial), "test-interstitial");
  EXPECT_EQ(ads_.lastUnit(AdFormat::Rewarded), "test-rewarded");
  EXPECT_EQ(ads_.lastUnit(AdFormat::Banner), "") << "the banner waits for its request";
  // The loads were requested at about 1 s and take 0.5 s, so 0.6 s more is enough for them to
  // finish.
  seconds(0.6);
  EXPECT_TRUE(ads_.lastLoaded(AdFormat::Interstitial));
  EXPECT_TRUE(system_.logged("HandleAdLoaded event received"));
}

TEST_F(AdScriptTest, AnEmptyProductionIdReplacesAllThreeWithTheSecondSet) {
  // One empty id swaps the whole set. In the third case rewardedAd_ID alone is empty, yet the
  // layout's banner_id "mine" is given up for sino-banner-2. The last case also sets
  // interstitial_Ad_ID_Reserva, so the interstitial becomes "other" while the remaining two ids
  // keep the defaults of the second set.
  struct Case {
    const char* fields;
    const char* banner;
    const char* interstitial;
    const char* rewarded;
  } cases[] = {
      {R"(, "test": false)", "sino-banner-1", "sino-interstitial-1", "sino-rewarded-1"},
      {R"(, "test": false, "banner_id": "")", "sino-banner-2", "sino-interstitial-2", "sino-rewarded-2"},
      {R"(, "test": false, "rewardedAd_ID": "", "banner_id": "mine")", "sino-banner-2", "sino-interstitial-2",
       "sino-rewarded-2"},
      {R"(, "test": false, "interstitial_Ad_ID": "", "interstitial_Ad_ID_Reserva": "other")", "sino-banner-2",
       "other", "sino-rewarded-2"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fields);
    newScene();
    loadAds(c.fields);
    // Read straight after loading, so the swap has to be done before startAds and the
    // initialisation.
    EXPECT_EQ(ad->banner_id, c.banner);
    EXPECT_EQ(ad->interstitial_Ad_ID, c.interstitial);
    EXPECT_EQ(ad->rewardedAd_ID, c.rewarded);
    startAds();
    // Initialisation requests the interstitial and the rewarded video but no banner, so the banner
    // must be asked for before its unit can be compared.
    ad->VerPublicidad(1);
    EXPECT_EQ(ads_.lastUnit(AdFormat::Banner), c.banner) << "test false: the production units stay";
    EXPECT_EQ(ads_.lastUnit(AdFormat::Interstitial), c.interstitial);
    EXPECT_EQ(ads_.lastUnit(AdFormat::Rewarded), c.rewarded);
  }
}

TEST_F(AdScriptTest, TheRemoteTestFlagReadAtInitialisationDecidesForTheWholeRun) {
  loadAds("", R"(, { "name": "Remote", "components": [ { "class": "RemoteConfigMain" } ] })");
  frames(1);  // the unavailable service leaves the fallback values: publicidad_test 0, frequency 8
  seconds(1.1);
  EXPECT_FALSE(ad->test);
  EXPECT_EQ(ads_.lastUnit(AdFormat::Rewarded), "sino-rewarded-1");
  EXPECT_EQ(ad->frecuenciaAnuncios, 8);
  // Changed after the initialisation has read it: the banner requested below still uses the
  // production unit, although the remote flag now says test.
  RemoteConfigMain::instance->publicidad_test = 1;
  RemoteConfigMain::instance->frecuenciaAnuncios = 3;
  frames(1);
  EXPECT_EQ(ad->frecuenciaAnuncios, 3) << "the frequency follows the remote object every frame";
  ad->VerPublicidad(1);
  EXPECT_EQ(ads_.lastUnit(AdFormat::Banner), "sino-banner-1");
  EXPECT_EQ(ad->rewardedAd_ID, "sino-rewarded-1");
}

TEST_F(AdScriptTest, EveryFifthCountedRequestComesDueAndResetsTheCountShownOrNot) {
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "an interstitial is loaded" : "nothing is loaded");
    newScene();
    // Must be set before startAds, because the first loads happen there; with a rate of 0 they
    // fail and no interstitial is ready.
    ads_.config().fillRate = loaded ? 1 : 0;
    loadAds(R"(, "frecuenciaAnuncios": 5)");
    startAds();
    for (int i = 1; i <= 4; ++i) {
      // The argument 2 makes a counted interstitial request, where 1 asks for the banner. With a
      // frequency of 5 the count goes 1, 2, 3, 4 with nothing shown, and the fifth call brings it
      // back to 0.
      ad->VerPublicidad(2);
      EXPECT_EQ(ad->contadorAnuncios, i);
      EXPECT_FALSE(interstitialOnScreen());
    }
    EXPECT_TRUE(ad->activarContador);
    EXPECT_TRUE(ad->puedeMostrarInterstitial);
    ad->VerPublicidad(2);
    EXPECT_EQ(interstitialOnScreen(), loaded);
    EXPECT_EQ(ad->contadorAnuncios, 0);
    // The network outlives newScene, so an interstitial left open here would still be on screen
    // when the next pass expects none.
    if (loaded) closeAndReload();
    ads_.config().fillRate = 1;
  }
}

TEST_F(AdScriptTest, ADirectRequestShowsWhatIsLoadedAndOtherwiseLeavesTheCount) {
  for (bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "an interstitial is loaded" : "nothing is loaded");
    newScene();
    ads_.config().fillRate = loaded ? 1 : 0;
    loadAds(R"(, "frecuenciaAnuncios": 5)");
    startAds();
    for (int i = 0; i < 3; ++i) ad->VerPublicidad(2);
    ASSERT_EQ(ad->contadorAnuncios, 3);
    // The direct request ignores how far the count has got. It resets the count only when
    // something was shown: 3 becomes 0 with an interstitial loaded and stays 3 without one.
    ad->ShowInterstitialDirect();
    EXPECT_FALSE(ad->activarContador);
    EXPECT_EQ(interstitialOnScreen(), loaded);
    EXPECT_EQ(ad->contadorAnuncios, loaded ? 0 : 3);
    if (loaded) {
      EXPECT_EQ(ads_.screen().unitId, "test-interstitial");
      EXPECT_FALSE(ads_.lastLoaded(AdFormat::Interstitial)) << "the next one is requested at once";
      closeAndReload();
      EXPECT_TRUE(ads_.lastLoaded(AdFormat::Interstitial));
    }
    ads_.config().fillRate = 1;
  }
}

TEST_F(AdScriptTest, AnInterstitialRequestIsRefusedUntilOneSetsTheFlag) {
  loadAds(R"(, "frecuenciaAnuncios": 1)");
  startAds();
  // With a frequency of 1 the first counted request would already be due, so the count cannot be
  // what holds this call back. It is refused because no VerPublicidad call came before it to set
  // the flag.
  ad->ShowInterstitial();
  EXPECT_FALSE(interstitialOnScreen());
  EXPECT_EQ(ad->contadorAnuncios, 0);
}

TEST_F(AdScriptTest, ARewardJustBeforeACountedInterstitialPushesItBackByTwo) {
  // The push back applies when the next counted request would be the due one. At frequency 5 and
  // counter 4 the reward leaves 2, so requests reach 3 and 4 silently and 5 shows. At frequency 1
  // and counter 0 it leaves -2, so -1 and 0 are silent and 1 shows. Counter 3 of 5 is not next in
  // line and stays 3, which leaves one silent request.
  struct Case {
    int frequency;
    int counter;
    int after;
    int silentRequests;  // counted requests that show nothing afterwards
  } cases[] = {{5, 4, 2, 2}, {1, 0, -2, 2}, {5, 3, 3, 1}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << "frequency " << c.frequency << " counter " << c.counter);
    newScene();
    // newScene keeps the store, and a CUENTA left by the previous case would break the check for
    // exactly 1 below.
    store_.clear();
    loadAds(R"(, "frecuenciaAnuncios": )" + std::to_string(c.frequency));
    startAds();
    for (int i = 0; i < c.counter; ++i) ad->VerPublicidad(2);
    ASSERT_EQ(ad->contadorAnuncios, c.counter);
    earnWith("/Many");
    EXPECT_EQ(ad->contadorAnuncios, c.after);
    EXPECT_EQ(store_.getInt("CUENTA"), 1);
    for (int i = 0; i < c.silentRequests; ++i) {
      ad->VerPublicidad(2);
      EXPECT_FALSE(interstitialOnScreen()) << "request " << i + 1;
    }
    ad->VerPublicidad(2);
    EXPECT_TRUE(interstitialOnScreen());
    // Leaves the screen free and an interstitial loaded, since the next case uses the same
    // network.
    closeAndReload();
  }
}

TEST_F(AdScriptTest, TheRewardNotificationsLogAndRequestTheNextVideo) {
  loadAds();
  startAds();
  earnWith("/Many");
  EXPECT_TRUE(system_.logged("ha recompensado"));
  EXPECT_TRUE(system_.logged("se ha cerrado"));
  EXPECT_TRUE(ads_.lastLoaded(AdFormat::Rewarded)) << "a new video after the reward and the close";

  // Makes the show itself fail although a video is loaded, which is a different path from having
  // no video at all.
  ads_.failNextRewardedShow();
  call("/Many", "CompruebaBoton");
  frames(1);
  EXPECT_TRUE(system_.logged("ha fallado"));
  EXPECT_EQ(store_.getInt("CUENTA"), 1) << "a video that fails to show grants nothing";
  // The failure has to request another video too; 0.6 s covers its 0.5 s load.
  seconds(0.6);
  EXPECT_TRUE(ads_.lastLoaded(AdFormat::Rewarded));

  call("/Many", "CompruebaBoton");
  // Closed without watchToEnd, so the close is reported with no reward before it and the count
  // stays at 1.
  ads_.closeFullScreen();
  frames(1);
  EXPECT_EQ(store_.getInt("CUENTA"), 1) << "a video closed early grants nothing";
}

TEST_F(AdScriptTest, WithNoVideoLoadedAPressGrantsNothingAndMayBeRepeated) {
  ads_.config().fillRate = 0;
  loadAds();
  startAds();
  call("/Many", "CompruebaBoton");
  EXPECT_EQ(ads_.screen().showing, AdScreenState::FullScreen::None);
  // The press is remembered even though no video could start: the key and the button are kept as
  // the last ones that asked.
  EXPECT_EQ(ad->keyBotonTemporal, "Many");
  EXPECT_EQ(ad->botonRewardTemporal.get(), at("/Many"));
  // Gives a late notification the chance to arrive before the count is checked.
  frames(2);
  EXPECT_EQ(store_.getInt("CUENTA"), 0);
}

TEST_F(AdScriptTest, OnceOnlyAndManyTimesButtonsTakeTheirRewards) {
  loadAds();
  startAds();
  auto* once = at("/Once")->get<BotonReward>();
  auto* many = at("/Many")->get<BotonReward>();
  EXPECT_EQ(many->keyRewardBoton, "Many") << "an empty key becomes the object's name";
  EXPECT_EQ(store_.textOf("Many"), "0");

  earnWith("/Many");
  earnWith("/Many");
  EXPECT_EQ(store_.getInt("CUENTA"), 2) << "one run of the unlock list per reward";
  EXPECT_EQ(store_.getInt("Many"), 0) << "a many-times button never stores 1";
  EXPECT_FALSE(many->haRecompensado);

  // The once-only button takes the same route but stores 1 under its key and marks itself
  // unlocked; its list raises the shared count from 2 to 3.
  earnWith("/Once");
  EXPECT_EQ(store_.getInt("BOTON_UNA"), 1);
  EXPECT_TRUE(once->haRecompensado);
  EXPECT_EQ(store_.getInt("CUENTA"), 3);
  frames(1);
  EXPECT_FALSE(at("/Once/Icon")->shown());
  EXPECT_TRUE(once->quitarIconoReward);
  // Once unlocked, a press runs the list directly, so the count goes from 3 to 4 without an ad.
  call("/Once", "CompruebaBoton");
  EXPECT_EQ(ads_.screen().showing, AdScreenState::FullScreen::None) << "unlocked: no video";
  EXPECT_EQ(store_.getInt("CUENTA"), 4);
}

TEST_F(AdScriptTest, AOnceOnlyRewardWhoseKeyAlreadyHoldsOneRunsNothing) {
  loadAds();
  startAds();
  call("/Once", "CompruebaBoton");
  ASSERT_EQ(ads_.screen().showing, AdScreenState::FullScreen::Rewarded);
  store_.setInt("BOTON_UNA", 1);  // unlocked elsewhere while the video played
  ads_.watchToEnd();
  frames(1);
  // The reward notification did arrive, as its log line shows, so the zero comes from the 1
  // already stored and not from a lost reward.
  EXPECT_EQ(store_.getInt("CUENTA"), 0);
  EXPECT_FALSE(at("/Once")->get<BotonReward>()->haRecompensado);
  EXPECT_TRUE(system_.logged("ha recompensado"));
}

TEST_F(AdScriptTest, AReportedRewardIsRecordedUntilGrantedAndGrantedAfterARestart) {
  loadAds();
  startAds();
  call("/Many", "CompruebaBoton");
  ads_.watchToEnd();
  // The service has reported the reward; the game has not heard of it yet.
  EXPECT_EQ(store_.textOf("RECOMPENSA_PENDIENTE"), "Many");
  // The pending key is written while watchToEnd runs, but the grant waits for the next frame. That
  // gap is what the second half of the test cuts short.
  EXPECT_EQ(store_.getInt("CUENTA"), 0);
  frames(1);
  EXPECT_EQ(store_.getInt("CUENTA"), 1);
  EXPECT_FALSE(store_.has("RECOMPENSA_PENDIENTE")) << "granted and cleared in one step";

  // The same report, and the process dies before the next frame.
  seconds(0.6);
  call("/Many", "CompruebaBoton");
  ASSERT_TRUE(ads_.watchToEnd());
  // Drops the posted notification before any frame can run it, while the store keeps the pending
  // key.
  newScene();
  loadAds();
  frames(1);
  // 0.9 s is still before the initialisation, so the count stays at 1; the next 0.2 s crosses the
  // one second mark and the pending reward makes it 2.
  seconds(0.9);
  EXPECT_EQ(store_.getInt("CUENTA"), 1);
  seconds(0.2);
  EXPECT_EQ(store_.getInt("CUENTA"), 2) << "granted at initialisation, to the button that asked";
  EXPECT_FALSE(store_.has("RECOMPENSA_PENDIENTE"));
  EXPECT_TRUE(system_.logged("recompensa pendiente de Many"));
}

TEST_F(AdScriptTest, TheBannerIsCreatedOnceShownAgainAndHiddenByEitherRemoval) {
  loadAds("", R"(, { "name": "Shell", "components": [ { "class": "IniciandoApp" } ] })");
  startAds();
  ad->VerPublicidad(1);
  EXPECT_TRUE(ad->activadoBanner);
  // activadoBanner is set by the request itself, but the banner becomes visible only when its 0.5
  // s load has finished.
  EXPECT_FALSE(ads_.screen().bannerVisible);
  seconds(0.6);
  EXPECT_TRUE(ads_.screen().bannerVisible);
  EXPECT_TRUE(system_.logged("HandleAdLoaded event received"));
  EXPECT_TRUE(system_.logged("HandleAdLeavingApplication event received"));
  ad->RemoveBanner();
  EXPECT_FALSE(ad->activadoBanner);
  EXPECT_FALSE(ads_.screen().bannerVisible);
  // Visible in the same step, with no time for a load, so the hidden banner was reused.
  ad->VerPublicidad(1);
  EXPECT_TRUE(ads_.screen().bannerVisible) << "the existing banner shows again, no new load";
  // The app shell's route must clear the advertising object's flag as well as hide the banner.
  IniciandoApp::instance->DesactivarBanner();
  EXPECT_FALSE(ad->activadoBanner);
  EXPECT_FALSE(ads_.screen().bannerVisible);
}

TEST_F(AdScriptTest, ABannerThatFailsToLoadIsOnlyLogged) {
  ads_.config().fillRate = 0;
  loadAds();
  startAds();
  ad->VerPublicidad(1);
  seconds(0.6);
  EXPECT_TRUE(system_.logged("HandleFailedToReceiveAd event received with message: No fill."));
  // A new load would now succeed, so a banner that stays invisible after 0.6 s shows that the
  // second request started none.
  ads_.config().fillRate = 1;
  ad->VerPublicidad(1);
  seconds(0.6);
  EXPECT_FALSE(ads_.screen().bannerVisible) << "no retry: the empty banner is only shown again";
  EXPECT_TRUE(ad->activadoBanner);
}

TEST_F(AdScriptTest, ASecondAdvertisingObjectRemovesItself) {
  loadAds("", R"(, { "name": "Ads2", "components": [ { "class": "AdScript" } ] })");
  // Here the duplicate's whole object goes, not just its component, and the first instance stays
  // registered.
  frames(1);
  EXPECT_EQ(AdScript::instance, ad);
  EXPECT_EQ(at("/Ads2"), nullptr);
}

TEST_F(AdScriptTest, ApareceBannerShowsItsGraphicAndPlaysItsSoundEachTime) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Sound", "components": [ { "class": "AudioChannel" } ] },
    { "name": "Graphic", "shown": false },
    { "name": "Shower", "components": [ { "class": "ApareceBanner", "banner": "/Graphic", "sonido": "audio/reward",
      "audioSource": "/Sound" } ] } ] })");
  load();
  Component* shower = at("/Shower")->componentNamed("ApareceBanner");
  // The graphic is not hidden between the passes, so the second call finds it already shown and
  // must still play the sound. The history accumulates, hence i plays after pass i.
  for (int i = 1; i <= 2; ++i) {
    shower->classInfo()->op("Aparece")->call(shower, {});
    EXPECT_TRUE(at("/Graphic")->shown());
    int plays = 0;
    for (auto& p : playHistory()) plays += p.clip == "reward" && p.oneShot;
    EXPECT_EQ(plays, i);
  }
}

}  // namespace
}  // namespace sino
