// The share text from the app shell's share texts: the language in force,
// English for a language whose share text is empty.
#include <gtest/gtest.h>

#include "api/share.h"
#include "backends/local_services/local_share.h"
#include "services/ShareScript.h"
#include "shell/IniciandoApp.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// The sheet keeps the share requests it receives, so the test reads the text that would have been
// sent.
class ShareScriptTest : public testing_support::SceneFixture {
 protected:
  ShareScriptTest() {
    services_.withShare(sheet_);
    useServices();
  }
  // Drops the runtime while the sheet still exists: sheet_ belongs to this class and is destroyed
  // before the base's members, so a runtime left to the base would outlive it.
  ~ShareScriptTest() override { runtime_.reset(); }
  LocalShare sheet_;
};

TEST_F(ShareScriptTest, TheInvitationSpeaksTheLanguageInForceOrEnglish) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Share", "components": [ { "class": "ShareScript", "urlGame": "https://store.example" } ],
      "children": [ { "name": "Invitation", "components": [ { "class": "Text" }, { "class": "CambiaIdioma" } ] } ] },
    { "name": "Shell", "components": [ { "class": "IniciandoApp", "buttonShare": "/Share",
      "textoIdiomaShare": "/Share/Invitation", "urlGameShare": "https://store.example",
      "textEngShare": "Play with me", "textEspShare": "Juega conmigo", "textFraShare": "" } ] } ] })");
  load();
  // Called once, before the loop stores a language, so the cases below must follow the language
  // without a further call from here.
  IniciandoApp::instance->CambiaDatosShareGame();
  struct Case {
    const char* language;
    const char* text;
  } cases[] = {
      {"Spanish", "Juega conmigo\nFree download:\nhttps://store.example"},
      {"French", "Play with me\nFree download:\nhttps://store.example"},
      {"English", "Play with me\nFree download:\nhttps://store.example"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.language);
    store_.setText("IDIOMA", c.language);
    the<ShareScript>()->ShareNormal();
    frames(2);
    // Stops here when nothing was shared, since back() on an empty list is undefined.
    ASSERT_FALSE(sheet_.requests().empty());
    // Requests pile up over the cases and the last one is this case's. French has an empty text,
    // so it expects "Play with me" before the same download lines.
    EXPECT_EQ(sheet_.requests().back().text, c.text);
    EXPECT_EQ(sheet_.requests().back().target, "");
  }
}

}  // namespace
}  // namespace sino
