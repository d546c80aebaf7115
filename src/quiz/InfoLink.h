// The link to a person's information page, built from its parts: the
// scheme, the language's subdomain and the information site are the game's,
// and only the page's path comes from the question bank (or the remote
// document that serves it). A page elsewhere, or a path holding blanks,
// controls or bidirectional controls, is refused.
#pragma once

#include <string>
#include <string_view>

namespace sino {

struct InfoLink {
  std::string link;     // "" when refused
  std::string refused;  // why, for the log
};

// The information site every question's page lies on.
inline constexpr std::string_view kSitioInformacion = "wikipedia.org";

// "https://" + "en." / "es." (English, Spanish) or nothing + the site +
// the path of `urlInfo`, which is "wikipedia.org/..." as the bank writes it.
InfoLink enlaceInformacion(const std::string& idioma, std::string_view urlInfo);

}  // namespace sino
