// A behaviour that keeps a text label showing one value: the label is
// written before the first frame, then rewritten on a frame only when the
// value differs from the one last written. A class built on it computes its
// value and text in its per-frame hook and hands them to `refreshLabel`.
#pragma once

#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class ValueLabel : public Behaviour {
 public:
  // The first write comes from the per-frame hook, before the first frame.
  void beforeFirstFrame() override { eachFrame(0); }

 protected:
  // Writes `text` into `label` (the label on the own object when the field
  // is empty) unless `value` equals `shown`, the value last written, which
  // then takes `value`.
  template <class V>
  void refreshLabel(Ref<Text>& label, const V& value, V& shown, const std::string& text) {
    if (written_ && value == shown) return;
    shown = value;
    written_ = true;
    if (!label) label = object()->get<Text>();
    if (Text* t = label.get()) t->text = text;
  }

 private:
  bool written_ = false;
};

}  // namespace sino
