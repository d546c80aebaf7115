// A passed level: stars into coins, the next level, the level-up screen and,
// every few passes, the prize cards, then the way on to the next level.
#include <algorithm>

#include "api/saturating.h"
#include "api/settings.h"
#include "api/system.h"
#include "common/Vista.h"
#include "quiz/CartaPremio.h"
#include "quiz/Cronometro.h"
#include "quiz/MotorJuego.h"
#include "quiz/PintaEstrellas.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"

namespace sino {

void MotorJuego::PasoNivel() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  // The level's coins, the next level and the prize counter reach the disk
  // together: a kill between them would pay a level that is played again.
  SettingsBatch together(scene().services().settings());
  for (auto& c : cartasPremio)
    if (c) mostrar(c->cubreCarta, true);
  // A replay of a passed level pays nothing and counts no pass towards the
  // prize (or coins could be farmed).
  bool repaso = nivelJugadoEsRepetido;
  // A level passed after a wrong answer showed its answer pays at most the
  // remote tuning's stars for a retry.
  if (!answerShownFor_.empty() && answerShownFor_ == keyLevelStars) {
    RemoteConfigMain* remote = RemoteConfigMain::instance;
    std::int32_t cap = std::clamp(remote ? remote->maxStarsOnRetry : 3, 0, 3);
    numeroEstrellasNivel = std::min(numeroEstrellasNivel, cap);
    answerShownFor_.clear();
  }
  // The level list shows the best stars a level was passed with.
  SettingsStore& store = scene().services().settings();
  bool validStars = numeroEstrellasNivel >= 0 && numeroEstrellasNivel <= 3;
  if (validStars && (!store.has(keyLevelStars) || numeroEstrellasNivel > store.getInt(keyLevelStars)))
    store.setInt(keyLevelStars, numeroEstrellasNivel);
  std::int32_t& m = app->monedasRecompensaNivel;
  bool premiado = true;
  switch (numeroEstrellasNivel) {
    case 3:
      break;
    case 2:
      m = m / 2;
      break;
    case 1:
      m = m / 2 - 10;
      break;
    case 0:
      m = m / 2 - 15;
      break;
    default:
      premiado = false;
  }
  if (repaso) m = 0;
  if (premiado) {
    app->numeroMonedas = sumaSaturada(app->numeroMonedas, m);
    pintaEstrellas(estrella1LevelUp, estrella2LevelUp, estrella3LevelUp, numeroEstrellasNivel);
    escribe(textEstrellasConseguidas, "x " + std::to_string(numeroEstrellasNivel) + " = ");
    escribe(textNumeroMonedasLevel, std::to_string(m));
  }
  GuardaDatosMonedas(app->numeroMonedas);
  if (modoDeJuego == JUEGO_MODO::SI_O_NO) {
    AvanzaNivel();
    if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoSubirNivel);
    marcoNivelSuperado = marcoNivelSuperadoTarlo;
    marcoPremioNivel = marcoPremioNivelTarlo;
  }
  mostrar(marcoPremioNivel, false);
  mostrar(marcoNivelSuperado, true);
  if (repaso || app->countPremio < app->frecuenciaPremioNivel) {
    if (!repaso) {
      app->countPremio = sumaSaturada(app->countPremio, 1);
      store.setInt(app->keyContadorPremio, app->countPremio);
    }
    mostrar(botonContinuarNivel, true);
    mostrar(botonVerPremio, false);
  } else {
    // The counter starts again when a card is picked (CartaPremio), so a
    // prize left unpicked is offered again at the next pass.
    mostrar(botonContinuarNivel, false);
    mostrar(botonVerPremio, true);
  }
  mostrar(botonCompartirEnNivel, tipoJuego != JUEGO::SI_O_NO);
  // Left in the second after the answer: the coins and the level are kept,
  // the player stays where they went.
  if (JuegoEmpezado) app->ActivaPantalla(app->pantallaPasoNivel.get());
}

void MotorJuego::BarajarCartasPremio() {
  int n = static_cast<int>(cartasPremio.size());
  for (auto& c : cartasPremio)
    if (c) c->object()->setDisplayIndex(scene().services().system().randomInt(0, n));
}

void MotorJuego::VerPremio() {
  cartaPremio = nullptr;  // no card chosen yet for this prize
  mostrar(botonContinuarNivel, false);
  mostrar(botonVerPremio, false);
  mostrar(botonCompartirEnNivel, false);
  if (modoDeJuego == JUEGO_MODO::SI_O_NO) {
    marcoNivelSuperado = marcoNivelSuperadoTarlo;
    marcoPremioNivel = marcoPremioNivelTarlo;
  }
  mostrar(marcoNivelSuperado, false);
  mostrar(marcoPremioNivel, true);
}

void MotorJuego::ContinuaPremio() {
  CartaPremio* elegida = cartaPremio ? cartaPremio->get<CartaPremio>() : nullptr;
  // The other cards turn face up, dimmed, so the player sees what was on
  // offer; no card takes a press (or the keyboard focus) any more, so the
  // focus goes to the continue button that the pick shows (the card's
  // `colisionador`), and the turned card stays until it is pressed.
  for (auto& c : cartasPremio) {
    if (!c) continue;
    if (Button* b = c->object()->get<Button>()) b->usable = false;
    if (c.get() == elegida) continue;
    mostrar(c->cubreCarta, false);
    mostrar(c->cartaOscura, true);
  }
}

void MotorJuego::ContinuarPartida() {
  CartaPremio* carta = cartaPremio ? cartaPremio->get<CartaPremio>() : nullptr;
  if (carta) mostrar(carta->fx, false);
  if (SceneObject* continuar = botonContinuarNivel.get())
    if (Button* b = continuar->get<Button>()) b->onPress.run();
  marcoNivelSuperado = marcoNivelSuperadoTarlo;
  marcoPremioNivel = marcoPremioNivelTarlo;
  mostrar(marcoNivelSuperado, false);
  mostrar(marcoPremioNivel, false);
  if (carta && !carta->cartaDespulsa.empty())
    if (Animation* anim = carta->object()->get<Animation>()) anim->play(carta->cartaDespulsa);
  for (auto& c : cartasPremio)
    if (c) {
      mostrar(c->cartaOscura, false);
      mostrar(c->cubreCarta, true);
      if (Button* b = c->object()->get<Button>()) b->usable = true;
    }
  if (carta) mostrar(carta->colisionador, false);
}

void MotorJuego::ActivaPasoNivel() {
  IniciandoApp* app = IniciandoApp::instance;
  if (app) app->ActivaPantalla(app->pantallaPasoNivel.get());
  mostrar(contenedorBotones, true);
  if (Cronometro* crono = cronoNivel.get()) crono->object()->show();
}

void MotorJuego::CompruebaEstrellas() {
  if (numeroEstrellasNivel < 0 || numeroEstrellasNivel > 3) return;
  muestraEstrellasGanadas(estrella1LevelUp, estrella2LevelUp, estrella3LevelUp, numeroEstrellasNivel,
                          textEstrellasConseguidas, textNumeroMonedasLevel);
}

void MotorJuego::GuardaDatosMonedas(std::int32_t monedas) {
  scene().services().settings().setInt("MONEDAS", monedas);
}

void MotorJuego::GuardaDatosNivel(std::int32_t nivel) {
  if (modoDeJuego == JUEGO_MODO::SI_O_NO) scene().services().settings().setInt(keyLevelTarlo, nivel);
}

}  // namespace sino
