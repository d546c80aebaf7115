/*
 * Runs a sound button in one of four modes: NORMAL restarts its clip at each press, CONMUTA and
 * LOOP switch it on and off, and LOOP_PAD leaves it looping and switches the volume between 0 and
 * 1. ActivaSonidoFxDirect() handles the press; eachFrame() then moves the bar and, outside
 * LOOP_PAD, picks the pressed or released look. The first three modes share activaBoton between
 * the two, while LOOP_PAD goes by estadoPlay, cambiandoBotones and activadoPad, changed in
 * CambiaBotones() and put back by DesactivaSonidoFxDirect().
 */
#include "pad/BotonFxDirect.h"

#include <cmath>

#include "api/audio.h"
#include "api/describe.h"
#include "shell/CambiaIdioma.h"
#include "shell/IniciandoApp.h"

namespace sino {

namespace {

void mostrar(const Ref<Image>& image, bool on) {
  if (Image* i = image.get()) i->object()->setShown(on);
}

// The language of the running IniciandoApp wins; the settings are asked only when there is no
// instance. Anything but "Spanish" counts as English.
bool enEspanol(const SettingsStore& store) {
  std::string idioma = IniciandoApp::instance ? IniciandoApp::instance->idioma : idiomaGuardado(store);
  return idioma == "Spanish";
}

const char* nombreDelTipo(TIPO_BOTON_FX tipo, bool espanol) {
  switch (tipo) {
    case TIPO_BOTON_FX::NORMAL:
      return "FX NORMAL";
    case TIPO_BOTON_FX::CONMUTA:
      return espanol ? "FX CONMUTA" : "FX CONMUTE";
    case TIPO_BOTON_FX::LOOP:
      return "FX LOOP";
    case TIPO_BOTON_FX::LOOP_PAD:
      return "FX PAD";
  }
  return nullptr;
}

}  // namespace

AudioChannel* BotonFxDirect::canal() const {
  SceneObject* o = botonSonido ? botonSonido.get() : object();
  return o ? o->get<AudioChannel>() : nullptr;
}

float BotonFxDirect::fraccion() const {
  return fillSonido ? fillSonido->fill : 0;
}

// Both go to zero together, because pasoFill() works the fill out from `time`: clearing the fill
// alone would make the bar jump back at the next step.
void BotonFxDirect::resetFill() {
  time = 0;
  if (Image* f = fillSonido.get()) f->fill = 0;
}

void BotonFxDirect::pasoFill(float dt) {
  time += dt;
  // The image clamps larger values; the fraction is kept within 0..1 here too.
  if (Image* f = fillSonido.get()) f->fill = tiempoSonido > 0 ? std::min(1.0f, time / tiempoSonido) : 1.0f;
}

void BotonFxDirect::onCreated() {
  if (!botonSonido) botonSonido = object();
  if (AudioChannel* c = canal()) c->loop = false;
  mostrar(despulsado, true);
  mostrar(pulsado, false);
  activadoPad = false;
}

void BotonFxDirect::beforeFirstFrame() {
  // Made equal here so the first eachFrame() sees no change of mode; CambiaBotonEstetica() below
  // already writes the texts.
  botonTipoTemporal = botonTipo;
  // Relies on the numeric values of TIPO_BOTON_FX: modes above 1 loop.
  if (AudioChannel* c = canal()) c->loop = static_cast<std::int32_t>(botonTipo) > 1;
  CambiaBotonEstetica();
}

// Applies the configured look and clip. It also stops the channel and empties the bar, so calling
// it during playback cuts the sound.
void BotonFxDirect::CambiaBotonEstetica() {
  if (iconoSonido) iconoSonido->object()->setShown(!quitarIconoSonido);
  if (objetoTexto1) objetoTexto1->object()->setShown(!quitarTexto1);
  if (objetoTexto2) objetoTexto2->object()->setShown(!quitarTexto2);
  CompruebaTextos1();
  CompruebaTextos2();
  if (AudioChannel* c = canal()) {
    c->clip = sonidoFxDirect;
    c->stop();
  }
  tiempoSonido = sonidoFxDirect.length;
  resetFill();
  if (reflejo && pulsado) reflejo->color = pulsado->color;
  if (iconoSonido) iconoSonido->color = colorIcono;
}

// Writes `texto` into the slot of the language in force when that slot is
// empty, else straight onto the label; then the label's localised text
// refreshes itself from the stored language.
void BotonFxDirect::escribeTexto(Text* label, const std::string& texto) {
  if (!label) return;
  CambiaIdioma* idioma = label->object()->get<CambiaIdioma>();
  // Stays null for a label without CambiaIdioma, whose text is then written directly.
  std::string* slot =
      idioma ? (enEspanol(scene().services().settings()) ? &idioma->textEsp : &idioma->textEng) : nullptr;
  if (slot && slot->empty())
    *slot = texto;
  else
    label->text = texto;
  // Has to follow the write above, so the refresh finds the slot already filled.
  if (idioma) idioma->CambiaIdiomaExterno();
}

void BotonFxDirect::CompruebaTextos1() {
  if (const char* nombre = nombreDelTipo(botonTipo, enEspanol(scene().services().settings())))
    escribeTexto(objetoTexto1.get(), nombre);
}

void BotonFxDirect::CompruebaTextos2() {
  escribeTexto(objetoTexto2.get(), sonidoFxDirect.name);
}

void BotonFxDirect::eachFrame(float dt) {
  // Kept for ActivaFill(), which gets no frame time of its own.
  dt_ = dt;
  AudioChannel* c = canal();
  // Twelve semitones double the pitch: 12 gives 2, -12 gives 0.5 and 0 leaves it at 1. Once
  // cambiaNota is off, the last pitch stays.
  if (cambiaNota && c) c->pitch = std::pow(2.0f, semitone_offset / 12.0f);
  if (botonTipo != botonTipoTemporal) {
    CompruebaTextos1();
    CompruebaTextos2();
    botonTipoTemporal = botonTipo;
  }
  switch (botonTipo) {
    case TIPO_BOTON_FX::NORMAL:
    case TIPO_BOTON_FX::CONMUTA:
      if (!activaBoton) {
        BotonDespulsado();
        break;
      }
      // The bar, not the channel, decides when the press ends: the frame after it reaches 1
      // empties it and clears activaBoton, and the released look follows one frame later.
      BotonPulsado();
      if (fraccion() < 1)
        pasoFill(dt);
      else {
        resetFill();
        activaBoton = false;
      }
      break;
    case TIPO_BOTON_FX::LOOP:
      if (!activaBoton) {
        // A channel can be playing although activaBoton is false; the button then looks pressed
        // with an empty bar.
        resetFill();
        if (c && c->isPlaying())
          BotonPulsado();
        else
          BotonDespulsado();
        break;
      }
      BotonPulsado();
      if (fraccion() < 1)
        pasoFill(dt);
      else {
        resetFill();
        // Still looping: the bar starts over. Stopped from outside: start it again.
        if (!(c && c->isPlaying())) {
          // Cleared first because ActivaSonidoFxDirect() toggles: with activaBoton still true it
          // would stop the channel instead of starting it.
          activaBoton = false;
          ActivaSonidoFxDirect();
        }
      }
      break;
    case TIPO_BOTON_FX::LOOP_PAD:
      // The bar goes round as long as the pad is started, also while it is muted, since the clip
      // keeps looping. The look is left to CambiaBotones().
      if (activadoPad) {
        if (fraccion() < 1)
          pasoFill(dt);
        else
          resetFill();
      }
      break;
  }
}

void BotonFxDirect::ActivaSonidoFxDirect() {
  AudioChannel* c = canal();
  switch (botonTipo) {
    case TIPO_BOTON_FX::NORMAL:
      resetFill();
      if (c) c->play();  // from the start, also while it plays
      activaBoton = true;
      break;
    case TIPO_BOTON_FX::CONMUTA:
      if (activaBoton) {
        resetFill();
        if (c) c->stop();
        activaBoton = false;
      } else {
        activaBoton = true;
        resetFill();
        if (c) c->play();
      }
      break;
    case TIPO_BOTON_FX::LOOP:
      if (activaBoton) {
        activaBoton = false;
        if (c) c->stop();
      } else if (c && c->isPlaying()) {
        // The clip was running without activaBoton, so it starts over and the button takes it on.
        // The bar needs no reset, as eachFrame() keeps it empty in that state.
        c->play();
        activaBoton = true;
      } else {
        resetFill();
        if (c) c->play();
        activaBoton = true;
      }
      break;
    case TIPO_BOTON_FX::LOOP_PAD: {
      bool antes = activaBoton;
      CambiaBotones();
      activaBoton = !antes;
      break;
    }
  }
  CompruebaTextos1();
  CompruebaTextos2();
}

// Alternates between two phases by cambiandoBotones. The clip is started once and later presses
// change only the volume, so it keeps its place in the loop. From estadoPlay 0, presses give: play
// at volume 1 (state 1), volume 0 (state 2), volume 1 (state 1). With invierteVolumen set the
// volumes swap, so the first press starts it silent and the second makes it heard.
void BotonFxDirect::CambiaBotones() {
  AudioChannel* c = canal();
  if (!cambiandoBotones) {
    // First phase: audible and pressed, or silent and released when the
    // manager started this pad along with another.
    if (invierteVolumen)
      BotonDespulsado();
    else
      BotonPulsado();
    float volumen = invierteVolumen ? 0.0f : 1.0f;
    if (estadoPlay == 0) {
      if (c) {
        // Set before play(), so a pad started silent is not heard at its first moment.
        c->volume = volumen;
        c->loop = true;
        c->play();
      }
      activadoPad = true;
      estadoPlay = 1;
    } else if (estadoPlay == 2) {
      if (c) c->volume = volumen;
      estadoPlay = 1;
    }
    cambiandoBotones = true;
  } else {
    if (invierteVolumen)
      BotonPulsado();
    else
      BotonDespulsado();
    if (estadoPlay == 1) {
      if (c) c->volume = invierteVolumen ? 1.0f : 0.0f;
      estadoPlay = 2;
    }
    cambiandoBotones = false;
  }
}

void BotonFxDirect::BotonPulsado() {
  if (Image* f = fillSonido.get()) f->setEnabled(true);
  mostrar(despulsado, false);
  mostrar(pulsado, true);
}

// Disabling the bar's image only hides it; `time` and the fill are kept, so a muted pad shows the
// right place when pressed again.
void BotonFxDirect::BotonDespulsado() {
  if (Image* f = fillSonido.get()) f->setEnabled(false);
  mostrar(despulsado, true);
  mostrar(pulsado, false);
}

void BotonFxDirect::DesactivaSonidoFxDirect() {
  AudioChannel* c = canal();
  switch (botonTipo) {
    case TIPO_BOTON_FX::NORMAL:
    case TIPO_BOTON_FX::CONMUTA:
    case TIPO_BOTON_FX::LOOP:
      if (c) c->stop();
      resetFill();
      activaBoton = false;
      break;
    case TIPO_BOTON_FX::LOOP_PAD:
      if (c) c->stop();
      activaBoton = false;
      resetFill();
      // Returns the pad to its unstarted state, so the next press plays the clip again and sets
      // its volume. The inversion is dropped too and has to be set anew.
      invierteVolumen = cambiandoBotones = activadoPad = false;
      estadoPlay = 0;
      BotonDespulsado();
      break;
  }
}

// Only mutes: the clip runs on, and estadoPlay and the look stay as they were.
void BotonFxDirect::DesactivaSonidoPad() {
  if (AudioChannel* c = canal()) c->volume = 0;
}

// Advances the bar by the last frame's time, on top of what eachFrame() does, and releases the
// button when called with the bar full.
void BotonFxDirect::ActivaFill() {
  if (!activaBoton) return;
  if (fraccion() < 1)
    pasoFill(dt_);
  else {
    resetFill();
    activaBoton = false;
  }
}

void BotonFxDirect::describe(Describe<BotonFxDirect>& d) {
  d.enumeration<TIPO_BOTON_FX>({{"NORMAL", TIPO_BOTON_FX::NORMAL},
                                {"CONMUTA", TIPO_BOTON_FX::CONMUTA},
                                {"LOOP", TIPO_BOTON_FX::LOOP},
                                {"LOOP_PAD", TIPO_BOTON_FX::LOOP_PAD}})
      .field<&BotonFxDirect::quitarTexto1>("quitarTexto1")
      .field<&BotonFxDirect::quitarTexto2>("quitarTexto2")
      .field<&BotonFxDirect::quitarIconoSonido>("quitarIconoSonido")
      .field<&BotonFxDirect::botonTipo>("botonTipo")
      .field<&BotonFxDirect::botonSonido>("botonSonido")
      .field<&BotonFxDirect::sonidoFxDirect>("sonidoFxDirect")
      .field<&BotonFxDirect::fillSonido>("fillSonido")
      .field<&BotonFxDirect::despulsado>("despulsado")
      .field<&BotonFxDirect::pulsado>("pulsado")
      .field<&BotonFxDirect::reflejo>("reflejo")
      .field<&BotonFxDirect::objetoTexto1>("objetoTexto1")
      .field<&BotonFxDirect::objetoTexto2>("objetoTexto2")
      .field<&BotonFxDirect::iconoSonido>("iconoSonido")
      .field<&BotonFxDirect::colorIcono>("colorIcono")
      .field<&BotonFxDirect::cambiaNota>("cambiaNota")
      .field<&BotonFxDirect::semitone_offset>("semitone_offset")
      .field<&BotonFxDirect::activaBoton>("activaBoton")
      .field<&BotonFxDirect::time>("time")
      .field<&BotonFxDirect::tiempoSonido>("tiempoSonido")
      .field<&BotonFxDirect::estadoPlay>("estadoPlay")
      .field<&BotonFxDirect::cambiandoBotones>("cambiandoBotones")
      .field<&BotonFxDirect::activadoPad>("activadoPad")
      .field<&BotonFxDirect::invierteVolumen>("invierteVolumen")
      .field<&BotonFxDirect::botonTipoTemporal>("botonTipoTemporal")
      .op<&BotonFxDirect::ActivaSonidoFxDirect>("ActivaSonidoFxDirect")
      .op<&BotonFxDirect::CambiaBotonEstetica>("CambiaBotonEstetica")
      .op<&BotonFxDirect::CompruebaTextos1>("CompruebaTextos1")
      .op<&BotonFxDirect::CompruebaTextos2>("CompruebaTextos2")
      .op<&BotonFxDirect::CambiaBotones>("CambiaBotones")
      .op<&BotonFxDirect::BotonPulsado>("BotonPulsado")
      .op<&BotonFxDirect::BotonDespulsado>("BotonDespulsado")
      .op<&BotonFxDirect::DesactivaSonidoFxDirect>("DesactivaSonidoFxDirect")
      .op<&BotonFxDirect::DesactivaSonidoPad>("DesactivaSonidoPad")
      .op<&BotonFxDirect::ActivaFill>("ActivaFill");
}

}  // namespace sino
