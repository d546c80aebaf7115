// Judging an answer, lives and the game-over screen, retries, leaving a
// level, and the continuation after a passed level.
#include "platform/settings.h"
#include "platform/system.h"
#include "quiz/BotonJuego.h"
#include "quiz/CartaPremio.h"
#include "quiz/ConfiguraPregunta.h"
#include "quiz/Cronometro.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"
#include "shell/Vista.h"

namespace sino {

namespace {

bool musicaEncendida() { return settings().getInt("MUSIC") == 1; }

}  // namespace

// Starts play again by running the press list of the stored mode button. The flag is up only
// during that run, so the listeners can tell this call from a real press. Once SalirDePartida or
// SalirDePerder has emptied the reference, the call does nothing.
void MotorJuego::PulsaBotonModo() {
  Button* b = botonModoJuegoPulsado.get();
  if (!b) return;
  pulsandoBotonModo = true;
  b->onPress.run();
  pulsandoBotonModo = false;
}

// Chooses between a replay and the stored level. A replay must lie below the stored level: with 8
// stored, a replay of 5 returns 5, while a replay of 8 is reset to 0 and 8 is returned from the
// store. The call can therefore end a replay as a side effect.
std::int32_t MotorJuego::NivelAJugar() {
  std::int32_t guardado = settings().getInt(keyLevelTarlo);
  if (nivelRepetido >= guardado) nivelRepetido = 0;
  return nivelRepetido > 0 ? nivelRepetido : guardado;
}

void MotorJuego::AvanzaNivel() {
  // Called a second after the verdict; the player may have left since. A
  // replay they left has nothing to keep, and a level they left starts
  // next time with its popup, like any level started from the menu.
  bool seQuedo = JuegoEmpezado;
  if (!seQuedo && nivelJugadoEsRepetido) return;
  // The level just played is kept before the number moves on; Reintentar needs it to repeat a
  // replay.
  numeroNivelActivo = numeroNivelTarlo;
  if (nivelJugadoEsRepetido) {
    // Replaying 5 with 8 stored goes on to 6. After replaying 7, the candidate 8 is no longer
    // below the stored level, so NivelAJugar ends the replay and returns 8.
    nivelRepetido = numeroNivelTarlo + 1;
    numeroNivelTarlo = NivelAJugar();
  } else {
    numeroNivelTarlo += 1;
    settings().setInt(keyLevelTarlo, numeroNivelTarlo);
  }
  // For a player who left, the 0 set by SalirDePartida has to stay.
  if (seQuedo) numeroNivelTemporal = numeroNivelTarlo;
}

void MotorJuego::musicaDeJuego() {
  IniciandoApp* app = IniciandoApp::instance;
  AudioChannel* m = musicSource.get();
  if (!m || !app) return;
  // The channel is stopped before its clip is swapped, so the in-game track starts afresh and
  // loops.
  m->stop();
  m->loop = true;
  m->clip = app->musicaEnJuego;
  m->play();
}

// Fades the buttons other than the pressed one to an alpha of 100/255, about 0.39. Only alpha is
// written, so the colours themselves survive.
void MotorJuego::atenuaOtrosBotones() {
  mostrar(fondoCorrecto, true);
  for (auto& b : botonJuego) {
    if (!b || b == botonPulsado) continue;
    BotonJuego* boton = b->get<BotonJuego>();
    if (!boton) continue;
    if (Image* icono = boton->objetoIcono.get()) icono->color.a = 100.0f / 255;
    if (Text* texto = boton->objetoTexto.get()) texto->color.a = 100.0f / 255;
  }
}

// Judges the button in `botonPulsado`, which must be set beforehand. A right answer stops the
// clock and schedules PasoNivel. A wrong one either is crossed out for the remove joker, costs a
// life and schedules Pierde, or ends the game when no life is left.
void MotorJuego::CompruebaCorrecto() {
  IniciandoApp* app = IniciandoApp::instance;
  SceneObject* pulsado = botonPulsado.get();
  BotonJuego* boton = pulsado ? pulsado->get<BotonJuego>() : nullptr;
  if (!app || !boton) return;
  // Only the first answer of a level counts; the remove joker still takes
  // wrong buttons away for the player.
  if (respuestaJuzgada_ && !(pulsadoComodinQuitar && !boton->esElCorrecto)) return;
  // Both result images get the picture of the current question, or an empty one when there is no
  // view, so that no picture of an earlier question remains.
  ConfiguraPregunta* view = preguntaActiva ? preguntaActiva->get<ConfiguraPregunta>() : nullptr;
  Picture foto = view && view->foto ? view->foto->picture : Picture{};
  for (auto* o : {&iconoMendriloLevelUp, &imageCorrectoObj})
    if (Image* img = imagenDe(*o)) img->picture = foto;
  Cronometro* crono = cronoNivel.get();

  if (boton->esElCorrecto) {
    // Locks the level against further answers during the second before PasoNivel runs.
    respuestaJuzgada_ = true;
    mostrar(faldonIncorrecto, false);
    mostrar(faldonCorrecto, true);
    if (crono) crono->Stop();
    atenuaOtrosBotones();
    Image* icono = boton->objetoIcono.get();
    if (icono) icono->color = {0, 1, 0, 1};
    if (SceneObject* magia = prefabMagia.get(); magia && icono) {
      SceneObject* efecto = scene().copyOf(*magia, pulsado);
      if (efecto) efecto->transform.position = icono->object()->transform.position;
    }
    if (icono) {
      // The icon of the right answer grows by 0.1 in width and height, for example from 1 to 1.1.
      Vec3& s = icono->object()->transform.scale;
      s = {s.x + 0.1f, s.y + 0.1f, 0};
    }
    if (AudioChannel* sonido = soundSource.get()) sonido->playOnce(sonidoBotonCorrecto);
    callLater("PasoNivel", 1);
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
  mostrar(faldonCorrecto, false);
  atenuaOtrosBotones();
  if (crono) crono->Stop();
  // A button that was already marked as pressed still gets the sound and the banner, but it costs
  // no second life.
  if (boton->yaHasPulsadoEsteBoton) return;
  // A wrong answer that the remove joker pressed is not the player's answer.
  if (!pulsadoComodinQuitar) respuestaJuzgada_ = true;
  SettingsStore& store = settings();
  // Lives are tested before one is taken. With 1 life left, a wrong answer brings it to 0 and
  // still leads to Pierde; the next wrong answer, at 0, is the one that ends the game.
  if (app->numeroVidas < 1) {
    gameOverPor = TIPO_GAMEOVER::POR_VIDAS;
    app->numeroVidas = 0;
    store.setInt(app->keyVidas, 0);
    mostrar(panelSinTiempo, false);
    mostrar(panelSinVidas, true);
    HasPerdido();
    return;
  }
  app->numeroVidas -= 1;
  store.setInt(app->keyVidas, app->numeroVidas);
  mostrar(boton->objetoMarcado, true);
  if (Image* icono = boton->objetoIcono.get()) icono->color = {1, 0, 0, 1};
  // The one-second delay leaves the red icon and the mark in view before the failure screen
  // replaces them.
  callLater("Pierde", 1);
  boton->yaHasPulsadoEsteBoton = true;
}

// A wrong answer moves the level on just as a right one would; Reintentar is what steps it back if
// the player chooses to try again.
void MotorJuego::Pierde() {
  IniciandoApp* app = IniciandoApp::instance;
  AvanzaNivel();
  // A player who left the level in the second after the answer stays where
  // they went; the level's outcome is kept all the same.
  if (app && JuegoEmpezado) app->ActivaPantalla(app->pantallaFalloTarlo.get());
}

// Common end for lost lives and lost time. The callers set `gameOverPor` and choose the panel
// first, because this method switches the screen. The level number is not advanced here. The
// exchange panel appears only if the coins cover the price, the same condition that
// CanjeaCorazones checks again against the store.
void MotorJuego::HasPerdido() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  mostrar(panelCanjearPerder, app->numeroMonedas >= app->valorCorazones);
  // The music is muted by volume and not stopped, so the methods that resume play set the volume
  // back to 1 when music is on.
  if (AudioChannel* m = musicSource.get()) m->volume = 0;
  if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoPerder);
  if (esJuegoPorTiempo)
    if (Cronometro* crono = cronoNivel.get()) {
      crono->ResetPauseDefault();
      crono->ResetetValues();
    }
  app->ActivaPantalla(app->pantallaPerder.get());
}

void MotorJuego::eachFrame(float) {
  if (instance != this) return;
  Cronometro* crono = cronoNivel.get();
  if (esJuegoPorTiempo && crono && crono->tiempoTerminado) {
    gameOverPor = TIPO_GAMEOVER::POR_TIEMPO;
    mostrar(panelSinTiempo, true);
    mostrar(panelSinVidas, false);
    HasPerdido();
    // Lowered after handling, so that one expiry gives a single game over and not one per frame.
    crono->tiempoTerminado = false;
  }
}

void MotorJuego::AccionCorrecto() {
  IniciandoApp* app = IniciandoApp::instance;
  if (musicaEncendida())
    if (AudioChannel* m = musicSource.get()) m->volume = 1;
  if (Image* img = imagenDe(botonCorrecto)) img->color = {1, 1, 1, 1};
  // Levels count from 1 and the number is compared after it has moved on: with 50 questions, 50
  // still plays and 51 shows the final win. The cast keeps the comparison signed.
  if (static_cast<std::int32_t>(questionsList.size()) < numeroNivelTarlo) {
    log("HA TERMINADO - WIN FINAL");
    MusicaWinSuena();
    if (app) app->ActivaPantalla(app->pantallaWinFinal.get());
  } else {
    PulsaBotonModo();
  }
}

// Undoes the step made by AvanzaNivel, so it relies on that having run. After failing level 7 the
// number is 8, and 7 goes back to the store. After failing a replay of 5, `nivelRepetido` is 6 and
// returns to 5.
void MotorJuego::Reintentar() {
  // A replayed level is tried again as a replay; the stored level stays.
  if (nivelJugadoEsRepetido) nivelRepetido = numeroNivelActivo;
  else settings().setInt(keyLevelTarlo, numeroNivelTarlo - 1);
  if (musicaEncendida())
    if (AudioChannel* m = musicSource.get()) m->volume = 1;
  if (Image* img = imagenDe(botonCorrecto)) img->color = {1, 1, 1, 1};
  PulsaBotonModo();
}

// Running out of time ends in HasPerdido, which leaves the level number alone, so unlike
// Reintentar there is no step to undo.
void MotorJuego::ReintentarPorTiempo() {
  ActivarInterstitialDirect();
  musicaDeJuego();
  PulsaBotonModo();
}

void MotorJuego::DarVidasPorVideoVisto() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  // The three lives are added to the stored count, not to the one in memory: 0 stored becomes 3 in
  // both places.
  app->numeroVidas = settings().getInt(app->keyVidas) + 3;
  settings().setInt(app->keyVidas, app->numeroVidas);
  PulsaBotonModo();
  if (musicaEncendida())
    if (AudioChannel* m = musicSource.get()) m->volume = 1;
  musicaDeJuego();
}

void MotorJuego::CanjeaCorazones() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  SettingsStore& store = settings();
  // Both balances are read again from the store, so the price is checked against what is really
  // saved. At a price of 100, 250 coins and 0 lives become 150 coins and 3 lives; with 99 coins
  // nothing changes.
  app->numeroVidas = store.getInt(app->keyVidas);
  app->numeroMonedas = store.getInt(app->keyMonedas);
  if (app->numeroMonedas < app->valorCorazones) return;
  // The panel stays up until AbrePartidaPorVidas hides it 0.7 seconds later, which also gives the
  // reward sound time to play.
  mostrar(panelNoTouch, true);
  SettingsBatch trade(store);  // lives and coins reach the disk together
  app->numeroVidas += 3;
  store.setInt(app->keyVidas, app->numeroVidas);
  app->numeroMonedas -= app->valorCorazones;
  store.setInt(app->keyMonedas, app->numeroMonedas);
  if (AudioChannel* s = soundSource.get()) s->playOnce(app->sonidoRecompensa);
  callLater("AbrePartidaPorVidas", 0.7f);
}

void MotorJuego::AbrePartidaPorVidas() {
  mostrar(panelNoTouch, false);
  PulsaBotonModo();
  if (musicaEncendida())
    if (AudioChannel* m = musicSource.get()) m->volume = 1;
  musicaDeJuego();
}

// Returns to the menu from a running level. The stored mode button, the replay and the temporary
// level number are cleared, so the next start from the menu carries nothing over from this one.
void MotorJuego::SalirDePartida() {
  IniciandoApp* app = IniciandoApp::instance;
  Cronometro* crono = cronoNivel.get();
  mostrar(manoTiempo, false);
  if (crono) crono->activarMano = false;
  botonModoJuegoPulsado = nullptr;
  nivelRepetido = 0;
  ResetBotonesIncorrectos();
  numeroNivelTemporal = 0;
  if (crono && crono->timerText && app) {
    crono->timerText->text = std::to_string(app->tiempoNivel);
    crono->timerText->color = {1, 1, 1, 1};
  }
  if (esJuegoPorTiempo && crono) {
    crono->setEnabled(false);
    // The ad is requested only if the clock had started; `tiempoEmpieza` must be read here, before
    // it is lowered below.
    if (crono->tiempoEmpieza) ActivarInterstitialDirect();
  }
  if (app) app->MusicaMenuSuena();
  if (esJuegoPorTiempo && crono) crono->tiempoEmpieza = false;
  ReseteaPartida();
  if (esJuegoPorTiempo && crono) crono->object()->show();
  // Pierde and AvanzaNivel may still be due from an answer given within the last second; this flag
  // tells them that the player has gone, so no failure screen opens over the menu.
  JuegoEmpezado = false;
  if (app) app->ActivaPantalla(app->pantallaMenu.get());
}

// Returns to the menu from the game-over screen. In a timed game the ad is requested without
// looking at `tiempoEmpieza`, and after the menu is opened.
void MotorJuego::SalirDePerder() {
  IniciandoApp* app = IniciandoApp::instance;
  Cronometro* crono = cronoNivel.get();
  if (crono) {
    mostrar(crono->manoTiempo, false);
    crono->activarMano = false;
  }
  botonModoJuegoPulsado = nullptr;
  nivelRepetido = 0;
  ResetBotonesIncorrectos();
  numeroNivelTemporal = 0;
  ReseteaPartida();
  if (esJuegoPorTiempo) {
    if (crono) {
      crono->object()->show();
      crono->setEnabled(false);
    }
    if (app) app->ActivaPantalla(app->pantallaMenu.get());
    ActivarInterstitialDirect();
  } else if (app) {
    app->ActivaPantalla(app->pantallaMenu.get());
  }
  if (app) app->MusicaMenuSuena();
  CompruebaNiveles();
}

// Destroys the question view at once and drops the lists and references of the level. With
// `botonPulsado` empty, CompruebaCorrecto returns early until another button is set.
void MotorJuego::ReseteaPartida() {
  iconosJuego.clear();
  botonJuego.clear();
  if (SceneObject* vista = preguntaActiva.get()) scene().destroyNow(vista);
  botonCorrecto = nullptr;
  botonPulsado = nullptr;
}

void MotorJuego::CierraPopupSinConexion() {
  IniciandoApp* app = IniciandoApp::instance;
  if (app) app->PopupCierra(app->popupSinConexionGame.get());
  // The clock is shown again only for a timed game in progress; in the menu it is left as it is.
  if (JuegoEmpezado && esJuegoPorTiempo)
    if (Cronometro* crono = cronoNivel.get()) crono->object()->show();
}

void MotorJuego::ContinuarPartida() {
  CartaPremio* carta = cartaPremio ? cartaPremio->get<CartaPremio>() : nullptr;
  if (carta) mostrar(carta->fx, false);
  // The continue button's own press list runs first; the prize card and frames are tidied up after
  // it.
  if (SceneObject* continuar = botonContinuarNivel.get())
    if (Button* b = continuar->get<Button>()) b->onPress.run();
  // The shared references are pointed at this mode's frames before hiding, so that these are the
  // frames that disappear.
  marcoNivelSuperado = marcoNivelSuperadoTarlo;
  marcoPremioNivel = marcoPremioNivelTarlo;
  mostrar(marcoNivelSuperado, false);
  mostrar(marcoPremioNivel, false);
  if (carta && !carta->cartaDespulsa.empty())
    if (Animation* anim = carta->object()->get<Animation>()) anim->play(carta->cartaDespulsa);
  // Cards go back to their covered state for the next prize; empty slots are skipped.
  for (auto& c : cartasPremio)
    if (c) {
      mostrar(c->cartaOscura, false);
      mostrar(c->cubreCarta, true);
    }
  if (carta) mostrar(carta->colisionador, false);
}

void MotorJuego::MusicaWinSuena() {
  // With music off the channel is left untouched, including its clip.
  if (!musicaEncendida()) return;
  if (AudioChannel* m = musicSource.get()) {
    m->stop();
    m->loop = true;
    m->clip = musicaWinFinal;
    m->play();
  }
}

}  // namespace sino
