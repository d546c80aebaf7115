/*
 * Turns the stored language name into the text of one label: the name picks a slot, an empty or
 * unknown slot gives way to English, and the result is written to the label. CambiaIdiomaExterno
 * does this unconditionally. The per-frame check first asks whether the store has moved or the
 * shell was replaced, and rewrites only when the name differs. Both paths note what they have
 * read, so later frames with nothing new return early.
 */
#include "shell/CambiaIdioma.h"

#include <utility>

#include "api/describe.h"
#include "api/settings.h"
#include "api/ui.h"
#include "shell/IniciandoApp.h"

namespace sino {

// The key can change during the run, when the shell appears or goes; that is why the per-frame
// check also compares the shell pointer.
std::string claveIdioma() {
  return IniciandoApp::instance ? IniciandoApp::instance->keyIdioma : "IDIOMA";
}

std::string idiomaGuardado(const SettingsStore& store) {
  return store.getText(claveIdioma());
}

// The table holds pointers to members, so one static table serves every instance; the result
// points into this object.
std::string* CambiaIdioma::slotDe(std::string_view idioma) {
  // Names as the platform gives the device languages, compared exactly. Both
  // spellings of simplified Chinese share one slot.
  static constexpr std::pair<std::string_view, std::string CambiaIdioma::*> tabla[] = {
      {"Spanish", &CambiaIdioma::textEsp},
      {"English", &CambiaIdioma::textEng},
      {"ChineseSimplified", &CambiaIdioma::textChn},
      {"Chinese", &CambiaIdioma::textChn},
      {"German", &CambiaIdioma::textDeu},
      {"French", &CambiaIdioma::textFra},
      {"Greek", &CambiaIdioma::textGre},
      {"Indonesian", &CambiaIdioma::textIna},
      {"Italian", &CambiaIdioma::textIta},
      {"Japanese", &CambiaIdioma::textJpn},
      {"Korean", &CambiaIdioma::textKor},
      {"Polish", &CambiaIdioma::textPol},
      {"Dutch", &CambiaIdioma::texPra},
      {"Portuguese", &CambiaIdioma::texPrt},
      {"Romanian", &CambiaIdioma::texRou},
      {"Russian", &CambiaIdioma::texRus},
      {"Swedish", &CambiaIdioma::texSwe},
      {"Thai", &CambiaIdioma::texTha},
      {"Turkish", &CambiaIdioma::texTur},
      {"ChineseTraditional", &CambiaIdioma::texTwn},
      {"Ukrainian", &CambiaIdioma::texUkr},
  };
  for (auto& [nombre, slot] : tabla)
    if (nombre == idioma) return &(this->*slot);
  return nullptr;
}

// The object may have been hidden while the language changed, when no
// per-frame check ran: showing it brings the text up to date at once.
void CambiaIdioma::onEnabled() {
  CambiaIdiomaExterno();
}

void CambiaIdioma::beforeFirstFrame() {
  CambiaIdiomaExterno();
}

void CambiaIdioma::leido() {
  // The result is dropped on purpose: the call marks the store's present state as seen, so the
  // next frame does not read the name again.
  almacen_.moved(scene().services().settings());
  appLeida_ = IniciandoApp::instance;
}

void CambiaIdioma::eachFrame(float) {
  // `moved` stands first so that it is asked every frame, even when the shell has changed too.
  if (!almacen_.moved(scene().services().settings()) && appLeida_ == IniciandoApp::instance) return;
  appLeida_ = IniciandoApp::instance;
  std::string guardado = idiomaGuardado(scene().services().settings());
  if (guardado == idiomaNuevo) return;
  idiomaNuevo = std::move(guardado);
  CambiaTextos();
}

void CambiaIdioma::CambiaIdiomaExterno() {
  // Settled here, once, for later calls too. Until then CambiaTextos finds no object and writes
  // nothing.
  if (!objetoTexto) objetoTexto = object();
  leido();
  idiomaNuevo = idiomaGuardado(scene().services().settings());
  CambiaTextos();
}

void CambiaIdioma::CambiaTextos() {
  const std::string* slot = idiomaNuevo == "English" ? &textEng : slotDe(idiomaNuevo);
  // A name outside the table, such as "Danish", gives null, and "Thai" with an empty `texTha`
  // gives an empty slot; both show `textEng`. If that is empty too, the label is cleared.
  if (!slot || slot->empty()) slot = &textEng;
  IdiomaCambia(*slot);
}

void CambiaIdioma::IdiomaCambia(std::string texto) {
  // The toolkit has one kind of text label.
  SceneObject* o = objetoTexto.get();
  if (!o) return;
  if (Text* t = o->get<Text>()) t->text = std::move(texto);
}

void CambiaIdioma::describe(Describe<CambiaIdioma>& d) {
  d.field<&CambiaIdioma::textEsp>("textEsp")
      .field<&CambiaIdioma::textEng>("textEng")
      .field<&CambiaIdioma::textChn>("textChn")
      .field<&CambiaIdioma::textDeu>("textDeu")
      .field<&CambiaIdioma::textFra>("textFra")
      .field<&CambiaIdioma::textGre>("textGre")
      .field<&CambiaIdioma::textIna>("textIna")
      .field<&CambiaIdioma::textIta>("textIta")
      .field<&CambiaIdioma::textJpn>("textJpn")
      .field<&CambiaIdioma::textKor>("textKor")
      .field<&CambiaIdioma::textPol>("textPol")
      .field<&CambiaIdioma::texPra>("texPra")
      .field<&CambiaIdioma::texPrt>("texPrt")
      .field<&CambiaIdioma::texRou>("texRou")
      .field<&CambiaIdioma::texRus>("texRus")
      .field<&CambiaIdioma::texSwe>("texSwe")
      .field<&CambiaIdioma::texTha>("texTha")
      .field<&CambiaIdioma::texTur>("texTur")
      .field<&CambiaIdioma::texTwn>("texTwn")
      .field<&CambiaIdioma::objetoTexto>("objetoTexto")
      .field<&CambiaIdioma::idiomaNuevo>("idiomaNuevo")
      .field<&CambiaIdioma::texUkr>("texUkr")
      .op<&CambiaIdioma::CambiaIdiomaExterno>("CambiaIdiomaExterno")
      .op<&CambiaIdioma::CambiaTextos>("CambiaTextos")
      .op<&CambiaIdioma::IdiomaCambia>("IdiomaCambia");
}

}  // namespace sino
