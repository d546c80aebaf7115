// A value readout: `SetMyText` shows a value with at most two decimals and
// no trailing zeros ("0.5", "0.76", "1") and keeps it in `valueAuto`, where
// a `VolumeKnob` reads it. A slider's onChange hands it its value
// ("./Readout SetText.SetMyText", written without an argument).
#pragma once

#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class SetText : public Behaviour {
 public:
  static void describe(Describe<SetText>& d);
  Ref<Text> myText;  // the label on this object
  float valueAuto = 0;
  void beforeFirstFrame() override;
  void SetMyText(float value);
  // `value` in the format "0.##".
  static std::string formato(float value);
};

}  // namespace sino
