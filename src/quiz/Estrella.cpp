#include "quiz/Estrella.h"

#include "api/describe.h"
#include "quiz/MotorJuego.h"

namespace sino {

void Estrella::beforeFirstFrame() {
  if (!objetoEstrella) objetoEstrella = object()->get<Image>();
  if (MotorJuego* quiz = MotorJuego::instance) keyLevelStars = quiz->keyLevelStars;
}

void Estrella::onContact(SceneObject& other) {
  if (other.name() != "COLISIONADOR_TIEMPO") return;
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  if (Image* img = objetoEstrella.get()) img->color = {0, 0, 0, 1};
  quiz->numeroEstrellasNivel -= 1;
  // The key of the level in play: the one copied before the first frame names the first
  // level of the run. The stars left are stored when the level is passed.
  keyLevelStars = quiz->keyLevelStars;
}

void Estrella::describe(Describe<Estrella>& d) {
  d.field<&Estrella::objetoEstrella>("objetoEstrella").field<&Estrella::keyLevelStars>("keyLevelStars");
}

}  // namespace sino
