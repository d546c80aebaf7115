/*
 * Translates between old and current layout names through one fixed table, searched from the top
 * in either direction. Matching is exact, case included, so "Play" and "play" count as different
 * names. Several old names may share a new one, and going back then gives the earliest row. The
 * returned views refer to string literals and stay valid for the program's life.
 */
#include "engine/renamed_names.h"

#include <array>
#include <utility>

namespace sino {

namespace {
// Old name, new name: classes, object members, component fields and
// operations of the layout format.
constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
    {"GameObject", "SceneObject"},
    {"active", "shown"},
    {"SetActive", "setShown"},
    {"SetEnabled", "setEnabled"},
    {"RawImage", "RawPicture"},
    {"texture", "picture"},
    {"sprite", "picture"},
    {"fillAmount", "fill"},
    {"fillMethod", "fillDirection"},
    {"preserveAspect", "keepAspect"},
    {"raycastTarget", "catchesPointer"},
    {"interactable", "usable"},
    {"bestFit", "shrinkToFit"},
    {"onClick", "onPress"},
    {"onValueChanged", "onChange"},
    {"isOn", "on"},
    {"graphic", "onMark"},
    {"GridLayoutGroup", "Grid"},
    {"ScrollRect", "ScrollView"},
    {"verticalNormalizedPosition", "scrollFraction"},
    {"AnimationClip", "NamedAnimation"},
    {"playAutomatically", "playWhenShown"},
    {"AudioSource", "AudioChannel"},
    {"playOnAwake", "playWhenCreated"},
    {"BoxCollider2D", "ContactBox"},
    {"RenderTexture", "RenderTarget"},
    {"Play", "play"},
    {"Stop", "stop"},
    {"PlayClip", "playClip"},
    {"Press", "press"},
    {"Flip", "flip"},
    {"TextAnchor", "Align"},
};
}  // namespace

std::optional<std::string_view> renamedTo(std::string_view oldName) {
  for (auto& [from, to] : kRenamed)
    if (from == oldName) return to;
  return std::nullopt;
}

// Row order decides here: "texture" stands above "sprite", so "picture" gives "texture".
std::string_view renamedFrom(std::string_view newName) {
  for (auto& [from, to] : kRenamed)
    if (to == newName) return from;
  return {};
}

std::string renamedHint(std::string_view oldName) {
  auto now = renamedTo(oldName);
  // The leading space lets a caller append the result directly to a message: "active" adds (now
  // "shown"), and an unlisted name adds nothing.
  return now ? " (now \"" + std::string(*now) + "\")" : "";
}

}  // namespace sino
