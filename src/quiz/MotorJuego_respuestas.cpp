// Judging an answer, lives and the game-over screen, retries, and the music
// of the level and of the final win.
#include "api/saturating.h"
#include "api/settings.h"
#include "api/system.h"
#include "common/Vista.h"
#include "quiz/BotonJuego.h"
#include "quiz/ConfiguraPregunta.h"
#include "quiz/Cronometro.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"

namespace sino {

namespace {

bool musicaEncendida(const SettingsStore& store) {
  return store.getInt("MUSIC") == 1;
}

// The music back at full volume, when the player has it on.
void subeMusica(const Ref<AudioChannel>& musica, const SettingsStore& store) {
  if (musicaEncendida(store))
    if (AudioChannel* m = musica.get()) m->volume = 1;
}

}  // namespace

void MotorJuego::musicaDeJuego() {
  IniciandoApp* app = IniciandoApp::instance;
  AudioChannel* m = musicSource.get();
  if (!m || !app) return;
  m->stop();
  m->loop = true;
  m->clip = app->musicaEnJuego;
  m->play();
}

void MotorJuego::atenuaOtrosBotones() {
  mostrar(fondoCorrecto, true);
  for (auto& b : botonJuego) {
    if (!b) continue;
    BotonJuego* boton = b->get<BotonJuego>();
    if (!boton) continue;
    // The right answer keeps its colour and shows its tick, found or missed.
    if (boton->esElCorrecto) {
      mostrar(boton->objetoAcierto, true);
      continue;
    }
    if (b == botonPulsado) continue;
    if (Image* icono = boton->objetoIcono.get()) icono->color.a = 100.0f / 255;
    if (Text* texto = boton->objetoTexto.get()) texto->color.a = 100.0f / 255;
  }
}

void MotorJuego::CompruebaCorrecto() {
  IniciandoApp* app = IniciandoApp::instance;
  SceneObject* pulsado = botonPulsado.get();
  BotonJuego* boton = pulsado ? pulsado->get<BotonJuego>() : nullptr;
  if (!app || !boton) return;
  // Only the first answer of a level counts; the remove joker still takes
  // wrong buttons away for the player.
  if (respuestaJuzgada_ && !(pulsadoComodinQuitar && !boton->esElCorrecto)) return;
  ConfiguraPregunta* view = preguntaActiva ? preguntaActiva->get<ConfiguraPregunta>() : nullptr;
  Picture foto = view && view->foto ? view->foto->picture : Picture{};
  for (auto* o : {&iconoMendriloLevelUp, &imageCorrectoObj})
    if (Image* img = imagenDe(*o)) img->picture = foto;
  Cronometro* crono = cronoNivel.get();

  if (boton->esElCorrecto) {
    respuestaJuzgada_ = true;
    mostrar(faldonIncorrecto, false);
    mostrar(faldonCorrecto, true);
    // The date or age and the link tell the answer: they come with the verdict.
    if (view) mostrar(view->padreInformacion, true);
    if (crono) crono->Stop();
    atenuaOtrosBotones();
    // The button keeps its own colour (a tint over it hid its caption).
    Image* icono = boton->objetoIcono.get();
    if (SceneObject* magia = prefabMagia.get(); magia && icono) {
      SceneObject* efecto = scene().copyOf(*magia, pulsado);
      if (efecto) efecto->transform.position = icono->object()->transform.position;
    }
    if (icono) {
      Vec3& s = icono->object()->transform.scale;
      s = {s.x + 0.1f, s.y + 0.1f, 0};
    }
    if (AudioChannel* sonido = soundSource.get()) sonido->playOnce(sonidoBotonCorrecto);
    veredictoDe_ = intento_;
    callLater("PasoNivelDelIntento", 1);
    return;
  }

  CompruebaBotonesComQuitar();
  if (pulsadoComodinQuitar) {
    // The remove joker takes this wrong answer away: it is marked and can no
    // longer be chosen; the level goes on.
    mostrar(boton->objetoMarcado, true);
    if (Image* icono = boton->objetoIcono.get()) icono->color = {0, 0, 0, 0.6f};
    boton->yaHasPulsadoEsteBoton = true;
    if (Button* b = pulsado->get<Button>()) b->usable = false;
    CompruebaBotonesComQuitar();
    return;
  }
  if (AudioChannel* sonido = soundSource.get()) sonido->playOnce(sonidoBotonFallo);
  mostrar(faldonIncorrecto, true);
  if (view) mostrar(view->padreInformacion, true);
  mostrar(faldonCorrecto, false);
  atenuaOtrosBotones();
  if (crono) crono->Stop();
  if (boton->yaHasPulsadoEsteBoton) return;
  // A wrong answer that the remove joker pressed is not the player's answer.
  if (!pulsadoComodinQuitar) respuestaJuzgada_ = true;
  // The verdict showed the right answer: passing this level later is a retry.
  answerShownFor_ = keyLevelStars;
  SettingsStore& store = scene().services().settings();
  if (app->numeroVidas < 1) {
    gameOverPor = TIPO_GAMEOVER::POR_VIDAS;
    app->numeroVidas = 0;
    store.setInt(app->keyVidas, 0);
    mostrar(panelSinTiempo, false);
    mostrar(panelSinVidas, true);
    HasPerdido();
    return;
  }
  app->numeroVidas = restaSaturada(app->numeroVidas, 1);
  store.setInt(app->keyVidas, app->numeroVidas);
  mostrar(boton->objetoMarcado, true);
  if (Image* icono = boton->objetoIcono.get()) icono->color = {1, 0, 0, 1};
  veredictoDe_ = intento_;
  callLater("PierdeDelIntento", 1);
  boton->yaHasPulsadoEsteBoton = true;
}

bool MotorJuego::esVeredictoDeEsteIntento() {
  bool suyo = veredictoDe_ != 0 && veredictoDe_ == intento_;
  veredictoDe_ = 0;
  return suyo;
}

void MotorJuego::PierdeDelIntento() {
  if (esVeredictoDeEsteIntento()) Pierde();
}

void MotorJuego::PasoNivelDelIntento() {
  if (esVeredictoDeEsteIntento()) PasoNivel();
}

void MotorJuego::Pierde() {
  IniciandoApp* app = IniciandoApp::instance;
  reintentoDe_ = intento_;
  // The last life is gone: the wrong-answer screen leads on, it offers no retry.
  if (app) mostrar(botonReintentarFallo, app->numeroVidas > 0);
  AvanzaNivel();
  // A player who left the level in the second after the answer stays where
  // they went; the level's outcome is kept all the same.
  if (app && JuegoEmpezado) app->ActivaPantalla(app->pantallaFalloTarlo.get());
}

void MotorJuego::HasPerdido() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  // Lives are offered only to a player who has none: "Time is up!" with
  // lives left asks for nothing but a retry.
  bool sinVidas = app->numeroVidas < 1;
  mostrar(panelCanjearPerder, sinVidas && app->numeroMonedas >= app->valorCorazones);
  mostrar(panelVideoPerder, sinVidas);
  if (AudioChannel* m = musicSource.get()) m->volume = 0;
  if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoPerder);
  if (esJuegoPorTiempo)
    if (Cronometro* crono = cronoNivel.get()) {
      crono->ResetPauseDefault();
      crono->ResetetValues();
    }
  app->ActivaPantalla(app->pantallaPerder.get());
}

void MotorJuego::AccionCorrecto() {
  IniciandoApp* app = IniciandoApp::instance;
  subeMusica(musicSource, scene().services().settings());
  if (Image* img = imagenDe(botonCorrecto)) img->color = {1, 1, 1, 1};
  if (static_cast<std::int32_t>(questionsList.size()) < numeroNivelTarlo) {
    log("HA TERMINADO - WIN FINAL");
    MusicaWinSuena();
    if (app) app->ActivaPantalla(app->pantallaWinFinal.get());
  } else {
    PulsaBotonModo();
  }
}

void MotorJuego::Reintentar() {
  // Once per lost attempt: a second tap would move the stored level back again.
  if (reintentoDe_ == 0 || reintentoDe_ != intento_) return;
  reintentoDe_ = 0;
  // A replayed level is tried again as a replay; the stored level stays.
  if (nivelJugadoEsRepetido)
    nivelRepetido = numeroNivelActivo;
  else
    scene().services().settings().setInt(keyLevelTarlo, numeroNivelTarlo - 1);
  subeMusica(musicSource, scene().services().settings());
  if (Image* img = imagenDe(botonCorrecto)) img->color = {1, 1, 1, 1};
  PulsaBotonModo();
}

void MotorJuego::ReintentarPorTiempo() {
  ActivarInterstitialDirect();
  musicaDeJuego();
  PulsaBotonModo();
}

void MotorJuego::DarVidasPorVideoVisto() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  app->numeroVidas = scene().services().settings().getInt(app->keyVidas) + 3;
  scene().services().settings().setInt(app->keyVidas, app->numeroVidas);
  PulsaBotonModo();
  subeMusica(musicSource, scene().services().settings());
  musicaDeJuego();
}

void MotorJuego::CanjeaCorazones() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  SettingsStore& store = scene().services().settings();
  app->numeroVidas = store.getInt(app->keyVidas);
  app->numeroMonedas = store.getInt(app->keyMonedas);
  if (app->numeroMonedas < app->valorCorazones) return;
  mostrar(panelNoTouch, true);
  SettingsBatch trade(store);  // lives and coins reach the disk together
  app->numeroVidas = sumaSaturada(app->numeroVidas, 3);
  store.setInt(app->keyVidas, app->numeroVidas);
  app->numeroMonedas = restaSaturada(app->numeroMonedas, app->valorCorazones);
  store.setInt(app->keyMonedas, app->numeroMonedas);
  if (AudioChannel* s = soundSource.get()) s->playOnce(app->sonidoRecompensa);
  callLater("AbrePartidaPorVidas", 0.7f);
}

void MotorJuego::AbrePartidaPorVidas() {
  mostrar(panelNoTouch, false);
  PulsaBotonModo();
  subeMusica(musicSource, scene().services().settings());
  musicaDeJuego();
}

void MotorJuego::MusicaWinSuena() {
  if (!musicaEncendida(scene().services().settings())) return;
  if (AudioChannel* m = musicSource.get()) {
    m->stop();
    m->loop = true;
    m->clip = musicaWinFinal;
    m->play();
  }
}

}  // namespace sino
