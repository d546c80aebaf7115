#include "quiz/ActualizaFillLevels.h"

#include <algorithm>

#include "api/describe.h"
#include "api/settings.h"
#include "quiz/MotorJuego.h"

namespace sino {

std::string claveNivelDeFill(TIPO_FILL tipo) {
  switch (tipo) {
    case TIPO_FILL::EASY:
      return "LEVEL_EASY";
    case TIPO_FILL::MEDIUM:
      return "LEVEL_MEDIUM";
    case TIPO_FILL::HARD:
      return "LEVEL_HARD";
    case TIPO_FILL::NORMAL:
      return "LEVEL";
    case TIPO_FILL::BRELOKAN:
      break;
  }
  if (MotorJuego* quiz = MotorJuego::instance) return quiz->keyLevelTarlo;
  return "LEVEL_TARLO";
}

void escribeBarra(SceneObject* objeto, float valor) {
  if (!objeto) return;
  // NaN would survive a clamp; a bar of nothing is empty.
  if (!(valor == valor)) valor = 0;
  valor = std::clamp(valor, 0.0f, 1.0f);
  if (Slider* s = objeto->get<Slider>())
    s->setValue(valor);
  else if (Image* img = objeto->get<Image>())
    img->fill = valor;
}

std::int32_t ActualizaFillLevels::nivelGuardado() const {
  return scene().services().settings().getInt(claveNivelDeFill(TIPO_FILL::BRELOKAN));
}

void ActualizaFillLevels::onCreated() {
  if (!fill) fill = object();
  escribeBarra(fill.get(), 0);
  if (tipoFill == TIPO_FILL::BRELOKAN) numeroNivelTemporal = nivelGuardado();
}

void ActualizaFillLevels::eachFrame(float) {
  MotorJuego* quiz = MotorJuego::instance;
  if (quiz && quiz->activaFills && !puedeCambiar) {
    if (tipoFill == TIPO_FILL::BRELOKAN) numeroNivelTemporal = nivelGuardado();
    CambiaFills();
    puedeCambiar = true;
  }
  // One stored integer per frame: the bar is written again only when the
  // level moved.
  if (tipoFill == TIPO_FILL::BRELOKAN && puedeCambiar && nivelGuardado() != numeroNivelTemporal)
    CambiaFills();
}

void ActualizaFillLevels::CambiaFills() {
  if (tipoFill == TIPO_FILL::BRELOKAN) {
    numeroNivel = nivelGuardado();
    MotorJuego* quiz = MotorJuego::instance;
    numeroPreguntas = quiz ? quiz->numerosDePreguntas : 0;
    // An empty bank has no progress to show: the bar stays empty rather than
    // dividing by zero.
    valorFill =
        numeroPreguntas > 0 ? static_cast<float>(numeroNivel) / static_cast<float>(numeroPreguntas) : 0.0f;
    escribeBarra(fill ? fill.get() : object(), valorFill);
    numeroNivelTemporal = numeroNivel;
  }
  // On the last level and past it (after the final win) the text reads the
  // whole bank, "N/N"; the layout's starting text never stays.
  std::int32_t reached = std::min(numeroNivel, numeroPreguntas);
  textoNivel = std::to_string(reached) + "/" + std::to_string(numeroPreguntas);
  if (Text* t = objetoTextoNivel.get()) t->text = textoNivel;
}

void ActualizaFillLevels::describe(Describe<ActualizaFillLevels>& d) {
  d.enumeration<TIPO_FILL>({{"EASY", TIPO_FILL::EASY},
                            {"MEDIUM", TIPO_FILL::MEDIUM},
                            {"HARD", TIPO_FILL::HARD},
                            {"NORMAL", TIPO_FILL::NORMAL},
                            {"BRELOKAN", TIPO_FILL::BRELOKAN}})
      .field<&ActualizaFillLevels::tipoFill>("tipoFill")
      .field<&ActualizaFillLevels::fill>("fill")
      .field<&ActualizaFillLevels::objetoTextoNivel>("objetoTextoNivel")
      .field<&ActualizaFillLevels::textoNivel>("textoNivel")
      .field<&ActualizaFillLevels::valorFill>("valorFill")
      .field<&ActualizaFillLevels::numeroNivel>("numeroNivel")
      .field<&ActualizaFillLevels::numeroPreguntas>("numeroPreguntas")
      .field<&ActualizaFillLevels::numeroNivelTemporal>("numeroNivelTemporal")
      .field<&ActualizaFillLevels::puedeCambiar>("puedeCambiar")
      .op<&ActualizaFillLevels::CambiaFills>("CambiaFills");
}

}  // namespace sino
