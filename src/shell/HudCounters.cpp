/*
 * Keeps HUD labels in step with the app shell by polling it every frame; beforeFirstFrame runs the
 * same step, so a label is filled at once, and without a shell nothing is written.
 */
#include "shell/HudCounters.h"

#include "shell/IniciandoApp.h"

namespace sino {

namespace {

Text* labelOf(Ref<Text>& field, Component& self) {
  // The label on the same object is looked up only while the field is empty, then kept there.
  if (!field) field = self.object()->get<Text>();
  return field.get();
}

// Writes `text` when `value` differs from what was shown last.
template <class V>
void refresh(Ref<Text>& field, Component& self, V value, V& shown, bool& written, const std::string& text) {
  // `written` forces the first write even when the value equals the initial `shown`, such as 0
  // coins.
  if (written && value == shown) return;
  shown = value;
  written = true;
  if (Text* t = labelOf(field, self)) t->text = text;
}

// For example, -5 gives "0" and 12 gives "12".
std::string atLeastZero(std::int32_t v) { return std::to_string(v > 0 ? v : 0); }

}  // namespace

void NumeroMonedas::beforeFirstFrame() { eachFrame(0); }
void NumeroMonedas::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  refresh(textoNumeroMonedas, *this, app->numeroMonedas, mostrado_, escrito_, atLeastZero(app->numeroMonedas));
}

void NumeroVidas::beforeFirstFrame() { eachFrame(0); }
void NumeroVidas::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  // The text itself serves as the compared value.
  std::string text = std::to_string(app->numeroVidas);
  refresh(numeroVidas, *this, text, mostrado_, escrito_, text);
}

void ValorTiempo::beforeFirstFrame() { eachFrame(0); }
void ValorTiempo::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  refresh(textoNumeroTiempo, *this, app->tiempoExtraComodin, mostrado_, escrito_, atLeastZero(app->tiempoExtraComodin));
}

void ValorMonedasShop::beforeFirstFrame() { eachFrame(0); }
void ValorMonedasShop::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  std::string text = "+";
  text += atLeastZero(app->valorMonedasRewardShop);
  refresh(textoNumeroMonedas, *this, app->valorMonedasRewardShop, mostrado_, escrito_, text);
}

}  // namespace sino
