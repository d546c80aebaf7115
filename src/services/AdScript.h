// The advertising object: the banner at the bottom of the screen,
// interstitials shown on every Nth counted request or at once on a direct
// request, and rewarded videos whose reward runs the unlock list of the
// reward button that asked for the video. Other behaviours never talk to the
// ad service themselves; they call this object through `instance`. The
// single instance lives for the whole run.
//
// A reward the service reports is recorded by the service in the settings
// store (under `keyRecompensaPendiente`, the asking button's key) before the
// notification reaches the main thread; the reward handler grants and clears
// it in one step, and a record still there at initialisation (the process
// died in between) is granted once the start-up screens are over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "api/ads.h"
#include "api/scene.h"
#include "api/window_state.h"
#include "shell/AdSlots.h"

namespace sino {

class AdScript : public Behaviour, public AdSlots {
 public:
  static void describe(Describe<AdScript>& d);
  static AdScript* instance;

 private:
  std::shared_ptr<Banner> bannerView;
  std::shared_ptr<Interstitial> interstitial_Ad;
  std::shared_ptr<RewardedVideo> rewardedAd;

 public:
  bool test = true;
  bool activarContador = false;
  std::int32_t frecuenciaAnuncios = 0;
  std::int32_t contadorAnuncios = 0;
  bool puedeMostrarInterstitial = false;
  std::string banner_id = "sino-banner-1";
  std::string interstitial_Ad_ID = "sino-interstitial-1";
  std::string rewardedAd_ID = "sino-rewarded-1";
  std::string banner_id_Test = "test-banner";
  std::string interstitial_Ad_Test = "test-interstitial";
  std::string rewardedAd_Test = "test-rewarded";
  Ref<SceneObject> botonRewardTemporal;
  std::string keyBotonTemporal;
  bool activadoBanner = false;
  // The second built-in set of production units, taken when any unit in use is empty.
  std::string banner_id_Reserva = "sino-banner-2";
  std::string interstitial_Ad_ID_Reserva = "sino-interstitial-2";
  std::string rewardedAd_ID_Reserva = "sino-rewarded-2";
  // Settings-store key of a reward earned and not yet granted.
  std::string keyRecompensaPendiente = "RECOMPENSA_PENDIENTE";
  // Least seconds between the close of a full-screen ad and the next
  // interstitial (the remote "minimoEntreAnuncios"); 0: no gap.
  std::int32_t minimoEntreAnuncios = 0;
  // Full-screen ads (interstitial, video) now on screen: while one is, the
  // game is paused (the level clock stands still). A window in the
  // background covers the game the same way.
  std::int32_t anunciosEnPantalla = 0;
  static bool pantallaCubierta() {
    return windowInBackground() || (instance && instance->anunciosEnPantalla > 0);
  }

  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;
  void onDestroyed() override;

  void Singleton();
  void Empieza();
  // 1: the banner; 2: a counted interstitial; anything else: nothing.
  void VerPublicidad(std::int32_t tipoPubli) override;
  void Display_Banner();
  void RemoveBanner() override;
  void ShowInterstitial();
  void ShowInterstitialDirect() override;
  void ShowRewardedVideo();
  void RecompensaDeVideo();

  // ---- notifications of the ad service ----
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const AdError& error);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication(const PaidImpression& value);
  void HandleOnAdLoadedInterstitial();
  void HandleRewardedAdFailedToShow(const AdError& error);
  void HandleRewardedAdClosed();
  void HandleRewardedAdFailedToLoad(const AdError& error);
  void HandleUserEarnedReward(const Reward& reward);

 private:
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardedVideo();
  Routine ConcedePendiente();
  Routine ReintentaVideo(float seconds, int request);
  bool separacionCumplida();  // the gap since the last full-screen ad has passed
  void cubrePantalla();
  void descubrePantalla();
  bool huboAnuncio_ = false;
  double ultimoAnuncio_ = 0;
  int videoLoadFailures_ = 0;  // loads in a row that brought no video
  int videoRequest_ = 0;  // counts video requests; a retry only replaces its own  // scene time a full-screen
                          // ad was last shown or closed
};

}  // namespace sino
