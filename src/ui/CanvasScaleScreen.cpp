/*
 * Sizes the button container as a square taken from the screen width and divides it into the cells
 * of the quiz's grid. The first layout runs before the first frame; eachFrame then compares the
 * screen and the percentage with the values saved by the last layout and asks for another on a
 * turn or a new percentage. `cambiaCanvas` is the gate: CambiaCanvasAutomatico returns unless it
 * is set, and clears it on the way.
 */
#include "ui/CanvasScaleScreen.h"

#include "api/describe.h"
#include "api/system.h"
#include "api/ui.h"
#include "quiz/MotorJuego.h"

namespace sino {

namespace {

// The columns of a grid size; 0 for a value outside the table.
int columnasDe(TIPO_CUADRICULA c) {
  // Value 0 gives 2 columns and 7 gives 9; 8 would make 10 and so returns 0.
  int n = static_cast<int>(c) + 2;
  return n >= 2 && n <= 9 ? n : 0;
}

}  // namespace

void CanvasScaleScreen::beforeFirstFrame() {
  motorDeJuegos = scene().findTagged("GameManager");
  cambiaCanvas = true;
  porcientoInicial = porciento;
  CambiaCanvasAutomatico();
}

void CanvasScaleScreen::eachFrame(float) {
  Vec2 pantalla = screenSize();
  // Both sides change when the device turns; a change of one alone is no turn.
  bool girada = pantalla.y != heightScreenInitial && pantalla.x != widthScreenInitial;
  if (girada || porciento != porcientoInicial) {
    cambiaCanvas = true;
    CambiaCanvasAutomatico();
  }
}

void CanvasScaleScreen::CambiaCanvasAutomatico() {
  if (!cambiaCanvas) return;
  // Saved before the early returns below, so a missing container or quiz controller is reported
  // once per change and not on each frame.
  porcientoInicial = porciento;
  Vec2 pantalla = screenSize();
  heightScreenInitial = pantalla.y;
  widthScreenInitial = pantalla.x;
  cambiaCanvas = false;

  SceneObject* contenedor = contenedorBotones.get();
  if (!contenedor) {
    logWarning("CanvasScaleScreen: no container to lay out");
    return;
  }
  float w = widthScreenInitial;
  // `porciento` is the share taken off the width: 1000 wide at 10 gives 1000 - 100 = 900.
  float lado = w + w * porciento / -100.0f;
  contenedor->rect.w = lado;
  contenedor->rect.h = lado;

  Grid* grid = contenedor->get<Grid>();
  if (!grid) return;
  grid->spacing = {0, 0};
  MotorJuego* motor = motorDeJuegos ? motorDeJuegos->get<MotorJuego>() : nullptr;
  if (!motor) {
    logWarning(
        "CanvasScaleScreen: no quiz controller on the object tagged \"GameManager\"; the grid keeps its "
        "cells");
    return;
  }
  // A result of 0 leaves columns and cells untouched. Otherwise, with no spacing, the cells fill
  // the square exactly: 900 over 3 columns gives cells of 300.
  if (int n = columnasDe(motor->cuadricula)) {
    grid->columns = n;
    grid->cellSize = {contenedor->rect.w / n, contenedor->rect.h / n};
  }
}

void CanvasScaleScreen::describe(Describe<CanvasScaleScreen>& d) {
  d.field<&CanvasScaleScreen::canvasPrincipal>("canvasPrincipal")
      .field<&CanvasScaleScreen::motorDeJuegos>("motorDeJuegos")
      .field<&CanvasScaleScreen::contenedorBotones>("contenedorBotones")
      .field<&CanvasScaleScreen::porciento>("porciento")
      .field<&CanvasScaleScreen::cambiaCanvas>("cambiaCanvas")
      .field<&CanvasScaleScreen::heightScreenInitial>("heightScreenInitial")
      .field<&CanvasScaleScreen::widthScreenInitial>("widthScreenInitial")
      .field<&CanvasScaleScreen::porcientoInicial>("porcientoInicial")
      .op<&CanvasScaleScreen::CambiaCanvasAutomatico>("CambiaCanvasAutomatico");
}

}  // namespace sino
