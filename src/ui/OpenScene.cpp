/*
 * Both ways of opening end in loadScene; the automatic one gets there through a delayed call, set
 * up if the flag is already on before the first frame.
 */
#include "ui/OpenScene.h"

#include "api/describe.h"

namespace sino {

void OpenScene::beforeFirstFrame() {
  // The method is named by text, matching the name given in describe.
  if (seActivaAutomaticamente) callLater("AbreEscenaAuto", tiempoAbre);
}

void OpenScene::AbreEscena(std::string nombre) {
  scene().loadScene(std::move(nombre));
}

void OpenScene::AbreEscenaAuto() {
  scene().loadScene(nombreEscenaAbrir);
}

void OpenScene::describe(Describe<OpenScene>& d) {
  d.field<&OpenScene::seActivaAutomaticamente>("seActivaAutomaticamente")
      .field<&OpenScene::tiempoAbre>("tiempoAbre")
      .field<&OpenScene::nombreEscenaAbrir>("nombreEscenaAbrir")
      .op<&OpenScene::AbreEscena>("AbreEscena")
      .op<&OpenScene::AbreEscenaAuto>("AbreEscenaAuto");
}

}  // namespace sino
