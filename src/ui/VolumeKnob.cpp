#include "ui/VolumeKnob.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "api/describe.h"
#include "api/settings.h"
#include "api/system.h"

namespace sino {

namespace {
std::string texto(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : "1";
}
}  // namespace

void VolumeKnob::onCreated() {
  if (clave.empty() || !scene().services().settings().has(clave)) return;
  std::string t = scene().services().settings().getText(clave);
  float v = 1;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) {
    logWarning("VolumeKnob: valor guardado no válido en " + clave + ": \"" + t + "\"");
    return;
  }
  v = std::clamp(v, 0.0f, 1.0f);
  guardado_ = v;
  if (Slider* s = control.get()) {
    s->value = v;
    s->onChange.run(v);
  } else if (CircleSlider* k = perilla.get()) {
    k->PonValor(v);
  } else if (SetText* st = setTextValue.get()) {
    st->SetMyText(v);
  }
}

void VolumeKnob::eachFrame(float) {
  SetText* st = setTextValue.get();
  CircleSlider* k = st ? nullptr : perilla.get();
  AudioChannel* a = audioSource.get();
  SceneObject* z = zona.get();
  if ((!st && !k) || (!a && !z)) return;
  float v = std::clamp(st ? st->valueAuto : k->valor, 0.0f, 1.0f);
  if (a) a->gain = v;
  if (z)
    for (AudioChannel* c : z->allBelow<AudioChannel>(true)) c->gain = v;
  if (!clave.empty() && v != guardado_) {
    guardado_ = v;
    scene().services().settings().setText(clave, texto(v));
  }
}

void VolumeKnob::describe(Describe<VolumeKnob>& d) {
  d.field<&VolumeKnob::setTextValue>("setTextValue")
      .field<&VolumeKnob::audioSource>("audioSource")
      .field<&VolumeKnob::clave>("clave")
      .field<&VolumeKnob::control>("control")
      .field<&VolumeKnob::perilla>("perilla")
      .field<&VolumeKnob::zona>("zona");
}

}  // namespace sino
