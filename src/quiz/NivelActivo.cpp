/*
 * Turns the quiz controller's level numbers into label text. formaTexto picks the number and its
 * format by tipoDeNivel, and both the first write and the per-frame check go through it. escribe
 * records what it wrote in textoNivel, which eachFrame compares with the fresh text.
 */
#include "quiz/NivelActivo.h"

#include "api/describe.h"
#include "common/NumberFormat.h"
#include "quiz/MotorJuego.h"

namespace sino {

// On false, texto is left untouched and the callers write nothing, so the label keeps its last
// text.
bool NivelActivo::formaTexto(bool alEmpezar, std::string& texto) const {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return false;
  bool siONo = quiz->modoDeJuego == JUEGO_MODO::SI_O_NO;
  switch (tipoDeNivel) {
    case NIVEL_TIPO::NIVEL_ANTEPARTIDA:
      if (!siONo) return false;
      texto = std::to_string(quiz->numeroNivelTarlo);
      return true;
    case NIVEL_TIPO::NIVEL_LEVEL_UP:
      // The first write is the plain number; every later one is padded.
      texto = alEmpezar ? std::to_string(quiz->numeroNivelActivo) : formatD3(quiz->numeroNivelActivo);
      return true;
    case NIVEL_TIPO::NIVEL_PARTIDA:
      if (!siONo) return false;
      texto = formatD3(quiz->numeroNivelTarlo);
      return true;
    case NIVEL_TIPO::NIVEL_FALLO:
      texto = formatD3(quiz->numeroNivelActivo);
      return true;
  }
  return false;
}

// textoNivel is stored even when no label is found. An empty numeroNivel is looked up on the own
// object and then kept.
void NivelActivo::escribe(const std::string& texto) {
  textoNivel = texto;
  if (!numeroNivel) numeroNivel = object()->get<Text>();
  if (Text* t = numeroNivel.get()) t->text = texto;
}

void NivelActivo::beforeFirstFrame() {
  std::string texto;
  if (formaTexto(true, texto)) escribe(texto);
}

// The comparison is of texts, not numbers: a level-up label first written plain is rewritten here
// once its padded form differs.
void NivelActivo::eachFrame(float) {
  std::string texto;
  if (formaTexto(false, texto) && texto != textoNivel) escribe(texto);
}

void NivelActivo::describe(Describe<NivelActivo>& d) {
  d.enumeration<NIVEL_TIPO>({{"NIVEL_ANTEPARTIDA", NIVEL_TIPO::NIVEL_ANTEPARTIDA},
                             {"NIVEL_LEVEL_UP", NIVEL_TIPO::NIVEL_LEVEL_UP},
                             {"NIVEL_PARTIDA", NIVEL_TIPO::NIVEL_PARTIDA},
                             {"NIVEL_FALLO", NIVEL_TIPO::NIVEL_FALLO}})
      .field<&NivelActivo::tipoDeNivel>("tipoDeNivel")
      .field<&NivelActivo::numeroNivel>("numeroNivel")
      .field<&NivelActivo::textoNivel>("textoNivel");
}

}  // namespace sino
