/*
 * Drives the level clock from eachFrame: it counts down or up, writes the bar and the label, and
 * calls finDelTiempo when the time is used up. Control runs through flags that other code may set:
 * puedeEmpezar asks for a fresh start, tiempoEmpieza means the count is running, and pausarTiempo
 * hands the frames to PausaCrono until tiempoextra seconds have passed. The level time in
 * timerFloat is left alone during a pause, so the count resumes where it stood.
 */
#include "quiz/Cronometro.h"

#include <clocale>

#include "api/describe.h"
#include "api/settings.h"
#include "common/NumberFormat.h"
#include "common/Vista.h"
#include "quiz/MotorJuego.h"
#include "services/AdScript.h"

namespace sino {

namespace {
// The decimal separator of the device's number format.
char separadorDecimal() {
  // localeconv reports the C library's current locale, which uses '.' until setlocale selects
  // another. Its result belongs to the library and must not be freed.
  const std::lconv* lc = std::localeconv();
  return lc && lc->decimal_point && lc->decimal_point[0] ? lc->decimal_point[0] : '.';
}
}  // namespace

void Cronometro::onCreated() {
  // Nothing in this class enables the timer again, so its user has to.
  setEnabled(false);
}

void Cronometro::beforeFirstFrame() {
  mostrar(objetoPausa, false);
  mostrar(objetofxPausa, false);
  timerInt = tiempoCargando;
  // Counting up starts from 0: the full time there would end the level on
  // its first counting frame.
  bool countsUp = modoCronometro == TIPO_CRONOMETRO::ASCENDENTE;
  timerFloat = countsUp ? 0.0f : static_cast<float>(tiempoCargando);
  if (Text* t = timerText.get()) t->text = formatF0(countsUp ? 0 : tiempoCargando);
  if (!manoTiempo)
    if (MotorJuego* quiz = MotorJuego::instance) manoTiempo = quiz->manoTiempo;
  mostrar(manoTiempo, false);
}

void Cronometro::finDelTiempo() {
  tiempoTerminado = true;
  tiempoEmpieza = false;
  timerInt = tiempoCargando;
  timerFloat = static_cast<float>(tiempoCargando);
}

void Cronometro::eachFrame(float dt) {
  // A full-screen ad covers the game: the level clock waits for it to close.
  if (AdScript::pantallaCubierta()) return;
  // Kept in a member because PausaCrono, also registered as an operation, takes no argument. The
  // return above skips the pause as well, so an ad uses up neither clock.
  frameTime_ = dt;
  if (puedeEmpezar || tiempoEmpieza) {
    if (!tiempoEmpieza) {
      // ResetetValues clears tiempoEmpieza, so the flag has to be set after it. A count resumed
      // after a pause arrives with the flag already set and skips the reset.
      ResetetValues();
      tiempoEmpieza = true;
    }
    float total = static_cast<float>(tiempoCargando);
    float valor = 0;
    std::string texto;
    if (modoCronometro == TIPO_CRONOMETRO::DESCENDENTE) {
      // Both modes clear the flag on each counting frame, and in this class only finDelTiempo
      // raises it, so it has to be read before the next count.
      tiempoTerminado = false;
      timerFloat -= dt;
      // A total of zero or less would make the division meaningless; the fixed value, 0 here and 1
      // when counting up, ends the level on this frame.
      valor = total > 0 ? timerFloat / total : 0;
      timerInt -= 1;
      texto = formatF0(timerFloat + 0.5f);
      // The hand follows the text on the label, not timerFloat, so it changes together with the
      // number the player sees.
      if (texto == "7") {
        mostrar(manoTiempo, true);
        activarMano = true;
      } else if (texto == "2" && activarMano) {
        mostrar(manoTiempo, false);
        activarMano = false;
      }
    } else {
      tiempoTerminado = false;
      timerFloat += dt;
      valor = total > 0 ? timerFloat / total : 1;
      timerInt -= 1;
      texto = formatF0(timerFloat - 0.4f);
    }
    if (Slider* bar = fill.get()) bar->value = valor;
    if (Text* t = timerText.get()) t->text = texto;
    bool terminado = modoCronometro == TIPO_CRONOMETRO::DESCENDENTE ? valor <= 0 : valor >= 1;
    if (terminado) finDelTiempo();
  }
  if (pausarTiempo) {
    // activadoCrono lets the looping sound start once per pause instead of on each frame. It is
    // set even when SOUND is 0, so the setting is read once per pause too.
    if (!activadoCrono) {
      if (scene().services().settings().getInt("SOUND") != 0)
        if (AudioChannel* canal = object()->get<AudioChannel>()) {
          canal->clip = sonidoCronometro;
          canal->loop = true;
          canal->play();
        }
      activadoCrono = true;
    }
    PausaCrono();
    // Stops the level count from the next frame on. After the pause, one unpaused frame sets the
    // flag again and the frame after that counts.
    tiempoEmpieza = false;
  } else {
    mostrar(objetoPausa, false);
    mostrar(objetofxPausa, false);
    cronoPause = 0;
    tiempoEmpieza = true;
    puedeEmpezar = false;
  }
}

// Counts one frame of the pause, or ends it once tiempoextra is reached. With the default 4
// seconds and frames of 0.5, the first call leaves 3.5, the eighth leaves 0 and the ninth restores
// the normal look.
void Cronometro::PausaCrono() {
  if (cronoPause < static_cast<float>(tiempoextra)) {
    mostrar(comodinTiempoOff, true);
    mostrar(comodinTiempoOn, false);
    mostrar(objetoPausa, true);
    mostrar(objetofxPausa, true);
    pictureOfBar(spriteFillPause);
    cronoPause += frameTime_;
    tiempoPausaTemp = static_cast<float>(tiempoextra) - cronoPause;
    if (Text* t = timerPauseText.get()) t->text = formatF0(tiempoPausaTemp);
    if (Text* t = timerText.get()) t->text = "";
    return;
  }
  if (activadoCrono) {
    stopChannel();
    activadoCrono = false;
  }
  muestraSinPausa();
}

// The look of a timer that is not paused, and the pause flag cleared.
void Cronometro::muestraSinPausa() {
  mostrar(comodinTiempoOff, false);
  mostrar(comodinTiempoOn, true);
  pictureOfBar(spriteFillOn);
  if (Text* t = timerText.get()) t->color = {1, 1, 1, 1};
  if (Text* t = timerPauseText.get()) t->text = "0";
  mostrar(objetoPausa, false);
  mostrar(objetofxPausa, false);
  pausarTiempo = false;
}

void Cronometro::pictureOfBar(const Picture& p) {
  if (Image* img = fillImage.get()) img->picture = p;
}

void Cronometro::stopChannel() {
  if (AudioChannel* canal = object()->get<AudioChannel>()) {
    // The clip is emptied as well; the next pause puts sonidoCronometro back before it plays.
    canal->clip = SoundClip{};
    canal->stop();
  }
}

// Only raises the request: the sound and the pause count start in the next eachFrame that runs.
void Cronometro::PausaEmpieza() {
  mostrar(comodinTiempoOff, true);
  mostrar(comodinTiempoOn, false);
  pausarTiempo = true;
}

void Cronometro::ResetPauseDefault() {
  pausarTiempo = false;
  cronoPause = 0;
}

// Refills the clock for its mode but leaves pausarTiempo and cronoPause to ResetPauseDefault. When
// eachFrame calls it, the two-decimal label is overwritten in the same frame.
void Cronometro::ResetetValues() {
  stopChannel();
  activadoCrono = false;
  pictureOfBar(spriteFillOn);
  tiempoEmpieza = false;
  timerInt = tiempoCargando;
  if (modoCronometro == TIPO_CRONOMETRO::DESCENDENTE) {
    timerFloat = static_cast<float>(tiempoCargando);
    if (Text* t = timerText.get()) t->text = formatF2(tiempoCargando, separadorDecimal());
    if (Slider* bar = fill.get()) bar->value = 1;
  } else {
    timerFloat = 0;
    if (Text* t = timerText.get()) t->text = formatF2(0, separadorDecimal());
    if (Slider* bar = fill.get()) bar->value = 0;
  }
}

void Cronometro::Stop() {
  stopChannel();
  activadoCrono = false;
  muestraSinPausa();
  object()->hide();
}

// timerInt, timerFloat and frameTime_ are not registered: they are working values the timer sets
// itself.
void Cronometro::describe(Describe<Cronometro>& d) {
  d.field<&Cronometro::manoTiempo>("manoTiempo")
      .field<&Cronometro::activarMano>("activarMano")
      .field<&Cronometro::modoCronometro>("modoCronometro")
      .field<&Cronometro::fill>("fill")
      .field<&Cronometro::spriteFillOn>("spriteFillOn")
      .field<&Cronometro::spriteFillPause>("spriteFillPause")
      .field<&Cronometro::tiempoCargando>("tiempoCargando")
      .field<&Cronometro::tiempoTerminado>("tiempoTerminado")
      .field<&Cronometro::tiempoEmpieza>("tiempoEmpieza")
      .field<&Cronometro::timerText>("timerText")
      .field<&Cronometro::puedeEmpezar>("puedeEmpezar")
      .field<&Cronometro::pausarTiempo>("pausarTiempo")
      .field<&Cronometro::objetoPausa>("objetoPausa")
      .field<&Cronometro::objetofxPausa>("objetofxPausa")
      .field<&Cronometro::timerPauseText>("timerPauseText")
      .field<&Cronometro::fillImage>("fillImage")
      .field<&Cronometro::sonidoCronometro>("sonidoCronometro")
      .field<&Cronometro::activadoCrono>("activadoCrono")
      .field<&Cronometro::tiempoextra>("tiempoextra")
      .field<&Cronometro::cronoPause>("cronoPause")
      .field<&Cronometro::tiempoPausaTemp>("tiempoPausaTemp")
      .field<&Cronometro::comodinTiempoOn>("comodinTiempoOn")
      .field<&Cronometro::comodinTiempoOff>("comodinTiempoOff")
      .op<&Cronometro::ResetetValues>("ResetetValues")
      .op<&Cronometro::Stop>("Stop")
      .op<&Cronometro::PausaEmpieza>("PausaEmpieza")
      .op<&Cronometro::PausaCrono>("PausaCrono")
      .op<&Cronometro::ResetPauseDefault>("ResetPauseDefault")
      .op<&Cronometro::AgotadoTiempo>("AgotadoTiempo");
}

}  // namespace sino
