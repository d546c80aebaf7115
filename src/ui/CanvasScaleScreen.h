// Makes a square container of answers or tiles fit the screen: the container
// is the screen's width less `porciento` percent of it, as a square, and its
// grid gets n square cells a row without spacing, n being the grid size the
// quiz controller carries (`MotorJuego::cuadricula`). Laid out before the
// first frame, and again in the frame the screen's size or the margin
// changes. Sizes are canvas units: the window letterboxes the canvas, so the
// screen is the 1080-wide canvas whatever the window's size.
//
// The columns, the cell size and the spacing are written into the
// container's Grid and nowhere else; whatever lays out the tiles reads them
// there.
#pragma once

#include "api/scene.h"

namespace sino {

class CanvasScaleScreen : public Behaviour {
 public:
  static void describe(Describe<CanvasScaleScreen>& d);

  // The screen's main canvas. Its own scale is left alone: the window fits
  // the canvas to itself, and a scale written there would scale every
  // screen drawn on it.
  Ref<SceneObject> canvasPrincipal;
  Ref<SceneObject> motorDeJuegos;      // the object of the quiz controller; found before the first frame
  Ref<SceneObject> contenedorBotones;  // the square container, normally with a Grid
  float porciento = 0;                 // margin, in percent of the screen's width
  bool cambiaCanvas = false;           // a layout pass is pending
  float heightScreenInitial = 0;       // the screen at the last pass
  float widthScreenInitial = 0;
  float porcientoInicial = 0;  // the margin at the last pass

  void beforeFirstFrame() override;
  void eachFrame(float dt) override;
  // The layout pass; does nothing unless one is pending.
  void CambiaCanvasAutomatico();
};

}  // namespace sino
