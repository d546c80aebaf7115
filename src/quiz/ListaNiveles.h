// The level list's builder: makes one level button (`LevelConfig`) per
// question of the bank from a template once the bank is ready, and
// refreshes them when the list is shown.
#pragma once

#include <cstdint>

#include "platform/scene.h"
#include "platform/ui.h"

namespace sino {

class ListaNiveles : public Behaviour {
 public:
  static void describe(Describe<ListaNiveles>& d);
  Ref<SceneObject> plantillaBoton;  // a template carrying LevelConfig and a Button
  Ref<SceneObject> contenido;       // receives the buttons, in level order
  Ref<SceneObject> pantalla;        // the level list screen
  Ref<ScrollView> vista;           // scrolled to the level to play when shown
  std::int32_t estadoPantalla = 0;  // 1 while the screen is shown
  std::int32_t botonesCreados = 0;

  // Builds the buttons as soon as the bank has questions; refreshes them
  // each time the screen is shown.
  void eachFrame(float dt) override;

  // One button per question of the bank, numbered from 1, named
  // "Nivel_" and the level with three digits; they become the quiz
  // controller's `botonesNiveles`. Earlier buttons are removed.
  void CreaBotonesNiveles();
  // Scrolls the view so that the button of the level to play is in its middle.
  void MuestraNivelActual();
};

}  // namespace sino
