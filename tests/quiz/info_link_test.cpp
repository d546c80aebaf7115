// The information link: the game's scheme, subdomain and site, the bank's
// path; pages elsewhere and paths that could read otherwise are refused.
#include <gtest/gtest.h>

#include "api/link_text.h"
#include "quiz/InfoLink.h"

namespace sino {
namespace {

// Runs pairs of language and address through enlaceInformacion and compares both the link it
// builds and the reason it gives when it builds none. A taken address leaves the reason empty and
// a refused one leaves the link empty, so each row checks both fields. A second test pins how
// quotedForLog writes text that would break or disguise a log line.
TEST(InfoLink, OnlyAPathOnTheInformationSiteIsTaken) {
  struct Case {
    const char* idioma;
    const char* urlInfo;
    const char* link;     // "" when refused
    const char* refused;  // a part of the reason
  } cases[] = {
      {"English", "wikipedia.org/wiki/Marco_Polo", "https://en.wikipedia.org/wiki/Marco_Polo", ""},
      {"Spanish", "wikipedia.org/wiki/Rosalía", "https://es.wikipedia.org/wiki/Rosalía", ""},
      {"German", "Wikipedia.org/wiki/X?a=1#b", "https://wikipedia.org/wiki/X?a=1#b", ""},
      {"English", "wikipedia.org", "https://en.wikipedia.org", ""},
      {"English", "@evil.example/x", "", "\"@evil.example/x\" is not on wikipedia.org"},
      {"English", "wikipedia.org@evil.example/x", "", "is not on"},
      {"English", "wikipedia.org.evil.example/x", "", "is not on"},
      {"English", "wikipedia.org:8080/x", "", "is not on"},
      {"English", "evil.example/wikipedia.org", "", "is not on"},
      {"English", "", "", "is not on"},
      {"English", "wikipedia.org?x", "", "no path"},
      {"English", "wikipedia.org/wiki/Bob\u202Egpj.exe", "",
       "\"wikipedia.org/wiki/Bob\\xE2\\x80\\xAEgpj.exe\" holds"},
      {"English", "wikipedia.org/wiki/A\nB", "", "\"wikipedia.org/wiki/A\\nB\" holds"},
      {"English", "wikipedia.org/wiki/A B", "", "holds blanks"},
      {"English", "wikipedia.org/\\\\evil.example", "", "backslashes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.urlInfo);
    InfoLink made = enlaceInformacion(c.idioma, c.urlInfo);
    EXPECT_EQ(made.link, c.link);
    // An empty text is found in every string, so rows without a refusal need the exact comparison
    // instead of the search.
    if (*c.refused)
      EXPECT_NE(made.refused.find(c.refused), std::string::npos) << made.refused;
    else
      EXPECT_EQ(made.refused, "");
  }
}

TEST(LinkText, LoggedLinksStayOneLine) {
  // The expected text is a raw string: its backslashes are real characters. U+202E comes out as
  // its three UTF-8 bytes, E2 80 AE.
  EXPECT_EQ(quotedForLog("a\"b\\c\nd\te\x7f\u202E"), R"("a\"b\\c\nd\te\x7F\xE2\x80\xAE")");
}

}  // namespace
}  // namespace sino
