// Starting a level: the level number, the end of the game, the level's
// state, and the question view with its two answer buttons.
#include <cstdlib>
#include <vector>

#include "api/describe.h"
#include "api/resources.h"
#include "api/settings.h"
#include "api/system.h"
#include "common/Vista.h"
#include "quiz/BotonJuego.h"
#include "quiz/CaptionGrammar.h"
#include "quiz/CartaPremio.h"
#include "quiz/ConfiguraPregunta.h"
#include "quiz/Cronometro.h"
#include "quiz/InfoLink.h"
#include "quiz/MotorJuego.h"
#include "quiz/OpenUrl.h"
#include "quiz/QuestionDocument.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"

namespace sino {

namespace {

void colorea(const Ref<SceneObject>& o, Color c) {
  if (Image* img = imagenDe(o)) img->color = c;
}

std::string textoDe(const Ref<Text>& label) {
  return label ? label->text : "";
}

// The level tag of a question as a number ("007" -> 7; nothing usable -> 0).
std::int32_t comoNumero(const std::string& tag) {
  return static_cast<std::int32_t>(std::atoi(tag.c_str()));
}

}  // namespace

// Picks the level and checks that the bank has one for it. JugarBrelokan then schedules
// EmpiezaJuego, which builds the question after a delay. What the later steps need is left in
// fields such as esJuegoPorTiempo, numeroNivelTarlo and nivelTemporal.
void MotorJuego::JuegaBrelokan(bool tiempo) {
  // A second tap while a level is starting would start it again, past its
  // before-level popup.
  if (levelStarting_) return;
  ++intento_;
  IniciandoApp* app = IniciandoApp::instance;
  Cronometro* crono = cronoNivel.get();
  mostrar(manoTiempo, false);
  if (crono) crono->activarMano = false;
  mostrar(colisionadorPremio, false);
  for (auto* estrella : {&estrella_1_partida, &estrella_2_partida, &estrella_3_partida})
    colorea(*estrella, {1, 1, 1, 1});
  esJuegoPorTiempo = tiempo;
  if (crono) {
    if (esJuegoPorTiempo && app) {
      crono->tiempoextra = app->tiempoExtraComodin;
      crono->tiempoCargando = app->tiempoNivel;
    }
    crono->object()->setShown(esJuegoPorTiempo);
  }
  log("COMIENZA JUGAR UNO DIFERENTE");
  // NivelAJugar has to run before nivelRepetido is read, because it clears a replay that is not
  // below the stored level. With 5 stored, a replay of 3 plays 3 and counts as a replay; a replay
  // of 5 is set to 0 and plays 5 as the level reached.
  numeroNivelTarlo = NivelAJugar();
  nivelJugadoEsRepetido = nivelRepetido > 0;
  std::int32_t n = numeroNivelTarlo;
  log("EL NIVEL QUE TOCA ES: " + std::to_string(n));
  // primeraVez turns true on the first start and stays so here, so only that start gets the marker
  // -1. EmpiezaJuego compares nivelTemporal with numeroNivelTemporal to decide whether the
  // before-level popup opens.
  if (primeraVez) {
    nivelTemporal = n;
  } else {
    primeraVez = true;
    nivelTemporal = -1;
  }
  // Level n needs n questions: a bank of 10 still plays level 10, and level 11 ends the game.
  // Nothing has been scheduled yet, so levelStarting_ stays false and a later press can start a
  // level again.
  if (static_cast<std::int32_t>(questionsList.size()) < n) {
    log("HA TERMINADO - WIN FINAL");
    MusicaWinSuena();
    if (app) app->ActivaPantalla(app->pantallaWinFinal.get());
    return;
  }
  std::string tag = identifierOf(n);
  RemoteConfigMain* remote = RemoteConfigMain::instance;
  // One trace line per position searched: gathered in one buffer and
  // written together, so a long bank costs one write of the log and no
  // text per question.
  LogBuffer searched;
  auto empieza = [&](const Question& q) {
    // A remote time above 0 replaces tiempoNivel in the app itself, so EmpiezaTiempoNivel later
    // reads the same value. The timer was given the earlier time further up, which is why it is
    // set and reset again here.
    if (remote && remote->activarTiempoGenerico > 0 && app) app->tiempoNivel = remote->activarTiempoGenerico;
    if (crono && app) {
      crono->tiempoCargando = app->tiempoNivel;
      crono->ResetetValues();
    }
    log("NIVEL COINCIDE CON :" + q.nivel());
    JugarBrelokan();
  };
  bool encontrado = false;
  // The loop goes on after a match, so empieza can run more than once; the levelStarting_ check in
  // JugarBrelokan keeps that to one scheduled start. The question is used here only for the log,
  // since ConfiguraJuegoTarlo takes the one to show by position.
  for (const Question& q : questionsList) {
    searched.add("nivel tarlo  es:", tag);
    if (!q.esDelNivel(tag)) continue;
    // Written out first so that the search trace stands in the log before the lines of the start
    // it led to.
    searched.flush();
    encontrado = true;
    empieza(q);
  }
  searched.flush();
  if (!encontrado && n >= 1) {
    // No question carries the level's tag (its line was skipped, or the play
    // order leaves it out): the level plays the next question of the bank,
    // the one at its position, rather than leaving Play without an answer.
    const Question& siguiente = questionsList[static_cast<std::size_t>(n - 1)];
    log("level " + std::to_string(n) + ": no question carries the tag " + tag + "; question " +
        siguiente.ID() + " plays");
    empieza(siguiente);
  }
}

void MotorJuego::JugarBrelokan() {
  if (IniciandoApp* app = IniciandoApp::instance)
    app->numeroMonedas = scene().services().settings().getInt(app->keyMonedas);
  mostrar(objetoJuegoTarlo, true);
  mostrar(objetoJuegoQuelder, false);
  modoDeJuego = JUEGO_MODO::SI_O_NO;
  if (levelStarting_) return;  // one start per press, whatever matched
  levelStarting_ = true;
  // The delayed step is given by its name as text, so renaming EmpiezaJuego means changing this
  // string too.
  callLater("EmpiezaJuego", tiempoEmpiezaPartida);
}

// Second half of a start, run after the delay. It resets what the last level left behind, decides
// on the popup, and then either ends in HasPerdido for want of lives or builds the question and
// opens the game screen.
void MotorJuego::EmpiezaJuego() {
  // Cleared before the app check, since an early return with the flag still set would make
  // JuegaBrelokan ignore every later press.
  levelStarting_ = false;
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  Cronometro* crono = cronoNivel.get();
  SettingsStore& store = scene().services().settings();
  BarajarCartasPremio();
  // PasoNivel cuts the reward in place, so it is restored from its kept value at each start. A
  // reward of 100 passed with two stars becomes 50; without this line the next such pass would pay
  // 25.
  app->monedasRecompensaNivel = app->monedasRecompensaNivelTemp;
  mostrar(panelBotonContinuar, false);
  mostrar(faldonIncorrecto, false);
  mostrar(faldonCorrecto, false);
  if (crono) {
    mostrar(crono->comodinTiempoOff, false);
    mostrar(crono->comodinTiempoOn, true);
  }
  pulsadoComodinQuitar = false;
  // This flag and the next one together open the jokers: comodinUtil wants a level begun and an
  // answer not yet judged.
  JuegoEmpezado = true;
  respuestaJuzgada_ = false;
  if (Image* img = imagenDe(imageCorrectoObj)) img->picture = Picture{};
  mostrar(fondoCorrecto, false);
  if (crono) crono->ResetPauseDefault();
  app->MusicaPartidaSuena();
  // The previous question's view goes before a new copy is made, and also when the start ends
  // below for lack of lives.
  if (SceneObject* vista = preguntaActiva.get()) scene().destroyNow(vista);
  // The stars are kept under the level's own number, also on the first
  // start of a run (whose marker is -1): the level list reads them so.
  std::int32_t nivelDeEstrellas = nivelTemporal >= 0 ? nivelTemporal : numeroNivelTarlo;
  keyLevelStars = "LevelStars_" + std::to_string(nivelDeEstrellas);
  // The level plays for 3 stars; the store keeps only the stars of a pass
  // (at the level pass), so a level started and missed shows none.
  numeroEstrellasNivel = 3;
  if (crono) crono->ResetetValues();
  std::int32_t nivelTemporalAnterior = numeroNivelTemporal;
  // The two are equal when the player goes straight on: AvanzaNivel has already put the next level
  // in numeroNivelTemporal, so passing 4 and starting 5 compares 5 with 5 and the timer runs
  // without a popup. Otherwise the timer stays disabled until CierraAntePartida enables it.
  if (nivelTemporal == numeroNivelTemporal) {
    if (crono) crono->setEnabled(true);
    app->PopupCierra(app->popupAntePartida.get());
  } else {
    if (crono) crono->setEnabled(false);
    mostrar(textoAntePartidaPorTiempo, esJuegoPorTiempo);
    mostrar(textoAntePartidaSinTiempo, !esJuegoPorTiempo);
    if (app->numeroVidas >= 1) app->PopupAbre(app->popupAntePartida.get());
    numeroNivelTemporal = nivelTemporal;
  }
  for (COMODIN_TIPO tipo : todosLosComodines) {
    IniciandoApp::Comodin comodin = app->comodin(tipo);
    comodin.numero = store.getInt(comodin.key);
  }
  refrescaComodines();
  juegoActivo = modoDeJuego;
  if (app->objetoComodinTiempo) app->objetoComodinTiempo->setShown(esJuegoPorTiempo);
  CompruebaQuitarComodinesQuitar();
  // Comes after the time joker and the remove jokers have been shown or hidden, because only the
  // shown slots are measured and centred.
  centraFilaComodines();
  if (app->numeroVidas < 1) {
    mostrar(panelSinTiempo, false);
    mostrar(panelSinVidas, true);
    if (crono) {
      if (esJuegoPorTiempo) {
        crono->ResetetValues();
        crono->object()->show();
      } else {
        crono->object()->hide();
      }
    }
    // No "Get ready" over the game-over screen; it shows once lives are back.
    numeroNivelTemporal = nivelTemporalAnterior;
    HasPerdido();
    return;
  }
  mostrar(panelSinTiempo, false);
  mostrar(panelSinVidas, true);
  ConfiguraJuegoTarlo();
  if (esJuegoPorTiempo && crono && crono->puedeEmpezar) EmpiezaTiempoNivel();
  app->ActivaPantalla(app->pantallaJuego.get());
}

// Fills a fresh copy of the question template, and the wrong-answer, level-up and share views with
// it, from a single question. It also sets botonCorrecto, which the see joker presses. With no
// question at the level's position or no template, it returns before any view is made.
void MotorJuego::ConfiguraJuegoTarlo() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  SettingsStore& store = scene().services().settings();
  app->numeroVidas = store.getInt(app->keyVidas);
  app->numeroMonedas = store.getInt(app->keyMonedas);
  numeroDeBotones = 2;
  numeroNivelTarlo = NivelAJugar();
  // Levels count from 1 and the bank from 0, so level 1 is position 0.
  std::int32_t index = numeroNivelTarlo - 1;
  if (index < 0 || index >= static_cast<std::int32_t>(questionsList.size()) || !prefabPreguntaTarlo) return;
  Question& q = questionsList[index];
  // The photo is looked up now, as the question is shown, not for the whole
  // bank when it is built.
  photoOf(q, scene().services().resources());

  // Drops the references to the last question's buttons, so that the remove joker's count goes
  // only over the two placed below.
  botonJuego.assign(2, Ref<SceneObject>());
  SceneObject* vista = scene().copyOf(*prefabPreguntaTarlo, contenedorBotonesTarlo.get());
  // Kept before the template is checked, so the next start removes this copy even if it turns out
  // to have no ConfiguraPregunta.
  preguntaActiva = vista;
  ConfiguraPregunta* view = vista ? vista->get<ConfiguraPregunta>() : nullptr;
  if (!view) return reportFault("the question view template carries no ConfiguraPregunta");

  // The object takes its slot in botonJuego even when it has no BotonJuego; the result is then
  // null, which is why vivo and muerto are tested before each use.
  auto preparaBoton = [&](const Ref<SceneObject>& objeto, int posicion, const char* nombre) -> BotonJuego* {
    BotonJuego* b = objeto ? objeto->get<BotonJuego>() : nullptr;
    botonJuego[posicion] = objeto;
    if (!b) return nullptr;
    b->idBoton = identifierOf(posicion + 1);
    b->yaHasPulsadoEsteBoton = false;
    objeto->setName(std::string(nombre) + b->idBoton);
    b->iconoEsBoton = true;
    mostrar(b->objetoMarcado, false);
    mostrar(b->objetoAcierto, false);
    return b;
  };
  BotonJuego* vivo = preparaBoton(view->botonTarlo, 0, "BotonTarlo_");
  BotonJuego* muerto = preparaBoton(view->botonMuerto, 1, "BotonMuerto_");
  mostrar(view->padreInformacion, false);
  mostrar(view->padreBotones, true);

  ConfiguraPregunta* otras[] = {objetoFallo.get(), objetoLevelUp.get(), objetoShare.get()};
  std::int32_t nivel = comoNumero(q.nivel());
  view->nivel = nivel;
  for (auto* o : otras)
    if (o) o->nivel = nivel;
  if (vivo) vivo->nivelBoton = nivel;
  if (muerto) muerto->nivelBoton = nivel;

  view->textoNombre = q.nombre();
  escribe(view->nombre, q.nombre());
  for (auto* o : otras)
    if (o) {
      o->textoNombre = q.nombre();
      escribe(o->nombre, textoDe(view->nombre));
    }
  escribe(view->categoria, q.categoria());
  for (auto* o : otras)
    if (o) escribe(o->categoria, q.categoria());
  view->edad = q.edad();

  // Localised captions are refreshed so that their text is the language in force.
  auto localiza = [](const Ref<Text>& label) {
    // A label whose object lacks a component or operation of these names keeps the text it has.
    if (label)
      if (Component* c = label->object()->componentNamed("CambiaIdioma"))
        if (const OpInfo* op = c->classInfo()->op("CambiaIdiomaExterno")) op->call(c, Arg{});
  };
  // Has to come before ageCaption, which is handed this label's text.
  localiza(view->textoEdad);
  std::string idioma = store.getText(app->keyIdioma);
  std::string edadVisible = ageCaption(q.edad(), q.fechaMuerte(), textoDe(view->textoEdad), idioma,
                                       scene().services().system().today());
  // An age caption of "72" becomes " (72)"; an empty one adds nothing, so no empty brackets
  // appear.
  std::string entreParentesis = edadVisible.empty() ? "" : " (" + edadVisible + ")";
  // The date as the answer sentence will say it: empty when the question has none, the formatted
  // text when it can be read as a date and the view has a format, and the question's own text
  // otherwise.
  std::string fechaDicha = q.fechaMuerte();
  if (!q.fechaMuerte().empty()) {
    std::string fechaVisible = q.fechaMuerte();
    if (auto dia = isoDate(q.fechaMuerte()); dia && view->formatoFecha) {
      localiza(view->formatoFecha);
      fechaVisible = writeDate(textoDe(view->formatoFecha), *dia);
    }
    fechaDicha = fechaVisible;
    // With a date, the question view shows it alone and only the other views add the age. Without
    // one, the branch below puts the age in the question view too, and the others copy that label.
    std::string conEdad = fechaVisible + entreParentesis;
    view->textoFecha = fechaVisible;
    escribe(view->fecha, fechaVisible);
    for (auto* o : otras)
      if (o) {
        o->textoFecha = fechaVisible;
        escribe(o->fecha, conEdad);
      }
  } else {
    localiza(view->fechaTarlo);
    view->textoFecha = textoDe(view->fechaTarlo);
    escribe(view->fecha, view->textoFecha + entreParentesis);
    for (auto* o : otras)
      if (o) {
        o->textoFecha = view->textoFecha;
        escribe(o->fecha, textoDe(view->fecha));
      }
  }

  // The other views may also say the answer in a sentence of the language.
  for (auto* o : otras)
    if (o && o->respuesta) {
      localiza(o->formatoRespuesta);
      escribe(o->respuesta,
              answerSentence(textoDe(o->formatoRespuesta), q.muerto, q.nombre(), fechaDicha, edadVisible));
    }

  // The other views get their photo only if the question view has an image of its own.
  if (Image* foto = view->foto.get()) {
    foto->picture = q.foto;
    for (auto* o : otras)
      if (o && o->foto) o->foto->picture = foto->picture;
  }

  // A refusal does not stop the level: it is logged and the setup goes on with info.link.
  InfoLink info = enlaceInformacion(app->idioma, q.urlInfo());
  if (!info.refused.empty())
    logWarning("information link of question " + q.ID() + " refused: " + info.refused);
  const std::string& enlace = info.link;
  ConfiguraPregunta* todas[] = {view, otras[0], otras[1], otras[2]};
  for (auto* v : todas)
    if (v && v->botonLink)
      for (OpenUrl* link : v->botonLink->allBelow<OpenUrl>(true)) link->urlLink = enlace;

  for (auto* o : {&iconoMendriloLevelUp, &imageCorrectoObj, &iconoNormalLevelUp})
    if (Image* img = imagenDe(*o)) img->picture = q.foto;

  if (vivo) vivo->muerto = false;
  // Exactly one of the two answers is marked correct, and botonCorrecto must point to that same
  // one. Both sides write every flag, so no value from the template or the other views' setup
  // decides the answer.
  if (q.muerto) {
    if (vivo) vivo->esElCorrecto = false;
    if (muerto) {
      muerto->muerto = true;
      muerto->esElCorrecto = true;
    }
    view->muertoEsElCorrecto = true;
    view->tarloEsElCorrecto = false;
    botonCorrecto = view->botonMuerto;
  } else {
    if (vivo) vivo->esElCorrecto = true;
    if (muerto) {
      muerto->muerto = false;
      muerto->esElCorrecto = false;
    }
    view->muertoEsElCorrecto = false;
    view->tarloEsElCorrecto = true;
    botonCorrecto = view->botonTarlo;
  }
  // Needs the esElCorrecto marks set just above, as it lists the unpressed wrong buttons. With
  // both buttons in place that is one, so botonesquitar becomes 1.
  CompruebaBotonesComQuitar();
  // Only the display order changes; botonJuego and botonCorrecto refer to the objects themselves
  // and still hold after the shuffle.
  if (desordenarRespuestas) DesordenarBotones(view->padreBotones.get());
  log("vuelta 1");
  callLater("CompruebaIndexCorrecto", 0.5f);
}

// Shuffles its own copy from the back: each round swaps the last open place with a random one
// among those still open, itself included. The upper bound of randomInt must be exclusive: with n
// at 3, r may be 0, 1 or 2, and places 2 and r are swapped.
std::vector<SceneObject*> MotorJuego::barajar(std::vector<SceneObject*> objetos) {
  std::size_t n = objetos.size();
  while (n > 0) {
    std::size_t r =
        static_cast<std::size_t>(scene().services().system().randomInt(0, static_cast<std::int32_t>(n)));
    --n;
    std::swap(objetos[n], objetos[r]);
  }
  return objetos;
}

void MotorJuego::DesordenarBotones(SceneObject* contenedor) {
  if (!contenedor) return;
  std::vector<SceneObject*> hijos;
  // Children already destroyed but still listed are left out, so they take no place in the new
  // order.
  for (auto& c : contenedor->children())
    if (!c->destroyed()) hijos.push_back(c.get());
  hijos = barajar(hijos);
  botonesC.assign(hijos.begin(), hijos.end());
  for (std::size_t i = 0; i < hijos.size(); ++i) hijos[i]->setDisplayIndex(static_cast<int>(i));
}

void MotorJuego::DesordenarBotonesShare(std::int32_t) {
  DesordenarBotones(contenedorBotonesShare.get());
}

// Runs half a second after the question is set up and records the correct button's place, counted
// from 1. The button may sit at any depth below a child. If none is correct the old value stays,
// and if several are, the last one counts.
void MotorJuego::CompruebaIndexCorrecto() {
  SceneObject* c = contenedorBotones.get();
  if (!c) return;
  for (int i = 0; i < c->childCount(); ++i) {
    SceneObject* hijo = c->child(i);
    for (BotonJuego* b : hijo->allBelow<BotonJuego>(true))
      if (b->esElCorrecto) ultimaPosCorrecto = i + 1;
  }
}

void MotorJuego::RemoveAllChildren(SceneObject* objeto) {
  if (!objeto) return;
  // Removal waits for the end of the frame, so the list of children is not changed while it is
  // being walked.
  for (auto& c : objeto->children()) scene().destroyAtFrameEnd(c.get());
}

void MotorJuego::EmpiezaTiempoNivel() {
  Cronometro* crono = cronoNivel.get();
  IniciandoApp* app = IniciandoApp::instance;
  if (!crono) return;
  crono->ResetPauseDefault();
  // The level time is set before the reset, the same order as at the start of a level.
  if (app) crono->tiempoCargando = app->tiempoNivel;
  crono->ResetetValues();
  crono->object()->show();
}

// Leaves from the before-level popup without enabling the timer, unlike CierraAntePartida, which
// goes on to play.
void MotorJuego::LeaveBeforeLevel() {
  if (IniciandoApp* app = IniciandoApp::instance) app->PopupCierra(app->popupAntePartida.get());
  SalirDePartida();
}

void MotorJuego::CierraAntePartida() {
  IniciandoApp* app = IniciandoApp::instance;
  if (app) app->PopupCierra(app->popupAntePartida.get());
  // Undoes the disabling done in EmpiezaJuego when the popup was due; without it the timer would
  // stay disabled through the level.
  if (Cronometro* crono = cronoNivel.get()) crono->setEnabled(true);
}

}  // namespace sino
