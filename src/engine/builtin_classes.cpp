#include "engine/builtin_classes.h"

#include "platform/audio.h"
#include "platform/capture.h"
#include "platform/contacts2d.h"
#include "platform/resources.h"
#include "platform/ui.h"

namespace sino {

void describeEngineClasses(Registry& reg) {
  // The pseudo-class of every object's own operations.
  reg.record<GameObject>("GameObject").op<&GameObject::SetActive>("SetActive");
  reg.enumeration<TextAnchor>({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                               {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                               {"LowerRight", 8}});
  reg.enumeration<FillMethod>({{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}});
  reg.enumeration<AnimatedProperty>({{"Scale", 0}, {"Position", 1}, {"Color", 2}, {"Alpha", 3}});

  reg.component<Text>("Text")
      .field<&Text::text>("text")
      .field<&Text::fontSize>("fontSize")
      .field<&Text::color>("color")
      .field<&Text::alignment>("alignment")
      .field<&Text::wrap>("wrap")
      .field<&Text::bold>("bold")
      .field<&Text::bestFit>("bestFit");
  reg.component<Image>("Image")
      .field<&Image::sprite>("sprite")
      .field<&Image::color>("color")
      .field<&Image::fillAmount>("fillAmount")
      .field<&Image::fillMethod>("fillMethod")
      .field<&Image::filled>("filled")
      .field<&Image::cornerRadius>("cornerRadius")
      .field<&Image::outlineWidth>("outlineWidth")
      .field<&Image::outlineColor>("outlineColor")
      .field<&Image::preserveAspect>("preserveAspect")
      .field<&Image::raycastTarget>("raycastTarget");
  reg.component<RawImage>("RawImage").field<&RawImage::texture>("texture").field<&RawImage::color>("color");
  reg.component<Button>("Button")
      .field<&Button::interactable>("interactable")
      .field<&Button::onClick>("onClick")
      .field<&Button::onPointerEnter>("onPointerEnter")
      .field<&Button::onPointerExit>("onPointerExit")
      .field<&Button::hoverTint>("hoverTint")
      .field<&Button::pressedScale>("pressedScale")
      .op<&Button::Press>("Press");
  reg.component<Slider>("Slider")
      .field<&Slider::value>("value")
      .field<&Slider::interactable>("interactable")
      .field<&Slider::onValueChanged>("onValueChanged")
      .field<&Slider::fillColor>("fillColor")
      .field<&Slider::backColor>("backColor")
      .field<&Slider::handle>("handle");
  reg.component<Scrollbar>("Scrollbar")
      .field<&Scrollbar::value>("value")
      .field<&Scrollbar::size>("size")
      .field<&Scrollbar::vertical>("vertical");
  reg.component<Toggle>("Toggle")
      .field<&Toggle::isOn>("isOn")
      .field<&Toggle::interactable>("interactable")
      .field<&Toggle::onValueChanged>("onValueChanged")
      .field<&Toggle::graphic>("graphic")
      .op<&Toggle::Flip>("Flip");
  reg.component<GridLayoutGroup>("GridLayoutGroup")
      .field<&GridLayoutGroup::cellSize>("cellSize")
      .field<&GridLayoutGroup::spacing>("spacing")
      .field<&GridLayoutGroup::columns>("columns")
      .field<&GridLayoutGroup::padding>("padding");
  reg.component<ScrollRect>("ScrollRect")
      .field<&ScrollRect::content>("content")
      .field<&ScrollRect::vertical>("vertical")
      .field<&ScrollRect::horizontal>("horizontal")
      .field<&ScrollRect::verticalScrollbar>("verticalScrollbar")
      .field<&ScrollRect::verticalNormalizedPosition>("verticalNormalizedPosition");
  reg.record<AnimationKey>("AnimationKey")
      .field<&AnimationKey::time>("time")
      .field<&AnimationKey::value>("value")
      .field<&AnimationKey::color>("color");
  reg.record<AnimationTrack>("AnimationTrack")
      .field<&AnimationTrack::property>("property")
      .field<&AnimationTrack::keys>("keys");
  reg.record<AnimationClip>("AnimationClip")
      .field<&AnimationClip::name>("name")
      .field<&AnimationClip::loop>("loop")
      .field<&AnimationClip::tracks>("tracks");
  reg.component<Animation>("Animation")
      .field<&Animation::clips>("clips")
      .field<&Animation::playAutomatically>("playAutomatically")
      .op<&Animation::Play>("Play")
      .op<&Animation::Stop>("Stop");
  reg.component<AudioSource>("AudioSource")
      .field<&AudioSource::clip>("clip")
      .field<&AudioSource::loop>("loop")
      .field<&AudioSource::volume>("volume")
      .field<&AudioSource::pitch>("pitch")
      .field<&AudioSource::playOnAwake>("playOnAwake")
      .op<&AudioSource::Play>("Play")
      .op<&AudioSource::Stop>("Stop")
      .op<&AudioSource::PlayClip>("PlayClip");
  reg.component<BoxCollider2D>("BoxCollider2D")
      .field<&BoxCollider2D::offset>("offset")
      .field<&BoxCollider2D::size>("size")
      .field<&BoxCollider2D::isTrigger>("isTrigger");
  reg.component<RenderTexture>("RenderTexture")
      .field<&RenderTexture::source>("source")
      .field<&RenderTexture::width>("width")
      .field<&RenderTexture::height>("height");
}

}  // namespace sino
