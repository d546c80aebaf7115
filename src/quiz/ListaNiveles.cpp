// The level list: its builder, and the quiz controller's side of it (the
// refresh of the level buttons and the reset of the progress bars).
#include <algorithm>
#include <vector>

#include "platform/settings.h"
#include "quiz/ActualizaFillLevels.h"
#include "quiz/LevelConfig.h"
#include "quiz/MotorJuego.h"
#include "shell/NumberFormat.h"

namespace sino {

// ---- the builder ----

void ListaNiveles::Update() {
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  // The bank is filled in one step, so a bank with questions is a bank that
  // is ready. It is built once per run; a size that differs from the buttons
  // made means there is something to build.
  if (static_cast<std::int32_t>(quiz->questionsList.size()) != botonesCreados) CreaBotonesNiveles();
  bool visible = pantalla && pantalla->activeInHierarchy();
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
  GameObject* destino = contenido.get();
  if (!plantillaBoton || !destino) {
    reportFault("ListaNiveles on " + gameObject()->path() + " needs plantillaBoton and contenido");
    setEnabled(false);
    return;
  }
  std::vector<GameObject*> viejos;
  for (auto& c : destino->children())
    if (!c->destroyed()) viejos.push_back(c.get());
  for (GameObject* v : viejos) DestroyImmediate(v);

  auto total = static_cast<std::int32_t>(quiz->questionsList.size());
  quiz->botonesNiveles.clear();
  quiz->botonesNiveles.reserve(static_cast<std::size_t>(total));
  for (std::int32_t nivel = 1; nivel <= total; ++nivel) {
    GameObject* boton = Instantiate(*plantillaBoton, destino);
    LevelConfig* config = boton ? boton->GetComponent<LevelConfig>() : nullptr;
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
  ScrollRect* scroll = vista.get();
  GameObject* grid = contenido.get();
  if (!quiz || !scroll || !grid || quiz->botonesNiveles.empty()) return;
  // The grid places its cells once per frame; place them now so that the
  // button's place is known before the first frame of the screen.
  if (GridLayoutGroup* g = grid->GetComponent<GridLayoutGroup>()) g->Update();
  auto ultimo = static_cast<std::int32_t>(quiz->botonesNiveles.size());
  std::int32_t indice = std::clamp(quiz->numeroNivelTarlo, 1, ultimo) - 1;
  GameObject* boton = quiz->botonesNiveles[static_cast<std::size_t>(indice)].get();
  if (!boton) return;
  float alto = scroll->gameObject()->rect.h;
  float recorrido = grid->rect.h - alto;
  if (recorrido <= 0) {
    scroll->verticalNormalizedPosition = 1;
    return;
  }
  float desplazamiento = std::clamp(boton->rect.y + boton->rect.h / 2 - alto / 2, 0.0f, recorrido);
  scroll->verticalNormalizedPosition = 1 - desplazamiento / recorrido;
}

// ---- the quiz controller's level list ----

void MotorJuego::CompruebaNiveles() {
  for (auto& objeto : botonesNiveles)
    if (GameObject* o = objeto.get())
      if (LevelConfig* config = o->GetComponent<LevelConfig>()) config->ConfiguraBotonNivel();
}

void MotorJuego::ReseteaBarrasDeNivel(bool desdeMenu) {
  SettingsStore& store = settings();
  activaFills = false;
  for (auto& ref : sliderLevels) {
    ActualizaFillLevels* barra = ref.get();
    if (!barra) continue;
    if (!barra->fill) barra->fill = barra->gameObject();
    escribeBarra(barra->fill.get(), 0);
    if (desdeMenu) barra->numeroNivelTemporal = store.GetInt(claveNivelDeFill(barra->tipoFill));
    else if (barra->tipoFill == TIPO_FILL::BRELOKAN) barra->numeroNivelTemporal = store.GetInt(keyLevelTarlo);
    // Written anew on the next frame.
    barra->puedeCambiar = false;
  }
  if (!sliderLevels.empty()) activaFills = true;
  // The level to play starts again from what the reset stored, and the level
  // list shows it at once rather than at the next level start.
  numeroNivelTarlo = store.GetInt(keyLevelTarlo);
  CompruebaNiveles();
}

}  // namespace sino
