// A button of the level list, one per level of the question bank: its
// number, a locked or unlocked look and the stars stored for its level.
#pragma once

#include <cstdint>
#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class LevelConfig : public Behaviour {
 public:
  static void describe(Describe<LevelConfig>& d);
  std::int32_t levelNumero = 1;
  Ref<Text> titleNivel;
  Ref<Text> numeroNivel;
  std::string keyLevel = "LevelStars_1";
  Ref<SceneObject> star1;
  Ref<SceneObject> star2;
  Ref<SceneObject> star3;
  bool activado = false;
  // Shown while the level is locked; may be absent.
  Ref<SceneObject> candado;
  // The looks of the two states: the button's own image and its two labels.
  // The defaults are plain white, grey and black; the layout gives the
  // game's palette.
  Color colorImagenActivo{1, 1, 1, 1};
  Color colorImagenBloqueado{0.5f, 0.5f, 0.5f, 1};
  Color colorTextoActivo{1, 1, 1, 1};
  Color colorTextoBloqueado{0, 0, 0, 1};

  void beforeFirstFrame() override;

  // Writes the number, unlocks the button when the level to play has reached
  // it, and gives it the look of its state.
  void ConfiguraBotonNivel();
  // The look of the button's state; stars from the value stored under
  // `keyLevel`.
  void EsteticaBotonNivel();
  // Makes this the button of level `numeroNivelBoton`.
  void InitLevel(std::int32_t numeroNivelBoton);
  // The press: an unlocked button becomes the mode button and sets the level
  // to play; the button's other actions start it.
  void AbreNivel();

 private:
  // What the widgets show now, so that a refresh with nothing changed
  // writes nothing.
  struct Aspecto {
    bool activado = false;
    int estrellas = 0;
    bool operator==(const Aspecto&) const = default;
  };
  Aspecto mostrado_;
  bool pintado_ = false;
};

}  // namespace sino
