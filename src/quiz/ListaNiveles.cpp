#include "quiz/ListaNiveles.h"

#include "platform/describe.h"

#include <algorithm>
#include <vector>

#include "quiz/LevelConfig.h"
#include "quiz/MotorJuego.h"
#include "shell/NumberFormat.h"

namespace sino {

void ListaNiveles::eachFrame(float) {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  // The bank is filled in one step, so a bank with questions is a bank that
  // is ready. It is built once per run; a size that differs from the buttons
  // made means there is something to build.
  if (static_cast<std::int32_t>(quiz->questionsList.size()) != botonesCreados) CreaBotonesNiveles();
  bool visible = pantalla && pantalla->shownInTree();
  if (visible && estadoPantalla == 0) {
    estadoPantalla = 1;
    quiz->CompruebaNiveles();
    MuestraNivelActual();
  } else if (!visible && estadoPantalla == 1) {
    estadoPantalla = 0;
  }
}

void ListaNiveles::CreaBotonesNiveles() {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  SceneObject* destino = contenido.get();
  if (!plantillaBoton || !destino) {
    reportFault("ListaNiveles on " + object()->path() + " needs plantillaBoton and contenido");
    setEnabled(false);
    return;
  }
  std::vector<SceneObject*> viejos;
  for (auto& c : destino->children())
    if (!c->destroyed()) viejos.push_back(c.get());
  for (SceneObject* v : viejos) scene().destroyNow(v);

  auto total = static_cast<std::int32_t>(quiz->questionsList.size());
  quiz->botonesNiveles.clear();
  quiz->botonesNiveles.reserve(static_cast<std::size_t>(total));
  for (std::int32_t nivel = 1; nivel <= total; ++nivel) {
    SceneObject* boton = scene().copyOf(*plantillaBoton, destino);
    LevelConfig* config = boton ? boton->get<LevelConfig>() : nullptr;
    if (!config) {
      reportFault("the level button template carries no LevelConfig");
      setEnabled(false);
      return;
    }
    boton->setName("Nivel_" + formatD3(nivel));
    config->InitLevel(nivel);
    quiz->botonesNiveles.emplace_back(boton);
  }
  botonesCreados = total;
  quiz->CompruebaNiveles();
}

void ListaNiveles::MuestraNivelActual() {
  MotorJuego* quiz = MotorJuego::instance;
  ScrollView* scroll = vista.get();
  SceneObject* grid = contenido.get();
  if (!quiz || !scroll || !grid || quiz->botonesNiveles.empty()) return;
  // The grid places its cells once per frame; place them now so that the
  // button's place is known before the first frame of the screen.
  if (Grid* g = grid->get<Grid>()) g->eachFrame(0);
  auto ultimo = static_cast<std::int32_t>(quiz->botonesNiveles.size());
  std::int32_t indice = std::clamp(quiz->numeroNivelTarlo, 1, ultimo) - 1;
  SceneObject* boton = quiz->botonesNiveles[static_cast<std::size_t>(indice)].get();
  if (!boton) return;
  float alto = scroll->object()->rect.h;
  float recorrido = grid->rect.h - alto;
  if (recorrido <= 0) {
    scroll->scrollFraction = 1;
    return;
  }
  float desplazamiento = std::clamp(boton->rect.y + boton->rect.h / 2 - alto / 2, 0.0f, recorrido);
  scroll->scrollFraction = 1 - desplazamiento / recorrido;
}

void ListaNiveles::describe(Describe<ListaNiveles>& d) {
  d.field<&ListaNiveles::plantillaBoton>("plantillaBoton")
      .field<&ListaNiveles::contenido>("contenido")
      .field<&ListaNiveles::pantalla>("pantalla")
      .field<&ListaNiveles::vista>("vista")
      .field<&ListaNiveles::estadoPantalla>("estadoPantalla")
      .field<&ListaNiveles::botonesCreados>("botonesCreados")
      .op<&ListaNiveles::CreaBotonesNiveles>("CreaBotonesNiveles")
      .op<&ListaNiveles::MuestraNivelActual>("MuestraNivelActual");
}

}  // namespace sino
