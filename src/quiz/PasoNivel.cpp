// A passed level: stars into coins, the next level, the level-up screen and,
// every few passes, the prize cards; the star markers of timed play.
#include "platform/settings.h"
#include "platform/system.h"
#include "quiz/CartaPremio.h"
#include "quiz/Cronometro.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"
#include "shell/Vista.h"

namespace sino {

namespace {

// Paints the first `blancas` stars white and the rest black: with 2, a and b are white and c is
// black. Empty references are skipped.
void estrellas(const Ref<Image>& a, const Ref<Image>& b, const Ref<Image>& c, int blancas) {
  const Ref<Image>* all[] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i)
    if (Image* img = all[i]->get()) img->color = i < blancas ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
}

}  // namespace

// Settles a passed level in a fixed order: coins first, then the level number, then the frames and
// buttons, and the screen last. Without the app object nothing is paid or advanced.
void MotorJuego::PasoNivel() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  // The level's coins, the next level and the prize counter reach the disk
  // together: a kill between them would pay a level that is played again.
  SettingsBatch together(settings());
  for (auto& c : cartasPremio)
    if (c) mostrar(c->cubreCarta, true);
  // A reference, so the cuts below are written back: afterwards monedasRecompensaNivel holds the
  // amount paid, not the full reward.
  std::int32_t& m = app->monedasRecompensaNivel;
  bool premiado = true;
  // A reward of 100 pays 100 for three stars, 50 for two, 40 for one and 35 for none. The halving
  // is whole-number division, so 75 gives 37 for two stars.
  switch (numeroEstrellasNivel) {
    case 3: break;
    case 2: m = m / 2; break;
    case 1: m = m / 2 - 10; break;
    case 0: m = m / 2 - 15; break;
    // Any other star count pays nothing and leaves the stars and texts as they were, but the level
    // still advances.
    default: premiado = false;
  }
  if (premiado) {
    app->numeroMonedas += m;
    estrellas(estrella1LevelUp, estrella2LevelUp, estrella3LevelUp, numeroEstrellasNivel);
    escribe(textEstrellasConseguidas, "x " + std::to_string(numeroEstrellasNivel) + " = ");
    escribe(textNumeroMonedasLevel, std::to_string(m));
  }
  GuardaDatosMonedas(app->numeroMonedas);
  // The Tarlo frames must be chosen before the two calls below, which show and hide whatever these
  // references point to.
  if (modoDeJuego == JUEGO_MODO::SI_O_NO) {
    AvanzaNivel();
    if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoSubirNivel);
    marcoNivelSuperado = marcoNivelSuperadoTarlo;
    marcoPremioNivel = marcoPremioNivelTarlo;
  }
  mostrar(marcoPremioNivel, false);
  mostrar(marcoNivelSuperado, true);
  // With frecuenciaPremioNivel at 3 and the counter at 1, two passes raise it to 2 and 3, and the
  // third offers the prize and sets it back to 1. Restarting at 1 makes the cycle exactly
  // frecuenciaPremioNivel passes long.
  if (app->countPremio < app->frecuenciaPremioNivel) {
    app->countPremio += 1;
    settings().setInt(app->keyContadorPremio, app->countPremio);
    mostrar(botonContinuarNivel, true);
    mostrar(botonVerPremio, false);
  } else {
    mostrar(botonContinuarNivel, false);
    mostrar(botonVerPremio, true);
    app->countPremio = 1;
    settings().setInt(app->keyContadorPremio, 1);
  }
  mostrar(botonCompartirEnNivel, tipoJuego != JUEGO::SI_O_NO);
  // Left in the second after the answer: the coins and the level are kept,
  // the player stays where they went.
  if (JuegoEmpezado) app->ActivaPantalla(app->pantallaPasoNivel.get());
}

// Each card draws its display index independently, so two cards can draw the same number.
void MotorJuego::BarajarCartasPremio() {
  int n = static_cast<int>(cartasPremio.size());
  for (auto& c : cartasPremio)
    if (c) c->object()->setDisplayIndex(system().randomInt(0, n));
}

// Clearing cartaPremio is what lets a card be turned again: DescubreCarta returns at once while it
// is set.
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
  for (auto& c : cartasPremio)
    if (c && c.get() != elegida) mostrar(c->cartaOscura, true);
  // Waits for the chosen card's sound plus one second: a sound of 2.5 gives 3.5. With no chosen
  // card the wait is 1, and every card has been darkened above.
  float espera = (elegida ? elegida->sonidoPremio.length : 0) + 1;
  callLater("ContinuarPartida", espera);
}

void MotorJuego::ActivaPasoNivel() {
  IniciandoApp* app = IniciandoApp::instance;
  if (app) app->ActivaPantalla(app->pantallaPasoNivel.get());
  mostrar(contenedorBotones, true);
  if (Cronometro* crono = cronoNivel.get()) crono->object()->show();
}

// Only repaints the level-up screen and pays nothing. The amount shown is a fixed text picked by
// star count, so 2 stars show "100"; the range check keeps the index inside the four entries.
void MotorJuego::CompruebaEstrellas() {
  static const char* cantidades[] = {"25", "50", "100", "150"};
  if (numeroEstrellasNivel < 0 || numeroEstrellasNivel > 3) return;
  estrellas(estrella1LevelUp, estrella2LevelUp, estrella3LevelUp, numeroEstrellasNivel);
  escribe(textEstrellasConseguidas, "x " + std::to_string(numeroEstrellasNivel) + " =");
  escribe(textNumeroMonedasLevel, cantidades[numeroEstrellasNivel]);
}

void MotorJuego::GuardaDatosMonedas(std::int32_t monedas) { settings().setInt("MONEDAS", monedas); }

// In other modes the call stores nothing.
void MotorJuego::GuardaDatosNivel(std::int32_t nivel) {
  if (modoDeJuego == JUEGO_MODO::SI_O_NO) settings().setInt(keyLevelTarlo, nivel);
}

// ---- prize cards ----

void CartaPremio::beforeFirstFrame() {
  if (colisionador) colisionador->hide();
  if (fx) fx->hide();
  if (cartaOscura) cartaOscura->hide();
  if (cubreCarta) cubreCarta->show();
  // A card without its own sound borrows the right-answer one. ContinuaPremio also reads this
  // sound's length to time the way on.
  if (!sonidoPremio)
    if (MotorJuego* quiz = MotorJuego::instance) sonidoPremio = quiz->sonidoBotonCorrecto;
  EsteticaCarta();
}

// Shows the same valorPremio fields that DescubreCarta pays, so the "+N" on the card matches the
// reward. A new kind of prize needs a case in both switches; without one here the card shows "+0"
// and an empty picture.
void CartaPremio::EsteticaCarta() {
  Picture icono;
  std::int32_t valor = 0;
  switch (tipoPremio) {
    case PREMIO::TIEMPO: icono = iconoPremioTiempo, valor = valorPremioTiempo; break;
    case PREMIO::QUITAR: icono = iconoPremioQuitar, valor = valorPremioQuitar; break;
    case PREMIO::VER: icono = iconoPremioVer, valor = valorPremioVer; break;
    case PREMIO::VIDAS: icono = iconoPremioVidas, valor = valorPremioVidas; break;
    case PREMIO::DINERO: icono = iconoPremioDinero, valor = valorPremioDinero; break;
    case PREMIO::MONTON_MONEDAS: icono = iconoPremioMonton, valor = valorPremioMonton; break;
  }
  if (Image* img = iconoPremio.get()) img->picture = icono;
  if (Text* t = textoPremio.get()) t->text = "+" + std::to_string(valor);
}

void CartaPremio::DescubreCarta() {
  MotorJuego* quiz = MotorJuego::instance;
  IniciandoApp* app = IniciandoApp::instance;
  if (!quiz || !app) return;
  // One card per prize: a second press (or a press on another card) before
  // the game goes on pays nothing.
  if (quiz->cartaPremio) return;
  if (colisionador) colisionador->show();
  if (!cartaPulsa.empty())
    if (Animation* anim = object()->get<Animation>()) anim->play(cartaPulsa);
  if (fx) fx->show();
  // Set before ContinuaPremio runs, which reads it to leave this card undarkened and to find its
  // sound. From here on it also blocks further presses.
  quiz->cartaPremio = object();
  if (AudioChannel* s = quiz->soundSource.get()) s->playOnce(sonidoPremio);
  SettingsStore& store = settings();
  // Takes the counter by reference and stores the new total under its key, so the value in memory
  // and the stored one change together.
  auto suma = [&](std::int32_t& campo, const std::string& key, std::int32_t valor) {
    campo += valor;
    store.setInt(key, campo);
  };
  switch (tipoPremio) {
    case PREMIO::TIEMPO: suma(app->comodinTiempoNumero, app->keyComodinTiempo, valorPremioTiempo); break;
    case PREMIO::QUITAR: suma(app->comodinQuitarUnoNumero, app->keyComodinQuitarUno, valorPremioQuitar); break;
    case PREMIO::VER: suma(app->comodinVerNumero, app->keyComodinVer, valorPremioVer); break;
    case PREMIO::VIDAS: suma(app->numeroVidas, app->keyVidas, valorPremioVidas); break;
    case PREMIO::DINERO: suma(app->numeroMonedas, app->keyMonedas, valorPremioDinero); break;
    case PREMIO::MONTON_MONEDAS: suma(app->numeroMonedas, app->keyMonedas, valorPremioMonton); break;
  }
  quiz->ContinuaPremio();
}

// ---- star markers ----

void Estrella::beforeFirstFrame() {
  // A marker with no image assigned colours the one on its own object.
  if (!objetoEstrella) objetoEstrella = object()->get<Image>();
  if (MotorJuego* quiz = MotorJuego::instance) keyLevelStars = quiz->keyLevelStars;
}

// When the object named COLISIONADOR_TIEMPO touches the marker, its star turns black and the level
// loses one, for example from 3 to 2. PasoNivel later pays by the count left here.
void Estrella::onContact(SceneObject& other) {
  if (other.name() != "COLISIONADOR_TIEMPO") return;
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  if (Image* img = objetoEstrella.get()) img->color = {0, 0, 0, 1};
  quiz->numeroEstrellasNivel -= 1;
  // The key of the level in play: the one copied before the first frame names the first
  // level of the run.
  keyLevelStars = quiz->keyLevelStars;
  settings().setInt(keyLevelStars, quiz->numeroEstrellasNivel);
}

// Copies the controller's star count even when it is out of range. Unlike the controller's own
// CompruebaEstrellas, zero stars also return early, leaving the images and texts unchanged.
void EstrellasNivel::CompruebaEstrellas() {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  numeroEstrellasNivel = quiz->numeroEstrellasNivel;
  static const char* cantidades[] = {"25", "50", "100", "150"};
  if (numeroEstrellasNivel < 1 || numeroEstrellasNivel > 3) return;
  estrellas(estrella1LevelUp, estrella2LevelUp, estrella3LevelUp, numeroEstrellasNivel);
  escribe(quiz->textEstrellasConseguidas, "x " + std::to_string(numeroEstrellasNivel) + " =");
  escribe(quiz->textNumeroMonedasLevel, cantidades[numeroEstrellasNivel]);
}

}  // namespace sino
