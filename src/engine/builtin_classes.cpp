#include "engine/builtin_classes.h"

#include "platform/audio.h"
#include "platform/capture.h"
#include "platform/contacts2d.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace sino {

void describeEngineClasses(Registry& reg) {
  // The pseudo-class of every object's own operations.
  reg.record<SceneObject>("SceneObject").op<&SceneObject::setShown>("setShown");
  reg.enumeration<Align>({{"TopLeft", 0}, {"TopCenter", 1}, {"TopRight", 2}, {"CenterLeft", 3},
                               {"Center", 4}, {"CenterRight", 5}, {"BottomLeft", 6}, {"BottomCenter", 7},
                               {"BottomRight", 8}});
  reg.enumeration<FillDirection>({{"Horizontal", 0}, {"Vertical", 1}, {"Round", 2}});
  reg.enumeration<AnimatedProperty>({{"Scale", 0}, {"Position", 1}, {"Color", 2}, {"Alpha", 3}});

  reg.component<Text>("Text")
      .field<&Text::text>("text")
      .field<&Text::fontSize>("fontSize")
      .field<&Text::color>("color")
      .field<&Text::alignment>("alignment")
      .field<&Text::wrap>("wrap")
      .field<&Text::bold>("bold")
      .field<&Text::shrinkToFit>("shrinkToFit");
  reg.component<Image>("Image")
      .field<&Image::picture>("picture")
      .field<&Image::color>("color")
      .field<&Image::fill>("fill")
      .field<&Image::fillDirection>("fillDirection")
      .field<&Image::filled>("filled")
      .field<&Image::cornerRadius>("cornerRadius")
      .field<&Image::outlineWidth>("outlineWidth")
      .field<&Image::outlineColor>("outlineColor")
      .field<&Image::keepAspect>("keepAspect")
      .field<&Image::catchesPointer>("catchesPointer");
  reg.component<RawPicture>("RawPicture").field<&RawPicture::picture>("picture").field<&RawPicture::color>("color");
  reg.component<Button>("Button")
      .field<&Button::usable>("usable")
      .field<&Button::onPress>("onPress")
      .field<&Button::onPointerEnter>("onPointerEnter")
      .field<&Button::onPointerExit>("onPointerExit")
      .field<&Button::hoverTint>("hoverTint")
      .field<&Button::pressedScale>("pressedScale")
      .op<&Button::press>("press");
  reg.component<Slider>("Slider")
      .field<&Slider::value>("value")
      .field<&Slider::usable>("usable")
      .field<&Slider::onChange>("onChange")
      .field<&Slider::fillColor>("fillColor")
      .field<&Slider::backColor>("backColor")
      .field<&Slider::handle>("handle");
  reg.component<Scrollbar>("Scrollbar")
      .field<&Scrollbar::value>("value")
      .field<&Scrollbar::size>("size")
      .field<&Scrollbar::vertical>("vertical");
  reg.component<Toggle>("Toggle")
      .field<&Toggle::on>("on")
      .field<&Toggle::usable>("usable")
      .field<&Toggle::onChange>("onChange")
      .field<&Toggle::onMark>("onMark")
      .op<&Toggle::flip>("flip");
  reg.component<Grid>("Grid")
      .field<&Grid::cellSize>("cellSize")
      .field<&Grid::spacing>("spacing")
      .field<&Grid::columns>("columns")
      .field<&Grid::padding>("padding");
  reg.component<ScrollView>("ScrollView")
      .field<&ScrollView::content>("content")
      .field<&ScrollView::vertical>("vertical")
      .field<&ScrollView::horizontal>("horizontal")
      .field<&ScrollView::verticalScrollbar>("verticalScrollbar")
      .field<&ScrollView::scrollFraction>("scrollFraction");
  reg.record<AnimationKey>("AnimationKey")
      .field<&AnimationKey::time>("time")
      .field<&AnimationKey::value>("value")
      .field<&AnimationKey::color>("color");
  reg.record<AnimationTrack>("AnimationTrack")
      .field<&AnimationTrack::property>("property")
      .field<&AnimationTrack::keys>("keys");
  reg.record<NamedAnimation>("NamedAnimation")
      .field<&NamedAnimation::name>("name")
      .field<&NamedAnimation::loop>("loop")
      .field<&NamedAnimation::tracks>("tracks");
  reg.component<Animation>("Animation")
      .field<&Animation::clips>("clips")
      .field<&Animation::playWhenShown>("playWhenShown")
      .op<&Animation::play>("play")
      .op<&Animation::stop>("stop");
  reg.component<AudioChannel>("AudioChannel")
      .field<&AudioChannel::clip>("clip")
      .field<&AudioChannel::loop>("loop")
      .field<&AudioChannel::volume>("volume")
      .field<&AudioChannel::pitch>("pitch")
      .field<&AudioChannel::playWhenCreated>("playWhenCreated")
      .op<&AudioChannel::play>("play")
      .op<&AudioChannel::stop>("stop")
      .op<&AudioChannel::playClip>("playClip");
  reg.component<ContactBox>("ContactBox")
      .field<&ContactBox::offset>("offset")
      .field<&ContactBox::size>("size");
  reg.component<RenderTarget>("RenderTarget")
      .field<&RenderTarget::source>("source")
      .field<&RenderTarget::width>("width")
      .field<&RenderTarget::height>("height");
}

}  // namespace sino
