#include "quiz/ListaNiveles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "api/describe.h"
#include "common/NumberFormat.h"
#include "quiz/LevelConfig.h"
#include "quiz/MotorJuego.h"

namespace sino {

void ListaNiveles::eachFrame(float) {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  // The bank is filled in one step, so a bank with questions is a bank that
  // is ready. It is built once per run; a size that differs from the levels
  // the list stands for means there is something to build.
  if (static_cast<std::int32_t>(quiz->questionsList.size()) != botonesCreados) CreaBotonesNiveles();
  bool visible = pantalla && pantalla->shownInTree();
  if (visible && estadoPantalla == 0) {
    estadoPantalla = 1;
    quiz->CompruebaNiveles();
    MuestraNivelActual();
  } else if (!visible && estadoPantalla == 1) {
    estadoPantalla = 0;
  }
  if (visible) siguePosicion(false);
}

ListaNiveles::Celdas ListaNiveles::celdas() const {
  Celdas c;
  SceneObject* grid = contenido.get();
  if (Grid* g = grid ? grid->get<Grid>() : nullptr) {
    c.ancho = g->cellSize.x;
    c.alto = g->cellSize.y;
    c.separacionX = g->spacing.x;
    c.separacionY = g->spacing.y;
    c.margen = g->padding;
    c.columnas = std::max(1, g->columns);
  } else if (grid) {
    // Without a grid: one column of tiles as tall as the template.
    c.ancho = grid->rect.w;
    c.alto = plantillaBoton ? plantillaBoton->rect.h : 100;
  }
  c.alto = std::max(c.alto, 1.0f);
  return c;
}

std::int32_t ListaNiveles::tamanoVentana(const Celdas& c) const {
  float paso = c.alto + c.separacionY;
  float altoVista = vista ? vista->object()->rect.h : (pantalla ? pantalla->rect.h : 1920);
  // The rows a view can show at once (one more when it sits between two),
  // and as many again above and below.
  auto filasVista = static_cast<std::int32_t>(std::ceil(altoVista / paso)) + 1;
  std::int32_t filas = 3 * filasVista;
  return std::min(botonesCreados, filas * c.columnas);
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
  // The tiles are placed here, at their levels' cells, rather than by the
  // grid in the order of its children.
  if (Grid* g = destino->get<Grid>()) g->setEnabled(false);
  if (altoInicial_ < 0) altoInicial_ = destino->rect.h;
  std::vector<SceneObject*> viejos;
  for (auto& c : destino->children())
    if (!c->destroyed()) viejos.push_back(c.get());
  for (SceneObject* v : viejos) scene().destroyNow(v);
  quiz->botonesNiveles.clear();
  botonesCreados = static_cast<std::int32_t>(quiz->questionsList.size());
  primerNivel = 0;
  ajustaVentana();
  if (!enabled()) return;
  siguePosicion(true);
}

void ListaNiveles::ajustaVentana() {
  MotorJuego* quiz = MotorJuego::instance;
  SceneObject* destino = contenido.get();
  if (!quiz || !destino || !plantillaBoton) return;
  celdasUsadas_ = celdas();
  auto quiero = static_cast<std::size_t>(tamanoVentana(celdasUsadas_));
  auto& botones = quiz->botonesNiveles;
  std::erase_if(botones, [](const Ref<SceneObject>& b) { return !b; });
  while (botones.size() > quiero) {
    scene().destroyNow(botones.back().get());
    botones.pop_back();
  }
  while (botones.size() < quiero) {
    SceneObject* boton = scene().copyOf(*plantillaBoton, destino);
    if (!boton || !boton->get<LevelConfig>()) {
      reportFault("the level button template carries no LevelConfig");
      setEnabled(false);
      return;
    }
    // Bound to no level yet: the next binding gives it one.
    boton->get<LevelConfig>()->levelNumero = 0;
    botones.emplace_back(boton);
  }
  primerNivel = 0;
}

void ListaNiveles::siguePosicion(bool todas) {
  MotorJuego* quiz = MotorJuego::instance;
  SceneObject* grid = contenido.get();
  if (!quiz || !grid || botonesCreados <= 0) return;
  // Another part of the game may resize the cells: the window then changes
  // size and every tile is placed again.
  if (!(celdas() == celdasUsadas_)) {
    ajustaVentana();
    todas = true;
  }
  const Celdas& c = celdasUsadas_;
  auto& botones = quiz->botonesNiveles;
  auto ventana = static_cast<std::int32_t>(botones.size());
  if (ventana == 0) return;

  float pasoX = c.ancho + c.separacionX, pasoY = c.alto + c.separacionY;
  std::int32_t filas = (botonesCreados + c.columnas - 1) / c.columnas;
  float alto = 2 * c.margen + static_cast<float>(filas) * c.alto +
               static_cast<float>(std::max(0, filas - 1)) * c.separacionY;
  grid->rect.h = std::max(alto, altoInicial_);

  // Whatever scrolls the list moves the content: the window follows its place.
  float arriba = std::max(0.0f, -grid->rect.y - c.margen);
  float altoVista = vista ? vista->object()->rect.h : 0;
  auto filaVisible = static_cast<std::int32_t>(arriba / pasoY);
  auto filasMargen = static_cast<std::int32_t>(std::ceil(altoVista / pasoY)) + 1;
  std::int32_t primero = std::max(0, filaVisible - filasMargen) * c.columnas + 1;
  primero = std::clamp(primero, 1, std::max(1, botonesCreados - ventana + 1));
  if (!todas && primero == primerNivel) return;
  primerNivel = primero;
  std::int32_t ultimo = primero + ventana - 1;

  // The tile with the keyboard focus keeps its level, wherever the list has
  // gone, so the focus never jumps to another level (or scrolls the list
  // back to it); a level at the end of the window farther from the view,
  // in its margin, then waits for it.
  SceneObject* enfocado = nullptr;
  for (auto& ref : botones) {
    Button* b = ref->get<Button>();
    std::int32_t nivel = ref->get<LevelConfig>()->levelNumero;
    if (b && b->focused && nivel >= 1 && (nivel < primero || nivel > ultimo)) enfocado = ref.get();
  }
  if (enfocado) {
    if (primero < filaVisible * c.columnas + 1)
      ++primero;
    else
      --ultimo;
  }

  // Tiles whose level stays in the window keep it; the others take the
  // levels that came in.
  std::vector<bool> cubierto(static_cast<std::size_t>(ventana), false);
  std::vector<SceneObject*> libres;
  for (auto& ref : botones) {
    SceneObject* b = ref.get();
    if (b == enfocado) continue;
    std::int32_t nivel = b->get<LevelConfig>()->levelNumero;
    if (nivel >= primero && nivel <= ultimo && !cubierto[static_cast<std::size_t>(nivel - primero)])
      cubierto[static_cast<std::size_t>(nivel - primero)] = true;
    else
      libres.push_back(b);
  }
  std::size_t siguiente = 0;
  for (std::int32_t nivel = primero; nivel <= ultimo; ++nivel) {
    if (cubierto[static_cast<std::size_t>(nivel - primero)]) continue;
    SceneObject* b = libres[siguiente++];
    b->setName("Nivel_" + formatD3(nivel));
    LevelConfig* config = b->get<LevelConfig>();
    config->InitLevel(nivel);
    // What the level list's refresh does to a tile is done as it is bound.
    config->ConfiguraBotonNivel();
  }
  std::sort(botones.begin(), botones.end(), [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    return a->get<LevelConfig>()->levelNumero < b->get<LevelConfig>()->levelNumero;
  });
  for (auto& ref : botones) {
    SceneObject* b = ref.get();
    std::int32_t i = b->get<LevelConfig>()->levelNumero - 1;
    b->rect.x = c.margen + static_cast<float>(i % c.columnas) * pasoX;
    b->rect.y = c.margen + static_cast<float>(i / c.columnas) * pasoY;
    b->rect.w = c.ancho;
    b->rect.h = c.alto;
  }
}

void ListaNiveles::MuestraNivelActual() {
  MotorJuego* quiz = MotorJuego::instance;
  ScrollView* scroll = vista.get();
  SceneObject* grid = contenido.get();
  if (!quiz || !scroll || !grid || botonesCreados <= 0) return;
  // The content's height and the tile's cell come from the count, so the
  // level's place is known without its tile.
  siguePosicion(false);
  const Celdas& c = celdasUsadas_;
  std::int32_t indice = std::clamp(quiz->numeroNivelTarlo, 1, botonesCreados) - 1;
  float y = c.margen + static_cast<float>(indice / c.columnas) * (c.alto + c.separacionY);
  float alto = scroll->object()->rect.h;
  float recorrido = grid->rect.h - alto;
  if (recorrido <= 0) {
    scroll->scrollFraction = 1;
    return;
  }
  float desplazamiento = std::clamp(y + c.alto / 2 - alto / 2, 0.0f, recorrido);
  scroll->scrollFraction = 1 - desplazamiento / recorrido;
  // The view moves the content there on its frame; the window follows.
}

void ListaNiveles::describe(Describe<ListaNiveles>& d) {
  d.field<&ListaNiveles::plantillaBoton>("plantillaBoton")
      .field<&ListaNiveles::contenido>("contenido")
      .field<&ListaNiveles::pantalla>("pantalla")
      .field<&ListaNiveles::vista>("vista")
      .field<&ListaNiveles::estadoPantalla>("estadoPantalla")
      .field<&ListaNiveles::botonesCreados>("botonesCreados")
      .field<&ListaNiveles::primerNivel>("primerNivel")
      .op<&ListaNiveles::CreaBotonesNiveles>("CreaBotonesNiveles")
      .op<&ListaNiveles::MuestraNivelActual>("MuestraNivelActual");
}

}  // namespace sino
