// The level list's builder: a window of level buttons (`LevelConfig`) over
// the whole bank. Only the tiles that can be in view, with a margin of one
// view's height above and below, exist; as the list scrolls, the tiles that
// leave the window are bound to the levels that enter it. The content is as
// tall as the whole bank's grid, so the list scrolls as if every tile were
// there.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class ListaNiveles : public Behaviour {
 public:
  static void describe(Describe<ListaNiveles>& d);
  Ref<SceneObject> plantillaBoton;  // a template carrying LevelConfig and a Button
  Ref<SceneObject> contenido;       // receives the tiles; its Grid gives the cells
  Ref<SceneObject> pantalla;        // the level list screen
  Ref<ScrollView> vista;            // scrolled to the level to play when shown
  std::int32_t estadoPantalla = 0;  // 1 while the screen is shown
  std::int32_t botonesCreados = 0;  // the number of levels the list stands for
  std::int32_t primerNivel = 0;     // the lowest level bound to a tile, 0 before any

  // Makes the tiles as soon as the bank has questions; refreshes them each
  // time the screen is shown; while it is shown, keeps the window on the
  // part of the content in view.
  void eachFrame(float dt) override;

  // The tiles of the window (one per level when the bank is short), bound
  // from level 1, named "Nivel_" and their level with three digits; they
  // become the quiz controller's `botonesNiveles`, in level order. Earlier
  // tiles are removed.
  void CreaBotonesNiveles();
  // Scrolls the view so that the tile of the level to play is in its middle.
  void MuestraNivelActual();

 private:
  struct Celdas {
    float ancho = 0, alto = 0, separacionX = 0, separacionY = 0, margen = 0;
    std::int32_t columnas = 1;
    bool operator==(const Celdas&) const = default;
  };
  Celdas celdas() const;
  // How many tiles the window holds for the grid's cells and the view's height.
  std::int32_t tamanoVentana(const Celdas& c) const;
  // Binds the window to the content's current place (rebinding only the
  // tiles whose level left it) and lays the tiles out at their levels' cells.
  void siguePosicion(bool todas);
  void ajustaVentana();
  Celdas celdasUsadas_;
  float altoInicial_ = -1;  // the content's height in the layout: the least it keeps
};

}  // namespace sino
