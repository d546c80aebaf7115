// The three jokers: the time joker pauses the level timer, the remove joker
// takes wrong answers away, the see joker answers the level. A held joker is
// spent first, then its price in coins; with too few coins the joker's
// reward button offers a rewarded video.
#include "quiz/Comodines.h"

#include "platform/settings.h"
#include "quiz/BotonJuego.h"
#include "quiz/Cronometro.h"
#include "quiz/MotorJuego.h"
#include "services/BotonReward.h"
#include "shell/IniciandoApp.h"
#include "shell/Vista.h"

namespace sino {

// Returns a copy taken at the moment of the call, so callers ask again when they want current
// numbers. Without an app shell the result keeps its defaults: zeros and an empty key.
DatosComodin datosComodin(COMODIN_TIPO tipo) {
  DatosComodin d;
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return d;
  switch (tipo) {
    case COMODIN_TIPO::TIEMPO:
      // The braces fill DatosComodin by position: count, price, reward, key. The first three share
      // a type, so swapping two of them would still compile.
      d = {app->comodinTiempoNumero, app->valorComodinTiempo, app->rewardComodinTiempo, app->keyComodinTiempo};
      break;
    case COMODIN_TIPO::QUITAR:
      d = {app->comodinQuitarUnoNumero, app->valorComodinQuitarUno, app->rewardComodinQuitarUno,
           app->keyComodinQuitarUno};
      break;
    case COMODIN_TIPO::VER:
      d = {app->comodinVerNumero, app->valorComodinVer, app->rewardComodinVer, app->keyComodinVer};
      break;
  }
  return d;
}

// ---- the quiz controller's jokers ----

void MotorJuego::refrescaComodin(const Ref<SceneObject>& boton) {
  // A missing object, or one without an EsteticaComodin, is skipped quietly.
  if (SceneObject* b = boton.get())
    if (EsteticaComodin* look = b->get<EsteticaComodin>()) look->CompruebaComodin();
}

void MotorJuego::refrescaComodines() {
  if (IniciandoApp* app = IniciandoApp::instance) {
    refrescaComodin(app->objetoComodinTiempo);
    refrescaComodin(app->objetoComodinQuitarUno);
    refrescaComodin(app->objetoComodinVer);
  }
}

// Charges for one joker and tells the caller how: a held joker, coins, or Video when neither was
// enough and nothing was taken. The caller must already have checked that the app shell exists,
// and must apply the joker's effect only when the result is not Video. With no jokers, 300 coins
// and a price of 250, it leaves 50 coins and returns Monedas.
MotorJuego::Pago MotorJuego::pagaComodin(std::int32_t& count, const std::string& key, std::int32_t price,
                                         const Ref<SceneObject>& boton) {
  IniciandoApp* app = IniciandoApp::instance;
  SettingsStore& store = settings();
  // The stored count replaces the one in memory before the decision; coins are reloaded the same
  // way below.
  count = store.getInt(key);
  if (count >= 1) {
    count -= 1;
    store.setInt(key, count);
    return Pago::Comodin;
  }
  app->numeroMonedas = store.getInt(app->keyMonedas);
  if (app->numeroMonedas >= price) {
    app->numeroMonedas -= price;
    store.setInt(app->keyMonedas, app->numeroMonedas);
    return Pago::Monedas;
  }
  // Anything below one ends here, so a negative stored count is brought back to zero too.
  count = 0;
  store.setInt(key, 0);
  if (SceneObject* b = boton.get())
    if (BotonReward* video = b->get<BotonReward>()) video->CompruebaBoton();
  return Pago::Video;
}

// A joker helps with a question still open: once the answer is judged, or
// away from a level, it neither acts nor costs anything.
bool MotorJuego::comodinUtil() const { return JuegoEmpezado && !respuestaJuzgada_; }

// Presses the right answer's button through AccionPulsar, so the level is answered by way of the
// button itself. Nothing happens if the button or its BotonJuego is missing.
void MotorJuego::pulsaCorrecto() {
  if (SceneObject* correcto = botonCorrecto.get())
    if (BotonJuego* b = correcto->get<BotonJuego>()) b->AccionPulsar();
}

void MotorJuego::ComodinPararTiempo() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app || !comodinUtil()) return;
  app->SuenaSonidoBoton();
  Cronometro* crono = cronoNivel.get();
  // The hand hint goes away even if the joker turns out not to be affordable. Clearing activarMano
  // also keeps the clock from hiding it a second time at "2".
  if (crono && crono->activarMano) {
    mostrar(manoTiempo, false);
    crono->activarMano = false;
  }
  // Payment is tied to a running clock. While a pause is in force eachFrame holds tiempoEmpieza
  // false, so pressing again then costs nothing.
  if (crono && crono->tiempoEmpieza) {
    Pago pago = pagaComodin(app->comodinTiempoNumero, app->keyComodinTiempo, app->valorComodinTiempo,
                            app->objetoComodinTiempo);
    if (pago != Pago::Video) crono->PausaEmpieza();
  }
  refrescaComodin(app->objetoComodinTiempo);
}

void MotorJuego::ComodinVerCorrecto() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app || !comodinUtil()) return;
  app->SuenaSonidoBoton();
  Pago pago = pagaComodin(app->comodinVerNumero, app->keyComodinVer, app->valorComodinVer, app->objetoComodinVer);
  // On Video the level stays unanswered; pagaComodin has already had the reward button check
  // itself.
  if (pago != Pago::Video) pulsaCorrecto();
  refrescaComodin(app->objetoComodinVer);
}

// Answers the level without charging and without asking comodinUtil, unlike ComodinVerCorrecto.
void MotorJuego::CorrectoVer() {
  pulsaCorrecto();
  if (IniciandoApp* app = IniciandoApp::instance) refrescaComodin(app->objetoComodinVer);
}

void MotorJuego::VerBotonCorrecto() {
  // The active level is switched before the press, so whatever the press triggers already sees the
  // new number.
  if (modoDeJuego == JUEGO_MODO::SI_O_NO) numeroNivelActivo = numeroNivelTarlo;
  if (SceneObject* correcto = botonCorrecto.get())
    if (Image* img = correcto->get<Image>()) img->color = {0, 1, 0, 1};
  pulsaCorrecto();
}

// Rebuilds the list of wrong answers not yet pressed and works out how many one joker removes.
// Null entries and objects without a BotonJuego are left out.
void MotorJuego::cuentaBotonesAQuitar() {
  botonesDisponiblesIncorrectos.clear();
  for (auto& b : botonJuego) {
    BotonJuego* boton = b ? b->get<BotonJuego>() : nullptr;
    if (boton && !boton->yaHasPulsadoEsteBoton && !boton->esElCorrecto) botonesDisponiblesIncorrectos.push_back(b);
  }
  botonesDisponibles = static_cast<std::int32_t>(botonesDisponiblesIncorrectos.size());
  int d = botonesDisponibles;
  // Half of the wrong answers, rounded up, but one when two or fewer remain. The division is on
  // integers: 5 left gives 6 / 2 = 3, and 4 left gives 5 / 2 = 2.
  if (d <= 2) botonesquitar = 1;
  else if (d <= 81) botonesquitar = static_cast<float>((d + 1) / 2);
}

void MotorJuego::CompruebaBotonesComQuitar() { cuentaBotonesAQuitar(); }

// Pays and acts in one method instead of using pagaComodin, because the coin price depends on
// whether a wrong answer is left. With none left the right answer is pressed instead; a held joker
// is still spent for that, coins are not.
void MotorJuego::ComodinQuitarUno() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app || !comodinUtil()) return;
  SettingsStore& store = settings();
  // Stays true across all the presses below and is cleared on the last line, so an early return
  // added in between would leave later presses marked as the joker's.
  pulsadoComodinQuitar = true;
  app->SuenaSonidoBoton();
  app->comodinQuitarUnoNumero = store.getInt(app->keyComodinQuitarUno);
  cuentaBotonesAQuitar();
  // The wrong answers to take away are chosen once, before any is pressed,
  // so that five left lose three. A press made by the joker marks its button
  // as taken away and costs no life (see CompruebaCorrecto).
  auto quita = [&] {
    // The loop walks a copy, so a press that leads to the member list being cleared or rebuilt
    // cannot change which buttons are taken.
    std::vector<Ref<SceneObject>> elegidos = botonesDisponiblesIncorrectos;
    int cuantos = static_cast<int>(botonesquitar);
    for (int i = 0; i < cuantos && i < static_cast<int>(elegidos.size()); ++i) {
      SceneObject* b = elegidos[i].get();
      if (BotonJuego* boton = b ? b->get<BotonJuego>() : nullptr) boton->AccionPulsar();
    }
    // Lives are written from memory after the last press, so the store ends up with the app's
    // current number.
    store.setInt(app->keyVidas, app->numeroVidas);
  };
  if (app->comodinQuitarUnoNumero >= 1) {
    app->comodinQuitarUnoNumero -= 1;
    // The spent joker is stored before any button is pressed; the coin branch keeps the same
    // order.
    store.setInt(app->keyComodinQuitarUno, app->comodinQuitarUnoNumero);
    if (botonesDisponibles > 0) quita();
    else pulsaCorrecto();
  } else {
    app->numeroMonedas = store.getInt(app->keyMonedas);
    if (app->numeroMonedas >= app->valorComodinQuitarUno) {
      if (botonesDisponibles > 0) {
        app->numeroMonedas -= app->valorComodinQuitarUno;
        store.setInt(app->keyMonedas, app->numeroMonedas);
        quita();
      } else {
        pulsaCorrecto();
      }
    } else {
      app->comodinQuitarUnoNumero = 0;
      store.setInt(app->keyComodinQuitarUno, 0);
      if (SceneObject* b = app->objetoComodinQuitarUno.get())
        if (BotonReward* video = b->get<BotonReward>()) video->CompruebaBoton();
    }
  }
  refrescaComodin(app->objetoComodinQuitarUno);
  pulsadoComodinQuitar = false;
}

// Adds the reward to the count in memory, stores the sum and reads it back: 0 held with a reward
// of 2 becomes 2. It also sets the length of the clock's pause from tiempoExtraComodin. The button
// is refreshed last because its look is decided from the stored count.
void MotorJuego::RecompensaComodinTiempo() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  if (Cronometro* crono = cronoNivel.get()) crono->tiempoextra = app->tiempoExtraComodin;
  settings().setInt(app->keyComodinTiempo, app->comodinTiempoNumero + app->rewardComodinTiempo);
  app->comodinTiempoNumero = settings().getInt(app->keyComodinTiempo);
  refrescaComodin(app->objetoComodinTiempo);
}

// Only credits the jokers; no button is taken away until ComodinQuitarUno is pressed.
void MotorJuego::RecompensaComodinQuitarUno() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  settings().setInt(app->keyComodinQuitarUno, app->comodinQuitarUnoNumero + app->rewardComodinQuitarUno);
  app->comodinQuitarUnoNumero = settings().getInt(app->keyComodinQuitarUno);
  refrescaComodin(app->objetoComodinQuitarUno);
}

void MotorJuego::RecompensaComodinVer() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  settings().setInt(app->keyComodinVer, app->comodinVerNumero + app->rewardComodinVer);
  app->comodinVerNumero = settings().getInt(app->keyComodinVer);
  refrescaComodin(app->objetoComodinVer);
}

// Drops what cuentaBotonesAQuitar worked out, including its references to the buttons.
// ComodinQuitarUno counts again by itself, so nothing has to be restored first.
void MotorJuego::ResetBotonesIncorrectos() {
  botonesDisponibles = 0;
  botonesDisponiblesIncorrectos.clear();
  botonesquitar = 0;
}

// Only the yes-or-no game hides these objects; in other games the call changes nothing.
void MotorJuego::CompruebaQuitarComodinesQuitar() {
  if (tipoJuego != JUEGO::SI_O_NO) return;
  for (auto& o : comodinesQuitar) mostrar(o, false);
}

// ---- the app shell's purchases ----

void IniciandoApp::compraComodin(std::int32_t& count, const std::string& key, std::int32_t price) {
  SettingsStore& store = settings();
  // Having exactly the price is enough. The refusal swaps the two captions, and
  // TextoInformaMonedas swaps them back once the failure sound has had time to play.
  if (numeroMonedas < price) {
    mostrar(textInfoConMonedas, false);
    mostrar(textInfoSinMonedas, true);
    if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoBotonFallo);
    callLater("TextoInformaMonedas", sonidoBotonFallo.length);
    return;
  }
  SuenaSonidoBoton();
  SettingsBatch trade(store);  // coins and joker reach the disk together
  // Both writes must stay within the lifetime of trade, which ends with the function.
  numeroMonedas -= price;
  store.setInt(keyMonedas, numeroMonedas);
  count += 1;
  store.setInt(key, count);
}

void IniciandoApp::CanjeaComodinTiempo() { compraComodin(comodinTiempoNumero, keyComodinTiempo, valorComodinTiempo); }
void IniciandoApp::CanjeaComodinQuitarUno() {
  compraComodin(comodinQuitarUnoNumero, keyComodinQuitarUno, valorComodinQuitarUno);
}
void IniciandoApp::CanjeaComodinVer() { compraComodin(comodinVerNumero, keyComodinVer, valorComodinVer); }

void IniciandoApp::TextoInformaMonedas() {
  mostrar(textInfoConMonedas, true);
  mostrar(textInfoSinMonedas, false);
}

// ---- displays ----

void EsteticaComodin::CompruebaComodin() {
  // All three looks are hidden first and at most one is shown again, so no earlier state lingers.
  // Without an app shell the button shows none of them.
  mostrar(objetoConComodines, false);
  mostrar(objetoPrecioComodines, false);
  mostrar(objetoVerVideoComodin, false);
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  DatosComodin d = datosComodin(tipocomodin);
  // Count and coins come from the settings, not from the app's fields, so a change has to be
  // stored before this is called.
  numeroComodines = settings().getInt(d.key);
  precioComodin = d.precio;
  monedasJuego = settings().getInt(app->keyMonedas);
  // A held joker wins over the price, and the price over the video. With none held, a price of 100
  // and exactly 100 coins, the price is shown.
  if (numeroComodines > 0) mostrar(objetoConComodines, true);
  else if (monedasJuego >= precioComodin) mostrar(objetoPrecioComodines, true);
  else mostrar(objetoVerVideoComodin, true);
}

namespace {
// Writes `text` into the label (or the label on the object) when `value` changed.
void refresca(Ref<Text>& label, Component& self, std::int32_t value, std::int32_t& shown, bool& written,
              const std::string& text) {
  // The written flag forces the first write. Without it a value equal to the initial 0 would count
  // as already shown and the label would keep its old text.
  if (written && value == shown) return;
  shown = value;
  written = true;
  // The label is a reference to the caller's field, so a text found on the object is remembered
  // for later writes.
  if (!label) label = self.object()->get<Text>();
  if (Text* t = label.get()) t->text = text;
}
}  // namespace

// Fills the label before the first frame is drawn; the time argument is not used.
void NumeroDeComodines::beforeFirstFrame() { eachFrame(0); }
void NumeroDeComodines::eachFrame(float) {
  std::int32_t n = datosComodin(tipoDeComodin).numero;
  // The raw count is compared but the text is held at zero or above, so -1 reads "0".
  refresca(textoNumeroComodines, *this, n, numerodeComodines, escrito_, std::to_string(n > 0 ? n : 0));
}

void PrecioMonedasComodin::beforeFirstFrame() { eachFrame(0); }
void PrecioMonedasComodin::eachFrame(float) {
  // Here precioComodin is the joker kind whose price is looked up, not an amount.
  std::int32_t p = datosComodin(precioComodin).precio;
  refresca(textoNumeroMonedas, *this, p, numeroDeMonedas, escrito_, std::to_string(p));
}

void ComodinesExtra::beforeFirstFrame() { eachFrame(0); }
void ComodinesExtra::eachFrame(float) {
  std::int32_t r = datosComodin(comodinesExtras).recompensa;
  std::string text = "+";
  text += std::to_string(r);
  refresca(textoNumComExtra, *this, r, numeroDeComExtra, escrito_, text);
}

void PanelCanjearr::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  // Uses the same comparison and the same coins in memory as compraComodin, so a button shown here
  // is one whose purchase would be accepted.
  mostrar(botonCanjMonedasTiempo, app->numeroMonedas >= app->valorComodinTiempo);
  mostrar(botonCanjMonedasQuitar, app->numeroMonedas >= app->valorComodinQuitarUno);
  mostrar(botonCanjMonedasVer, app->numeroMonedas >= app->valorComodinVer);
}

void QuitarElementoComodin::CompruebaQuitarComodines() {
  MotorJuego* quiz = MotorJuego::instance;
  if (quiz && quiz->tipoJuego == JUEGO::SI_O_NO) object()->hide();
}

}  // namespace sino
