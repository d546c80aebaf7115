/*
 * Pairs each engine class with the name under which bound calls in the layout find it, and with
 * its own describe function.
 */
#include "engine/builtin_classes.h"

#include "api/audio.h"
#include "api/capture.h"
#include "api/contacts2d.h"
#include "api/ui.h"

namespace sino {

void describeEngineClasses(Registry& reg) {
  // Reading and invoking bound calls compare against this exact name to act on the object itself
  // instead of a component, so the spelling must match there.
  reg.add("SceneObject", SceneObject::describe);
  reg.add("Text", Text::describe);
  reg.add("Image", Image::describe);
  reg.add("RawPicture", RawPicture::describe);
  reg.add("Button", Button::describe);
  reg.add("Slider", Slider::describe);
  reg.add("Scrollbar", Scrollbar::describe);
  reg.add("Toggle", Toggle::describe);
  reg.add("Grid", Grid::describe);
  reg.add("ScrollView", ScrollView::describe);
  reg.add("AnimationKey", AnimationKey::describe);
  reg.add("AnimationTrack", AnimationTrack::describe);
  reg.add("NamedAnimation", NamedAnimation::describe);
  reg.add("Animation", Animation::describe);
  reg.add("AudioChannel", AudioChannel::describe);
  reg.add("ContactBox", ContactBox::describe);
  reg.add("RenderTarget", RenderTarget::describe);
}

}  // namespace sino
