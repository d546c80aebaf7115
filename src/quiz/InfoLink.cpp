/*
 * Splits the page's address into host and path, refuses it with a reason for the log if either
 * fails its test, and otherwise rebuilds the link from fixed parts plus the path.
 */
#include "quiz/InfoLink.h"

#include "api/link_text.h"

namespace sino {

InfoLink enlaceInformacion(const std::string& idioma, std::string_view urlInfo) {
  InfoLink out;
  const auto end = urlInfo.find_first_of("/?#");
  std::string_view host = urlInfo.substr(0, end);
  std::string_view path = end == std::string_view::npos ? std::string_view() : urlInfo.substr(end);
  std::string lowered(host);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // The whole host must match, so "Wikipedia.org/X" passes after lowering, while
  // "en.wikipedia.org/X" is refused.
  if (lowered != kSitioInformacion) {
    out.refused = "the page " + quotedForLog(urlInfo) + " is not on " + std::string(kSitioInformacion);
  } else if (!path.empty() && path.front() != '/') {
    // "wikipedia.org?x" ends up here; a bare "wikipedia.org" has an empty path and is accepted.
    out.refused = "the page " + quotedForLog(urlInfo) + " has no path after the site";
  } else if (hasBlankOrControl(path) || path.find('\\') != std::string_view::npos) {
    out.refused = "the page " + quotedForLog(urlInfo) + " holds blanks, controls or backslashes";
  } else {
    std::string sub = idioma == "English" ? "en." : idioma == "Spanish" ? "es." : "";
    out.link = "https://" + sub + std::string(kSitioInformacion) + std::string(path);
  }
  return out;
}

}  // namespace sino
