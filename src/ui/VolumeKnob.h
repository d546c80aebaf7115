// A volume control: once per frame the player's volume of `audioSource`
// (its `gain`) follows `valueAuto` of `setTextValue`, which the control
// sets through `SetText.SetMyText`. The channel's own `volume` stays the
// game's (the music and sound switches, the pauses), so a switched-off
// channel stays silent whatever the knob says.
//
// With `clave` set, the value is kept in the settings store under that key
// (as text) when it changes, and put back when created: through `control`
// (the slider, placed at the stored value) or else straight into the readout.
// Put it on an object that is always shown, so the stored volume holds from
// the start and not only once its popup opens.
//
// A round knob (`perilla`) can stand in for the readout: its `valor` is the
// value, and a stored one is put back with `PonValor`. With `zona` set,
// every audio channel below that object (pads made later included) follows
// the value too.
#pragma once

#include <string>

#include "api/audio.h"
#include "api/scene.h"
#include "api/ui.h"
#include "ui/CircleSlider.h"
#include "ui/SetText.h"

namespace sino {

class VolumeKnob : public Behaviour {
 public:
  static void describe(Describe<VolumeKnob>& d);
  Ref<SetText> setTextValue;
  Ref<AudioChannel> audioSource;  // may be empty: nothing to do
  std::string clave;              // settings key; empty: not kept
  Ref<Slider> control;            // may be empty
  Ref<CircleSlider> perilla;      // may be empty; read when setTextValue is
  Ref<SceneObject> zona;          // may be empty

  void onCreated() override;
  void eachFrame(float dt) override;

 private:
  float guardado_ = -1;  // the value last stored
};

}  // namespace sino
