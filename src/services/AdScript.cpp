#include "services/AdScript.h"

#include "platform/settings.h"
#include "platform/system.h"
#include "services/BotonReward.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"

namespace sino {

AdScript* AdScript::instance = nullptr;

// ------------------------------------------------------------ life cycle

void AdScript::Awake() {
  Singleton();
  if (instance != this) return;
  if (banner_id.empty() || interstitial_Ad_ID.empty() || rewardedAd_ID.empty()) {
    banner_id = banner_id_Reserva;
    interstitial_Ad_ID = interstitial_Ad_ID_Reserva;
    rewardedAd_ID = rewardedAd_ID_Reserva;
  }
}

void AdScript::Singleton() {
  if (instance && instance != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

void AdScript::Start() {
  if (instance != this) return;
  Invoke("Empieza", 1);
}

void AdScript::Update() {
  if (instance != this) return;
  if (RemoteConfigMain* remote = RemoteConfigMain::instance; remote && remote->frecuenciaAnuncios != frecuenciaAnuncios)
    frecuenciaAnuncios = remote->frecuenciaAnuncios;
}

void AdScript::OnDestroy() {
  // The ad objects go with their owner; their handlers hold this behaviour
  // weakly and do nothing once it is gone.
  if (bannerView) bannerView->Destroy();
  if (interstitial_Ad) interstitial_Ad->Destroy();
  if (rewardedAd) rewardedAd->Destroy();
  bannerView.reset();
  interstitial_Ad.reset();
  rewardedAd.reset();
  if (instance == this) instance = nullptr;
}

void AdScript::Empieza() {
  if (RemoteConfigMain* remote = RemoteConfigMain::instance) {
    frecuenciaAnuncios = remote->frecuenciaAnuncios;
    if (remote->publicidad_test == 1) test = true;
    else if (remote->publicidad_test == 0) test = false;
  }
  if (test) {
    banner_id = banner_id_Test;
    interstitial_Ad_ID = interstitial_Ad_Test;
    rewardedAd_ID = rewardedAd_Test;
  }
  ads().Initialize([] {});
  RequestInterstitial();
  RequestRewardedVideo();
  if (settings().HasKey(keyRecompensaPendiente)) StartCoroutine(ConcedePendiente());
}

// A reward recorded by the service whose notification never arrived (the
// process died in between) is granted to the button that asked for it once
// the start-up screens are over: by then the app shell has copied the
// values the grants read (prices, the shop's video coins) and the quiz
// controller has loaded its state.
Routine AdScript::ConcedePendiente() {
  co_await WaitUntil{[] {
    IniciandoApp* app = IniciandoApp::instance;
    if (!app) return true;
    GameObject* shown = app->pantallaActivada.get();
    return shown && shown != app->pantallaLogo.get() && shown != app->pantallaPolitica.get() &&
           shown != app->PantallaUpdate.get() && shown != app->pantallaCargando.get();
  }};
  SettingsStore& store = settings();
  if (!store.HasKey(keyRecompensaPendiente)) co_return;
  SettingsBatch together(store);
  std::string key = store.GetString(keyRecompensaPendiente);
  BotonReward* boton = nullptr;
  for (Component* c : allComponents())
    if (auto* b = dynamic_cast<BotonReward*>(c); b && b->claveEfectiva() == key) {
      boton = b;
      break;
    }
  if (boton) {
    Log("recompensa pendiente de " + key);
    if (boton->keyRewardBoton.empty()) boton->keyRewardBoton = key;  // its Start has not run yet
    botonRewardTemporal = boton->gameObject();
    keyBotonTemporal = key;
    RecompensaDeVideo();
  } else {
    LogWarning("recompensa pendiente sin boton: " + key);
  }
  store.DeleteKey(keyRecompensaPendiente);
}

// ------------------------------------------------------------ requests

void AdScript::VerPublicidad(std::int32_t tipoPubli) {
  if (tipoPubli == 1) {
    Display_Banner();
  } else if (tipoPubli == 2) {
    activarContador = true;
    puedeMostrarInterstitial = true;
    ShowInterstitial();
  }
}

void AdScript::Display_Banner() {
  if (bannerView) {
    bannerView->Show();
  } else {
    RequestBanner();
    if (bannerView) bannerView->LoadAd();
  }
  activadoBanner = true;
}

void AdScript::RemoveBanner() {
  if (bannerView) bannerView->Hide();
  activadoBanner = false;
}

void AdScript::ShowInterstitial() {
  if (!puedeMostrarInterstitial) return;
  bool cargado = interstitial_Ad && interstitial_Ad->IsLoaded();
  if (activarContador) {
    ++contadorAnuncios;
    if (contadorAnuncios < frecuenciaAnuncios) return;
    if (cargado) {
      interstitial_Ad->Show();
      RequestInterstitial();
    }
    // A request that comes due while nothing is loaded is lost.
    contadorAnuncios = 0;
  } else if (cargado) {
    contadorAnuncios = 0;
    interstitial_Ad->Show();
    RequestInterstitial();
  }
}

void AdScript::ShowInterstitialDirect() {
  activarContador = false;
  puedeMostrarInterstitial = true;
  ShowInterstitial();
}

void AdScript::ShowRewardedVideo() {
  if (!rewardedAd) return;
  // Set even when the video already plays: a later press replaces the
  // button the reward goes to, and the service's record follows it.
  rewardedAd->pendingRewardKey = keyRecompensaPendiente;
  rewardedAd->pendingRewardValue = keyBotonTemporal;
  if (!rewardedAd->IsLoaded()) return;
  rewardedAd->Show();
}

void AdScript::RecompensaDeVideo() {
  GameObject* objeto = botonRewardTemporal.get();
  BotonReward* boton = objeto ? objeto->GetComponent<BotonReward>() : nullptr;
  if (!boton) return;
  keyBotonTemporal = boton->keyRewardBoton;
  if (boton->tipoReward == REWARD::MUCHAS) {
    boton->haRecompensado = false;
    boton->AccionBotonDesbloqueado.Invoke();
    return;
  }
  SettingsStore& store = settings();
  if (store.GetInt(keyBotonTemporal) != 0) return;
  store.SetInt(keyBotonTemporal, 1);
  store.Save();
  boton->haRecompensado = true;
  boton->AccionBotonDesbloqueado.Invoke();
}

void AdScript::RequestBanner() {
  bannerView = ads().CreateBanner(banner_id, AdPosition::Bottom);
  if (!bannerView) return;
  Ref<AdScript> self(this);
  bannerView->OnBannerAdLoaded = [self] {
    if (AdScript* s = self.get()) s->HandleOnAdLoaded();
  };
  bannerView->OnBannerAdLoadFailed = [self](const AdError& e) {
    if (AdScript* s = self.get()) s->HandleOnAdFailedToLoad(e);
  };
  bannerView->OnAdFullScreenContentOpened = [self] {
    if (AdScript* s = self.get()) s->HandleOnAdOpened();
  };
  bannerView->OnAdFullScreenContentClosed = [self] {
    if (AdScript* s = self.get()) s->HandleOnAdClosed();
  };
  bannerView->OnAdPaid = [self](const AdValue& v) {
    if (AdScript* s = self.get()) s->HandleOnAdLeavingApplication(v);
  };
}

void AdScript::RequestInterstitial() {
  // The replaced object is only let go: a card it put on screen stays until closed.
  interstitial_Ad = ads().CreateInterstitial(interstitial_Ad_ID);
  if (!interstitial_Ad) return;
  Ref<AdScript> self(this);
  interstitial_Ad->OnAdLoaded = [self] {
    if (AdScript* s = self.get()) s->HandleOnAdLoadedInterstitial();
  };
  interstitial_Ad->Load();
}

void AdScript::RequestRewardedVideo() {
  // The replaced object is only let go, so its close notification, already
  // on its way after a reward, still arrives.
  rewardedAd = ads().CreateRewarded(rewardedAd_ID);
  if (!rewardedAd) return;
  Ref<AdScript> self(this);
  rewardedAd->OnUserEarnedReward = [self](const Reward& r) {
    if (AdScript* s = self.get()) s->HandleUserEarnedReward(r);
  };
  rewardedAd->OnAdClosed = [self] {
    if (AdScript* s = self.get()) s->HandleRewardedAdClosed();
  };
  rewardedAd->OnAdFailedToShow = [self](const AdError& e) {
    if (AdScript* s = self.get()) s->HandleRewardedAdFailedToShow(e);
  };
  rewardedAd->Load();
}

// ------------------------------------------------------------ notifications

void AdScript::HandleOnAdLoaded() { Log("HandleAdLoaded event received"); }

void AdScript::HandleOnAdFailedToLoad(const AdError& error) {
  Log("HandleFailedToReceiveAd event received with message: " + error.text());
}

void AdScript::HandleOnAdOpened() { Log("HandleAdOpened event received"); }

void AdScript::HandleOnAdClosed() { Log("HandleAdClosed event received"); }

void AdScript::HandleOnAdLeavingApplication(const AdValue&) { Log("HandleAdLeavingApplication event received"); }

void AdScript::HandleOnAdLoadedInterstitial() { Log("HandleAdLoaded event received"); }

void AdScript::HandleRewardedAdFailedToShow(const AdError&) {
  Log("ha fallado");
  RequestRewardedVideo();
}

void AdScript::HandleRewardedAdClosed() {
  Log("se ha cerrado");
  RequestRewardedVideo();
}

void AdScript::HandleUserEarnedReward(const Reward&) {
  if (contadorAnuncios == frecuenciaAnuncios - 1) contadorAnuncios -= 2;
  // The grant's store writes and the clearing of the service's record
  // reach the disk together: a kill between them would grant it twice.
  {
    SettingsBatch together(settings());
    RecompensaDeVideo();
    settings().DeleteKey(keyRecompensaPendiente);
  }
  Log("ha recompensado");
  RequestRewardedVideo();
}

}  // namespace sino
