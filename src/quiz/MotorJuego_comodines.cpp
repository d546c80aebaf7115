// The quiz controller's three jokers: the time joker pauses the level
// timer, the remove joker takes wrong answers away, the see joker answers
// the level. A held joker is spent first, then its price in coins; with too
// few coins the joker's reward button offers a rewarded video.
#include "api/saturating.h"
#include "api/settings.h"
#include "common/Vista.h"
#include "quiz/BotonJuego.h"
#include "quiz/Cronometro.h"
#include "quiz/EsteticaComodin.h"
#include "quiz/MotorJuego.h"
#include "services/BotonReward.h"
#include "shell/IniciandoApp.h"

namespace sino {

void MotorJuego::refrescaComodin(const Ref<SceneObject>& boton) {
  if (SceneObject* b = boton.get())
    if (EsteticaComodin* look = b->get<EsteticaComodin>()) look->CompruebaComodin();
}

void MotorJuego::refrescaComodines() {
  if (IniciandoApp* app = IniciandoApp::instance)
    for (COMODIN_TIPO tipo : todosLosComodines) refrescaComodin(app->comodin(tipo).objeto);
}

MotorJuego::Pago MotorJuego::pagaComodin(COMODIN_TIPO tipo) {
  IniciandoApp* app = IniciandoApp::instance;
  IniciandoApp::Comodin comodin = app->comodin(tipo);
  SettingsStore& store = scene().services().settings();
  comodin.numero = store.getInt(comodin.key);
  if (comodin.numero >= 1) {
    comodin.numero = restaSaturada(comodin.numero, 1);
    store.setInt(comodin.key, comodin.numero);
    return Pago::Comodin;
  }
  app->numeroMonedas = store.getInt(app->keyMonedas);
  if (app->numeroMonedas >= comodin.valor) {
    app->numeroMonedas = restaSaturada(app->numeroMonedas, comodin.valor);
    store.setInt(app->keyMonedas, app->numeroMonedas);
    return Pago::Monedas;
  }
  comodin.numero = 0;
  store.setInt(comodin.key, 0);
  if (SceneObject* b = comodin.objeto.get())
    if (BotonReward* video = b->get<BotonReward>()) video->CompruebaBoton();
  return Pago::Video;
}

// A joker helps with a question still open: once the answer is judged, or
// away from a level, it neither acts nor costs anything.
bool MotorJuego::comodinUtil() const {
  return JuegoEmpezado && !respuestaJuzgada_;
}

void MotorJuego::pulsaCorrecto() {
  if (SceneObject* correcto = botonCorrecto.get())
    if (BotonJuego* b = correcto->get<BotonJuego>()) b->AccionPulsar();
}

void MotorJuego::ComodinPararTiempo() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app || !comodinUtil()) return;
  app->SuenaSonidoBoton();
  Cronometro* crono = cronoNivel.get();
  if (crono && crono->activarMano) {
    mostrar(manoTiempo, false);
    crono->activarMano = false;
  }
  if (crono && crono->tiempoEmpieza) {
    Pago pago = pagaComodin(COMODIN_TIPO::TIEMPO);
    if (pago != Pago::Video) crono->PausaEmpieza();
  }
  refrescaComodin(app->objetoComodinTiempo);
}

void MotorJuego::ComodinVerCorrecto() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app || !comodinUtil()) return;
  app->SuenaSonidoBoton();
  Pago pago = pagaComodin(COMODIN_TIPO::VER);
  if (pago != Pago::Video) pulsaCorrecto();
  refrescaComodin(app->objetoComodinVer);
}

void MotorJuego::CorrectoVer() {
  pulsaCorrecto();
  if (IniciandoApp* app = IniciandoApp::instance) refrescaComodin(app->objetoComodinVer);
}

void MotorJuego::VerBotonCorrecto() {
  if (modoDeJuego == JUEGO_MODO::SI_O_NO) numeroNivelActivo = numeroNivelTarlo;
  if (SceneObject* correcto = botonCorrecto.get())
    if (Image* img = correcto->get<Image>()) img->color = {0, 1, 0, 1};
  pulsaCorrecto();
}

void MotorJuego::cuentaBotonesAQuitar() {
  botonesDisponiblesIncorrectos.clear();
  for (auto& b : botonJuego) {
    BotonJuego* boton = b ? b->get<BotonJuego>() : nullptr;
    if (boton && !boton->yaHasPulsadoEsteBoton && !boton->esElCorrecto)
      botonesDisponiblesIncorrectos.push_back(b);
  }
  botonesDisponibles = static_cast<std::int32_t>(botonesDisponiblesIncorrectos.size());
  int d = botonesDisponibles;
  if (d <= 2)
    botonesquitar = 1;
  else if (d <= 81)
    botonesquitar = static_cast<float>((d + 1) / 2);
}

void MotorJuego::CompruebaBotonesComQuitar() {
  cuentaBotonesAQuitar();
}

void MotorJuego::ComodinQuitarUno() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app || !comodinUtil()) return;
  SettingsStore& store = scene().services().settings();
  pulsadoComodinQuitar = true;
  app->SuenaSonidoBoton();
  app->comodinQuitarUnoNumero = store.getInt(app->keyComodinQuitarUno);
  cuentaBotonesAQuitar();
  // The wrong answers to take away are chosen once, before any is pressed,
  // so that five left lose three. A press made by the joker marks its button
  // as taken away and costs no life (see CompruebaCorrecto).
  auto quita = [&] {
    std::vector<Ref<SceneObject>> elegidos = botonesDisponiblesIncorrectos;
    int cuantos = static_cast<int>(botonesquitar);
    for (int i = 0; i < cuantos && i < static_cast<int>(elegidos.size()); ++i) {
      SceneObject* b = elegidos[i].get();
      if (BotonJuego* boton = b ? b->get<BotonJuego>() : nullptr) boton->AccionPulsar();
    }
    store.setInt(app->keyVidas, app->numeroVidas);
  };
  if (app->comodinQuitarUnoNumero >= 1) {
    app->comodinQuitarUnoNumero = restaSaturada(app->comodinQuitarUnoNumero, 1);
    store.setInt(app->keyComodinQuitarUno, app->comodinQuitarUnoNumero);
    if (botonesDisponibles > 0)
      quita();
    else
      pulsaCorrecto();
  } else {
    app->numeroMonedas = store.getInt(app->keyMonedas);
    if (app->numeroMonedas >= app->valorComodinQuitarUno) {
      if (botonesDisponibles > 0) {
        app->numeroMonedas = restaSaturada(app->numeroMonedas, app->valorComodinQuitarUno);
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

// A rewarded video's jokers: the joker's reward added to its held count.
void MotorJuego::recompensaComodin(COMODIN_TIPO tipo) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  IniciandoApp::Comodin comodin = app->comodin(tipo);
  scene().services().settings().setInt(comodin.key, sumaSaturada(comodin.numero, comodin.reward));
  comodin.numero = scene().services().settings().getInt(comodin.key);
  refrescaComodin(comodin.objeto);
}

void MotorJuego::RecompensaComodinTiempo() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  if (Cronometro* crono = cronoNivel.get()) crono->tiempoextra = app->tiempoExtraComodin;
  recompensaComodin(COMODIN_TIPO::TIEMPO);
}

void MotorJuego::RecompensaComodinQuitarUno() {
  recompensaComodin(COMODIN_TIPO::QUITAR);
}

void MotorJuego::RecompensaComodinVer() {
  recompensaComodin(COMODIN_TIPO::VER);
}

// The shown jokers of the row (its hidden slots left out) sit side by side,
// centred in the row, with the layout's first gap between them.
void MotorJuego::centraFilaComodines() {
  IniciandoApp* app = IniciandoApp::instance;
  SceneObject* uno = app ? app->objetoComodinTiempo.get() : nullptr;
  SceneObject* fila = uno ? uno->parent() : nullptr;
  if (!fila || fila->childCount() < 2) return;
  if (separacionComodines_ < 0) {
    const Rect& a = fila->child(0)->rect;
    separacionComodines_ = fila->child(1)->rect.x - (a.x + a.w);
  }
  float ancho = 0;
  int vistos = 0;
  for (auto& hijo : fila->children())
    if (hijo->shown()) {
      ancho += hijo->rect.w;
      ++vistos;
    }
  if (vistos == 0) return;
  ancho += separacionComodines_ * static_cast<float>(vistos - 1);
  float x = (fila->rect.w - ancho) / 2;
  for (auto& hijo : fila->children())
    if (hijo->shown()) {
      hijo->rect.x = x;
      x += hijo->rect.w + separacionComodines_;
    }
}

void MotorJuego::ResetBotonesIncorrectos() {
  botonesDisponibles = 0;
  botonesDisponiblesIncorrectos.clear();
  botonesquitar = 0;
}

void MotorJuego::CompruebaQuitarComodinesQuitar() {
  if (tipoJuego != JUEGO::SI_O_NO) return;
  for (auto& o : comodinesQuitar) mostrar(o, false);
}

}  // namespace sino
