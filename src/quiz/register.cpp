/*
 * Enters the quiz's classes in the registry it is given, each as a text name paired with that
 * class's static describe function. The functions are handed over as they are, not called here,
 * and no component is created. This code keeps no state of its own: whatever is recorded lives in
 * the caller's registry.
 */
#include "quiz/register.h"

#include "common/Enumeraciones.h"
#include "quiz/ActualizaFillLevels.h"
#include "quiz/BotonComprueba.h"
#include "quiz/BotonJuego.h"
#include "quiz/CartaPremio.h"
#include "quiz/ComodinesExtra.h"
#include "quiz/ConfiguraPregunta.h"
#include "quiz/Cronometro.h"
#include "quiz/EsteticaComodin.h"
#include "quiz/Estrella.h"
#include "quiz/EstrellasNivel.h"
#include "quiz/GridRandom.h"
#include "quiz/LevelConfig.h"
#include "quiz/ListaNiveles.h"
#include "quiz/MotorJuego.h"
#include "quiz/NivelActivo.h"
#include "quiz/NumeroDeComodines.h"
#include "quiz/OpenUrl.h"
#include "quiz/PanelCanjearr.h"
#include "quiz/PrecioMonedasComodin.h"
#include "quiz/Question.h"
#include "quiz/QuestionPrefab.h"
#include "quiz/QuitarElementoComodin.h"
#include "quiz/ShareText.h"
#include "quiz/shareWindow.h"

namespace sino {

void describeQuiz(Registry& reg) {
  // Question is a plain struct, not a Behaviour like QuestionPrefab, whose described field
  // `questions` is a list of them.
  reg.add("Question", Question::describe);
  reg.add("QuestionPrefab", QuestionPrefab::describe);
  reg.add("ConfiguraPregunta", ConfiguraPregunta::describe);
  reg.add("BotonJuego", BotonJuego::describe);
  reg.add("BotonComprueba", BotonComprueba::describe);
  reg.add("ShareText", ShareText::describe);
  // The name keeps the class's small first letter; the strings here match the class names letter
  // for letter.
  reg.add("shareWindow", shareWindow::describe);
  reg.add("GridRandom", GridRandom::describe);
  reg.add("OpenUrl", OpenUrl::describe);
  reg.add("Cronometro", Cronometro::describe);
  reg.add("CartaPremio", CartaPremio::describe);
  reg.add("Estrella", Estrella::describe);
  reg.add("EstrellasNivel", EstrellasNivel::describe);
  reg.add("EsteticaComodin", EsteticaComodin::describe);
  reg.add("NumeroDeComodines", NumeroDeComodines::describe);
  reg.add("PrecioMonedasComodin", PrecioMonedasComodin::describe);
  reg.add("ComodinesExtra", ComodinesExtra::describe);
  // The double r is the class's own spelling, so changing the string alone would part the two.
  reg.add("PanelCanjearr", PanelCanjearr::describe);
  reg.add("QuitarElementoComodin", QuitarElementoComodin::describe);
  reg.add("LevelConfig", LevelConfig::describe);
  reg.add("ListaNiveles", ListaNiveles::describe);
  reg.add("ActualizaFillLevels", ActualizaFillLevels::describe);
  reg.add("NivelActivo", NivelActivo::describe);
  reg.add("MotorJuego", MotorJuego::describe);
}

}  // namespace sino
