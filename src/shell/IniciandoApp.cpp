#include "shell/IniciandoApp.h"

#include <cmath>
#include <cstdio>

#include "platform/settings.h"
#include "platform/system.h"
#include "quiz/MotorJuego.h"
#include "services/AdScript.h"
#include "services/RemoteConfigMain.h"
#include "services/ShareScript.h"
#include "shell/NumberFormat.h"
#include "shell/Vista.h"

namespace sino {

IniciandoApp* IniciandoApp::instance = nullptr;

// ------------------------------------------------------------ creation

void IniciandoApp::Awake() {
  if (GameObject* m = FindWithTag("MusicSource")) musicSource = m->GetComponent<AudioSource>();
  if (GameObject* s = FindWithTag("SoundSource")) soundSource = s->GetComponent<AudioSource>();
  versionJuegoActual = system().appVersion();

  if (instance && instance != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
  crearPerfil();
}

void IniciandoApp::crearPerfil() {
  SettingsStore& store = settings();
  if (!store.HasKey(keyPolitica)) store.SetInt(keyPolitica, 0);
  if (!store.HasKey(keyIdioma)) store.SetString(keyIdioma, system().deviceLanguage());
  if (!store.HasKey(keyVidas)) {
    numeroVidas = 3;
    store.SetInt(keyVidas, 3);
  }
  cargaComodin(keyComodinVer, comodinVerNumero);
  if (store.HasKey(keyMonedas)) {
    numeroMonedas = store.GetInt(keyMonedas);
  } else {
    numeroMonedas = 300;
    store.SetInt(keyMonedas, 300);
  }
  if (store.HasKey(keyContadorPremio)) countPremio = store.GetInt(keyContadorPremio);
  else store.SetInt(keyContadorPremio, 1);
  musicaYSonidoAlCrear();
  cargaComodin(keyComodinTiempo, comodinTiempoNumero);
  cargaComodin(keyComodinQuitarUno, comodinQuitarUnoNumero);

  ActivaPantalla(nullptr);
  mostrar(popupSettingsMenu, false);
  mostrar(popupCortesiaSalir, false);
  mostrar(popupReset, false);
}

void IniciandoApp::cargaComodin(const std::string& key, std::int32_t& count) {
  SettingsStore& store = settings();
  if (!store.HasKey(key)) {
    store.SetInt(key, count);
    return;
  }
  count = store.GetInt(key);
  if (count < 1) {
    count = 0;
    store.SetInt(key, 0);
  }
}

void IniciandoApp::musicaYSonidoAlCrear() {
  SettingsStore& store = settings();
  if (!sinMusica) {
    if (!store.HasKey(keyMusic)) store.SetInt(keyMusic, 0);
    if (store.GetInt(keyMusic) == 0) store.SetInt(keyMusic, 1);
    if (store.GetInt(keyMusic) == 1) {
      if (AudioSource* m = musicSource.get()) m->volume = 1;
      mostrar(objetoMusicaOn, true);
      mostrar(objetoMusicaOnGame, true);
      mostrar(objetoMusicaOff, false);
      mostrar(objetoMusicaOffGame, false);
    }
  } else {
    if (!store.HasKey(keyMusic)) store.SetInt(keyMusic, 0);
    for (auto& b : botonesMusica) mostrar(b, false);
    if (store.GetInt(keyMusic) == 0) {
      if (AudioSource* m = musicSource.get()) m->volume = 0;
      mostrar(objetoMusicaOff, true);
      mostrar(objetoMusicaOffGame, true);
      mostrar(objetoMusicaOn, false);
      mostrar(objetoMusicaOnGame, false);
    }
  }
  if (!store.HasKey(keySound)) store.SetInt(keySound, 1);
  if (store.GetInt(keySound) == 0) store.SetInt(keySound, 1);
  if (store.GetInt(keySound) == 1) {
    if (AudioSource* s = soundSource.get()) s->volume = 1;
    mostrar(objetoSonidoOn, true);
    mostrar(objetoSonidoOff, false);
  }
}

void IniciandoApp::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// ------------------------------------------------------------ first frame and per frame

void IniciandoApp::Start() {
  mostrar(textInfoSinMonedas, false);
  idiomaDispositivo = system().deviceLanguage();
  idioma = settings().GetString(keyIdioma);
  CompruebaConexion();
  CompruebaPolitica();
  ActivaPantalla(pantallaLogo.get());
  timerFloat = static_cast<float>(tiempoCargando);
  timerInt = tiempoCargando;
  escribe(timerText, std::to_string(tiempoCargando));
  Invoke("CompruebaInicio", tiempoLogo);
}

void IniciandoApp::Update() {
  std::string stored = settings().GetString(keyIdioma);
  if (stored != idioma) idioma = stored;
  if (settings().GetInt(keyPolitica) == 1 && !aceptadaPolitica) aceptadaPolitica = true;
  cuentaCargando();
}

void IniciandoApp::cuentaCargando() {
  if (!tiempoEmpieza) {
    if (pantallaActivada && pantallaActivada == pantallaCargando) {
      ReseteaCronometro();
      tiempoEmpieza = true;
    } else {
      return;
    }
  }
  float total = static_cast<float>(tiempoCargando);
  float bar = 0;
  if (modoCronometro == TIPO_CRONOMETRO::ASCENDENTE) {
    timerFloat += deltaTime();
    timerInt -= 1;
    bar = total > 0 ? timerFloat / total : 1;
  } else {
    timerFloat -= deltaTime();
    timerInt -= 1;
    bar = total > 0 ? timerFloat / total : 0;
  }
  if (Image* f = fill.get()) f->fillAmount = bar;
  escribe(timerText, formatF0(timerFloat));
  bool finished = modoCronometro == TIPO_CRONOMETRO::ASCENDENTE ? bar >= 1 : bar <= 0;
  if (finished) {
    tiempoEmpieza = false;
    timerFloat = total;
    timerInt = tiempoCargando;
  }
}

void IniciandoApp::ReseteaCronometro() {
  tiempoEmpieza = false;
  timerInt = tiempoCargando;
  escribe(timerText, formatD3(tiempoCargando) + "%");
  if (modoCronometro == TIPO_CRONOMETRO::ASCENDENTE) {
    timerFloat = 0;
    if (Image* f = fill.get()) f->fillAmount = 0;
  } else {
    timerFloat = static_cast<float>(tiempoCargando);
    if (Image* f = fill.get()) f->fillAmount = 1;
  }
}

// ------------------------------------------------------------ screens and popups

void IniciandoApp::ActivaPantalla(GameObject* pantalla) {
  DesactivaTodasLasPantallas();
  if (!pantalla) {
    DesactivaTodasLasPantallas();
    return;
  }
  pantalla->SetActive(true);
  pantallaActivada = pantalla;
}

void IniciandoApp::DesactivaTodasLasPantallas() {
  for (auto& p : pantallasJuego) mostrar(p, false);
}

void IniciandoApp::PopupAbre(GameObject* pantallaPopup) {
  if (pantallaPopup) pantallaPopup->SetActive(true);
}

void IniciandoApp::PopupCierra(GameObject* pantallaPopup) {
  if (pantallaPopup) pantallaPopup->SetActive(false);
}

// ------------------------------------------------------------ start-up and consent

void IniciandoApp::CompruebaConexion() {
  conectadoAInternet = system().internetReachability() != Reachability::NotReachable;
}

void IniciandoApp::CompruebaPolitica() {
  std::int32_t v = settings().GetInt(keyPolitica);
  if (v == 0) aceptadaPolitica = false;
  else if (v == 1) aceptadaPolitica = true;
}

void IniciandoApp::CompruebaVersion() {
  RemoteConfigMain* remote = RemoteConfigMain::instance;
  versionRemote = remote ? remote->version : "";
  if (versionRemote.empty()) versionRemote = versionJuegoActual;
}

void IniciandoApp::CompruebaInicio() {
  countPremio = settings().GetInt(keyContadorPremio);
  if (RemoteConfigMain* r = RemoteConfigMain::instance) {
    valorComodinTiempo = r->precioCompodinTiempo;
    valorComodinQuitarUno = r->precioComodinQuitar;
    valorComodinVer = r->precioCompodinVer;
    rewardComodinTiempo = r->recompensaComodinTiempo;
    rewardComodinQuitarUno = r->recompensaComodinQuitarUno;
    rewardComodinVer = r->recompensaComodinVer;
    valorMonedasRewardShop = r->monedasRewardShop;
    valorCorazones = r->precioCorazones;
    frecuenciaPremioNivel = r->frecuenciaNivelesPremio;
    tiempoExtraComodin = r->tiempoExtraComodin;
    monedasRecompensaNivel = r->monedasRecompensaNivel;
    if (r->activarTiempoGenerico >= 1) tiempoNivel = r->activarTiempoGenerico;
    if (r->activarBotonShop == 0) mostrar(botonShop, false);
    else if (r->activarBotonShop == 1) mostrar(botonShop, true);
  }
  CambiaDatosShareGame();
  CompruebaVersion();
  if (aceptadaPolitica) {
    ActivarBanner();
    if (versionJuegoActual != versionRemote) {
      ActivaPantalla(PantallaUpdate.get());
    } else {
      ActivaPantalla(pantallaCargando.get());
      Invoke("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
    }
  } else {
    ActivaPantalla(pantallaPolitica.get());
  }
  escribe(textoPrecioMonedasPerder, std::to_string(valorCorazones));
  if (!sinMusica) MusicaMenuSuena();
  inicioTerminado = true;
}

void IniciandoApp::AceptaPolitica() {
  settings().SetInt(keyPolitica, 1);
  aceptadaPolitica = true;
  ActivarBanner();
  if (MotorJuego* quiz = MotorJuego::instance) quiz->JuegoStart();
  ActivaPantalla(pantallaCargando.get());
  Invoke("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
}

void IniciandoApp::TerminosDelServicio() { system().openURL(urlPolitic); }

// ------------------------------------------------------------ navigation and exits

void IniciandoApp::ApareceMenuPrincipal() {
  Log("BANNER DESDE APARECEMENUPRINCIPAL EN INICIO");
  ActivaPantalla(pantallaMenu.get());
}

void IniciandoApp::AbreJuegoBase(GameObject* pantalla) {
  SuenaSonidoBoton();
  MusicaPartidaSuena();
  ActivarInterstitial();
  ActivaPantalla(pantalla);
}

void IniciandoApp::SalirDePartida() {
  SuenaSonidoBoton();
  ActivarInterstitial();
  MusicaMenuSuena();
  ActivaPantalla(pantallaMenu.get());
}

void IniciandoApp::AbrePanelEfectosSonidos(GameObject* panelSonido) {
  PararMusica();
  SuenaSonidoBoton();
  MusicaPartidaSuena();
  ActivarInterstitial();
  ActivaPantalla(panelSonido);
}

void IniciandoApp::AbreShop() {
  if (RemoteConfigMain* r = RemoteConfigMain::instance) {
    rewardComodinTiempo = r->recompensaComodinTiempo;
    rewardComodinQuitarUno = r->recompensaComodinQuitarUno;
    valorMonedasRewardShop = r->monedasRewardShop;
  }
  PopupAbre(popupShop.get());
}

void IniciandoApp::UpdateGame() {
  system().openURL(urlUpdate);
  Invoke("ExitGame", 1);
}

void IniciandoApp::SalirDeUpdate() {
  ActivaPantalla(pantallaCargando.get());
  Invoke("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
}

void IniciandoApp::SalirDelJuego() {
  if (!activarAnuncioAlSalir) {
    ExitGame();
    return;
  }
  if (pantallaActivada && pantallaActivada == pantallaMenu) ActivarInterstitialDirect();
  Invoke("ExitGame", 0.3f);
}

void IniciandoApp::ExitGame() { system().quit(); }

void IniciandoApp::ResetApp() { PopupAbre(popupReset.get()); }

void IniciandoApp::Resetea() {
  auto shown = [](const Ref<GameObject>& o) { return o && o->activeSelf(); };
  if (!shown(pantallaWinFinal)) {
    if (!shown(pantallaMenu)) return;
    mostrar(popupSettingsMenu, false);
    mostrar(popupReset, false);
    ActivaPantalla(pantallaMenu.get());
  }
  settings().SetInt(keyContadorPremio, 1);
  ActivaPantalla(pantallaCargando.get());
  Invoke("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
}

// ------------------------------------------------------------ advertising forwarders

void IniciandoApp::ActivarBanner() {
  if (AdScript* ads = AdScript::instance) ads->VerPublicidad(1);
}

void IniciandoApp::ActivarInterstitial() {
  if (AdScript* ads = AdScript::instance) ads->VerPublicidad(2);
}

void IniciandoApp::ActivarInterstitialDirect() {
  if (AdScript* ads = AdScript::instance) ads->ShowInterstitialDirect();
}

void IniciandoApp::DesactivarBanner() {
  if (AdScript* ads = AdScript::instance) ads->RemoveBanner();
}

// ------------------------------------------------------------ music and sound

void IniciandoApp::SuenaSonidoBoton() {
  if (AudioSource* s = soundSource.get()) s->PlayOneShot(sonidoBotonesUi);
}

void IniciandoApp::MusicaMenuSuena() {
  if (settings().GetInt(keyMusic) != 1) return;
  AudioSource* m = musicSource.get();
  if (!m) return;
  if (m->volume == 0) m->volume = 1;
  m->Stop();
  m->loop = true;
  m->clip = musicaEnMenu;
  m->Play();
}

void IniciandoApp::MusicaPartidaSuena() {
  if (settings().GetInt(keyMusic) != 1) return;
  AudioSource* m = musicSource.get();
  if (!m) return;
  if (m->clip && m->clip == musicaEnJuego) {
    m->loop = true;
    m->volume = 1;
    return;
  }
  m->Stop();
  m->loop = true;
  m->clip = musicaEnJuego;
  m->Play();
}

void IniciandoApp::PararMusica() {
  if (settings().GetInt(keyMusic) != 1) return;
  if (AudioSource* m = musicSource.get()) {
    m->loop = true;
    m->volume = 0;
  }
}

void IniciandoApp::MusicaConmutador() {
  std::int32_t v = settings().GetInt(keyMusic);
  if (v == 0) {
    mostrar(objetoMusicaOff, false);
    mostrar(objetoMusicaOn, true);
    mostrar(objetoMusicaOnGame, true);
    mostrar(objetoMusicaOffGame, false);
    settings().SetInt(keyMusic, 1);
    if (AudioSource* m = musicSource.get()) m->volume = 1;
  } else if (v == 1) {
    mostrar(objetoMusicaOn, false);
    mostrar(objetoMusicaOff, true);
    mostrar(objetoMusicaOnGame, false);
    mostrar(objetoMusicaOffGame, true);
    settings().SetInt(keyMusic, 0);
    if (AudioSource* m = musicSource.get()) m->volume = 0;
  }
}

void IniciandoApp::SonidoConmutador() {
  std::int32_t v = settings().GetInt(keySound);
  if (v == 0) {
    mostrar(objetoSonidoOff, false);
    mostrar(objetoSonidoOn, true);
    settings().SetInt(keySound, 1);
    if (AudioSource* s = soundSource.get()) s->volume = 1;
  } else if (v == 1) {
    mostrar(objetoSonidoOn, false);
    mostrar(objetoSonidoOff, true);
    settings().SetInt(keySound, 0);
    if (AudioSource* s = soundSource.get()) s->volume = 0;
  }
}

// ------------------------------------------------------------ language and sharing

void IniciandoApp::LenguajeDispositivo() { idiomaDispositivo = system().deviceLanguage(); }

void IniciandoApp::CambiandoIdioma(std::string idiomaNuevo) {
  settings().SetString(keyIdioma, idiomaNuevo);
  idioma = settings().GetString(keyIdioma);
}

void IniciandoApp::CambiaDatosShareGame() {
  if (RemoteConfigMain* r = RemoteConfigMain::instance) {
    urlUpdate = r->urlUpdate;
    urlGameShare = r->urlUpdate;
  }
  if (ShareScript* s = buttonShare.get()) {
    s->urlGame = urlGameShare;
    s->imageToShare = imageToShare;
    s->textoIdioma = textoIdiomaShare;
  }
}

}  // namespace sino
