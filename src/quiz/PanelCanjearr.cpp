/*
 * Each frame compares the player's coins with three joker prices held by IniciandoApp and shows or
 * hides the matching buttons.
 */
#include "quiz/PanelCanjearr.h"

#include "api/describe.h"
#include "common/Vista.h"
#include "shell/IniciandoApp.h"

namespace sino {

void PanelCanjearr::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  // Without the app the buttons stay as they were.
  if (!app) return;
  // Coins equal to the price are enough to show the button.
  mostrar(botonCanjMonedasTiempo, app->numeroMonedas >= app->valorComodinTiempo);
  mostrar(botonCanjMonedasQuitar, app->numeroMonedas >= app->valorComodinQuitarUno);
  mostrar(botonCanjMonedasVer, app->numeroMonedas >= app->valorComodinVer);
}

void PanelCanjearr::describe(Describe<PanelCanjearr>& d) {
  d.field<&PanelCanjearr::botonCanjMonedasTiempo>("botonCanjMonedasTiempo")
      .field<&PanelCanjearr::botonCanjMonedasQuitar>("botonCanjMonedasQuitar")
      .field<&PanelCanjearr::botonCanjMonedasVer>("botonCanjMonedasVer");
}

}  // namespace sino
