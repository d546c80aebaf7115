// A localised text: one text per language slot, and the slot of the language
// in force written into the text label of `objetoTexto`. The language in
// force is the name in the settings store under the app shell's language key;
// the text notices a change within one frame (it reads the name again only
// when the store has changed or another shell is in place), and refreshes itself whenever
// its object is shown, so a text on a popup that was hidden during the change
// is right at the moment it appears.
#pragma once

#include <string>
#include <string_view>

#include "api/scene.h"
#include "api/settings.h"

namespace sino {

class IniciandoApp;

// The settings-store key of the language in force: the app shell's
// `keyIdioma` when the shell exists, else "IDIOMA".
std::string claveIdioma();
// The name of the language in force, as `store` keeps it.
std::string idiomaGuardado(const SettingsStore& store);

class CambiaIdioma : public Behaviour {
 public:
  static void describe(Describe<CambiaIdioma>& d);
  Ref<SceneObject> objetoTexto;  // empty: the own object
  std::string idiomaNuevo;       // the language whose text is shown now
  std::string textEsp, textEng, textChn, textDeu, textFra, textGre, textIna, textIta, textJpn, textKor,
      textPol, texPra, texPrt, texRou, texRus, texSwe, texTha, texTur, texTwn, texUkr;

  void onEnabled() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

  // Refreshes the text at once from the stored language (other behaviours
  // call it after changing a slot).
  void CambiaIdiomaExterno();
  // Writes the text of `idiomaNuevo` (English when its slot is empty).
  void CambiaTextos();
  // Writes `texto` into the text label of `objetoTexto`, if it has one.
  void IdiomaCambia(std::string texto);

 private:
  // The slot field that serves language `idioma`; null for a name outside the
  // table (such names show English).
  std::string* slotDe(std::string_view idioma);
  // Notes that the stored language was read now.
  void leido();

  SettingsWatch almacen_;
  const IniciandoApp* appLeida_ = nullptr;  // the shell whose key was read
};

}  // namespace sino
