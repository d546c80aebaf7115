// A panel of effect buttons: when its object is created it makes one button
// from the panel's template for every entry, in entry order, as children of
// the panel (whose grid places them), and gives each its clip, kind, icon,
// label flags and pitch. In sequencer mode every button is a loop pad. When
// the effects screen it watches closes, it stops every button.
#pragma once

#include <vector>

#include "api/audio.h"
#include "api/resources.h"
#include "api/scene.h"
#include "pad/Enumeraciones.h"

namespace sino {

class CambiaIdioma;

class ConfiguraBotonFXdirect : public Behaviour {
 public:
  // One button of the panel.
  struct notInternetCase {
    static void describe(Describe<notInternetCase>& d);
    // Before building, the template the entry names; afterwards the button made.
    Ref<SceneObject> buttonPrefab;
    BOTON_FX_TIPO tipoBoton = BOTON_FX_TIPO::TIPO_NORMAL;
    SoundClip sonidoFxDirectConf;
    bool SinTexto1 = false;
    bool SinTexto2 = false;
    bool SinIcono = false;
    Picture iconoSonidoConf;
    bool cambiaNotaConf = false;
    float semitone_offsetConf = 0;
    // The sound's name in every language, copied into the button's second
    // label (empty: the label shows the clip's name).
    Ref<CambiaIdioma> nombreConf;
  };

  static void describe(Describe<ConfiguraBotonFXdirect>& d);
  bool esSecuenciador = false;
  Ref<SceneObject> buttonPrefabGenerico;
  std::int32_t numeroDeBotones = 0;
  Ref<SceneObject> pantallaDeEfectos;
  std::int32_t estadoPantalla = 0;
  Ref<SceneObject> buttonPrefab;
  std::vector<notInternetCase> notInternet;

  void onCreated() override;
  void eachFrame(float dt) override;
  void ConfiguraPanelDeBotones();
};

}  // namespace sino
