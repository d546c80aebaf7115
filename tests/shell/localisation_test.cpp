// Localised texts, the flag button and the language list: which slot each
// language name reads, the fall-backs to English, first start on the device
// language, stepping through the flags, texts on hidden popups; and the
// shipped language files against the shipped layout.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "api/describe.h"
#include "api/resources.h"
#include "api/ui.h"
#include "app/registration.h"
#include "engine/file_resources.h"
#include "shell/BotonConmutaIdioma.h"
#include "shell/BotonIdioma.h"
#include "shell/CambiaIdioma.h"
#include "shell/IniciandoApp.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

namespace fs = std::filesystem;

// The shell comes last, as in the shipped layout: the texts are enabled
// before the shell has stored the device language on a first start.
const char* kShell = R"({ "name": "Shell", "components": [ { "class": "IniciandoApp")";

class LocalisationTest : public testing_support::SceneFixture {
 protected:
  // The objects must be a complete, comma-separated list, and the shell's fields must begin with a
  // comma. kShell leaves its component open, so the tail closes the component, the component list,
  // the shell, the object list and the root, in that order.
  void loadObjects(const std::string& objects, const std::string& shellFields = "") {
    writeLayout("main.json", R"({ "objects": [ )" + objects + ", " + kShell + shellFields + " } ] } ] }");
    load();
  }
  // A wrong path is reported as a failure and yields "", so the test goes on to its other checks
  // instead of reading through a null pointer.
  std::string text(const std::string& path) {
    SceneObject* o = at(path);
    if (!o || !o->get<Text>()) {
      ADD_FAILURE() << "no text label at " << path;
      return "";
    }
    return o->get<Text>()->text;
  }
  // Gives the whole path, such as "FLAGS/Spanish"; the object must exist and carry an Image.
  std::string picture(const std::string& path) { return at(path)->get<Image>()->picture.path(); }
  BotonConmutaIdioma* flagButton() { return at("/Flag")->get<BotonConmutaIdioma>(); }
};

// A text with English and simplified Chinese, and a flag button over three flags.
const char* kTextAndFlag = R"(
  { "name": "Label", "components": [ { "class": "Text", "text": "layout" },
      { "class": "CambiaIdioma", "textEng": "Play", "textChn": "开始游戏", "textEsp": "Jugar" } ] },
  { "name": "Flag", "components": [ { "class": "Image", "picture": "FLAGS/German" },
      { "class": "BotonConmutaIdioma", "banderaBoton": ".", "textoBoton": "/Flag/Name",
        "banderas": [ "FLAGS/Spanish", "FLAGS/English", "FLAGS/ChineseSimplified" ] } ],
    "children": [ { "name": "Name", "components": [ { "class": "Text", "text": "" } ] } ] })";

TEST_F(LocalisationTest, FirstStartOnSimplifiedChineseShowsTheChineseSlot) {
  // Has to be set before the load, since the shell stores the device language while it starts. The
  // store is empty here, which is what makes this a first start.
  system_.language = "ChineseSimplified";
  loadObjects(kTextAndFlag);
  // The label is enabled before the shell has stored the language, so it needs this frame to catch
  // up.
  frames(1);
  EXPECT_EQ(store_.getText("IDIOMA"), "ChineseSimplified");
  EXPECT_EQ(IniciandoApp::instance->idioma, "ChineseSimplified");
  EXPECT_EQ(text("/Label"), "开始游戏");
  // The flag is found by its name: "FLAGS/ChineseSimplified" matches the stored language, and that
  // name is also written on the button's label.
  EXPECT_EQ(picture("/Flag"), "FLAGS/ChineseSimplified");
  EXPECT_EQ(text("/Flag/Name"), "ChineseSimplified");
}

TEST_F(LocalisationTest, AnUnlistedDeviceLanguageIsStoredAndShowsEnglish) {
  system_.language = "Arabic";
  loadObjects(kTextAndFlag);
  frames(2);
  // The name is stored unchanged although no slot or flag exists for it; falling back to English
  // concerns only what is shown.
  EXPECT_EQ(store_.getText("IDIOMA"), "Arabic");
  EXPECT_EQ(text("/Label"), "Play");
  EXPECT_EQ(picture("/Flag"), "FLAGS/German") << "no flag is named Arabic: the button keeps its look";
  // Empty because no flag has matched yet. Once Spanish has been shown, the later move back to
  // Arabic leaves "Spanish" here.
  EXPECT_EQ(flagButton()->idiomaBoton, "");

  // A flag shown once stays when the language moves to one without a flag.
  store_.setText("IDIOMA", "Spanish");
  frames(1);
  EXPECT_EQ(picture("/Flag"), "FLAGS/Spanish");
  store_.setText("IDIOMA", "Arabic");
  frames(1);
  EXPECT_EQ(picture("/Flag"), "FLAGS/Spanish");
  EXPECT_EQ(flagButton()->idiomaBoton, "Spanish");
  EXPECT_EQ(text("/Label"), "Play");
}

TEST_F(LocalisationTest, EachLanguageNameReadsItsOwnSlot) {
  // Every slot holds its own field name, so the text shown names the slot read.
  std::string slots;
  // Nine of the field names begin with "tex" and not "text". They have to be spelled as the class
  // registers them, or the slot would not be filled. Each pass adds a piece such as , "textEsp":
  // "textEsp" to the component.
  for (const char* f : {"textEsp", "textEng", "textChn", "textDeu", "textFra", "textGre", "textIna",
                        "textIta", "textJpn", "textKor", "textPol", "texPra",  "texPrt",  "texRou",
                        "texRus",  "texSwe",  "texTha",  "texTur",  "texTwn",  "texUkr"})
    slots += std::string(", \"") + f + "\": \"" + f + "\"";
  // The behaviour sits on its own object and writes into another one's label.
  loadObjects(R"({ "name": "Label", "components": [ { "class": "Text" } ] },
                 { "name": "Holder", "components": [ { "class": "CambiaIdioma", "objetoTexto": "/Label")" +
              slots + " } ] }");
  // "Chinese" reads the same slot as "ChineseSimplified". Names match exactly, so "spanish" in
  // small letters falls back to English, as do a language without a slot and an empty name.
  struct Case {
    const char* language;
    const char* slot;
  } cases[] = {
      {"Spanish", "textEsp"},
      {"English", "textEng"},
      {"ChineseSimplified", "textChn"},
      {"Chinese", "textChn"},
      {"German", "textDeu"},
      {"French", "textFra"},
      {"Greek", "textGre"},
      {"Indonesian", "textIna"},
      {"Italian", "textIta"},
      {"Japanese", "textJpn"},
      {"Korean", "textKor"},
      {"Polish", "textPol"},
      {"Dutch", "texPra"},
      {"Portuguese", "texPrt"},
      {"Romanian", "texRou"},
      {"Russian", "texRus"},
      {"Swedish", "texSwe"},
      {"Thai", "texTha"},
      {"Turkish", "texTur"},
      {"ChineseTraditional", "texTwn"},
      {"Ukrainian", "texUkr"},
      {"Arabic", "textEng"},
      {"spanish", "textEng"},
      {"", "textEng"},
  };
  frames(1);
  for (auto c : cases) {
    SCOPED_TRACE(c.language);
    store_.setText("IDIOMA", c.language);
    // One scene serves all the cases, so each also proves that the text changes from the previous
    // language within a frame.
    frames(1);
    EXPECT_EQ(text("/Label"), c.slot);
    // The name is remembered as stored even when another slot was read: for Arabic the label shows
    // textEng while this stays "Arabic".
    EXPECT_EQ(at("/Holder")->get<CambiaIdioma>()->idiomaNuevo, c.language);
  }
}

TEST_F(LocalisationTest, AnEmptySlotFallsBackToEnglishButEnglishHasNoFallBack) {
  loadObjects(R"(
    { "name": "NoGerman", "components": [ { "class": "Text", "text": "layout" },
        { "class": "CambiaIdioma", "textEng": "Settings", "textEsp": "Ajustes" } ] },
    { "name": "NoEnglish", "components": [ { "class": "Text", "text": "layout" },
        { "class": "CambiaIdioma", "textEsp": "Ajustes", "textDeu": "Einstellungen" } ] })");
  // NoGerman has English to fall back on, so German and French both give "Settings". NoEnglish has
  // none, so English and French give "": the label is emptied and does not keep its "layout" text.
  struct Case {
    const char* language;
    const char* noGerman;
    const char* noEnglish;
  } cases[] = {{"German", "Settings", "Einstellungen"},
               {"English", "Settings", ""},
               {"Spanish", "Ajustes", "Ajustes"},
               {"French", "Settings", ""}};
  for (auto c : cases) {
    SCOPED_TRACE(c.language);
    store_.setText("IDIOMA", c.language);
    frames(1);
    EXPECT_EQ(text("/NoGerman"), c.noGerman);
    EXPECT_EQ(text("/NoEnglish"), c.noEnglish);
  }
}

TEST_F(LocalisationTest, TheFlagButtonStepsFromItsLastFlagAndWraps) {
  system_.language = "ChineseSimplified";
  loadObjects(kTextAndFlag);
  frames(1);
  ASSERT_EQ(picture("/Flag"), "FLAGS/ChineseSimplified") << "the flag of the language in force, index 2";
  // The button counts its own steps and does not start from the flag on show. That flag has index
  // 2, yet the first press leads to 1, counted from 0. The next leads to 2, then 3 wraps to 0 in
  // the list of three, and the last leads to 1 again.
  struct Step {
    int index;
    const char* language;
    const char* label;
  } steps[] = {{1, "English", "Play"},
               {2, "ChineseSimplified", "开始游戏"},
               {0, "Spanish", "Jugar"},
               {1, "English", "Play"}};
  for (auto s : steps) {
    SCOPED_TRACE(s.index);
    // The store, the flag and the button's own label change inside the call, and are checked
    // before a frame runs. The other texts and the shell's idioma have until the next frame.
    flagButton()->CambiaBanderaBoton();
    EXPECT_EQ(flagButton()->numeroBandera, s.index);
    EXPECT_EQ(store_.getText("IDIOMA"), s.language);
    EXPECT_EQ(picture("/Flag"), std::string("FLAGS/") + s.language);
    EXPECT_EQ(text("/Flag/Name"), s.language);
    frames(1);
    EXPECT_EQ(text("/Label"), s.label) << "every text follows within one frame";
    EXPECT_EQ(IniciandoApp::instance->idioma, s.language);
  }
}

TEST_F(LocalisationTest, TextsAndMarksOnAHiddenPopupAreRightTheMomentItShows) {
  system_.language = "English";
  loadObjects(R"(
    { "name": "Menu", "components": [ { "class": "Text" }, { "class": "CambiaIdioma", "textEng": "Shop", "textEsp": "Tienda" } ] },
    { "name": "Popup", "shown": false, "children": [
      { "name": "Title", "components": [ { "class": "Text", "text": "Language" },
          { "class": "CambiaIdioma", "textEng": "Language", "textEsp": "Idioma" } ] },
      { "name": "English", "components": [ { "class": "BotonIdioma", "objetoOk": "./Ok", "idiomaBoton": "English" } ],
        "children": [ { "name": "Ok" } ] },
      { "name": "Spanish", "components": [ { "class": "BotonIdioma", "objetoOk": "./Ok", "idiomaBoton": "Spanish" } ],
        "children": [ { "name": "Ok" } ] } ] },
    { "name": "Flag", "shown": false, "components": [ { "class": "Image" },
        { "class": "BotonConmutaIdioma", "banderaBoton": ".", "banderas": [ "FLAGS/English", "FLAGS/Spanish" ] } ] })",
              R"(, "popupIdiomas": "/Popup")");
  // The popup starts hidden, so its texts and marks have not been brought up to date when the
  // language first changes.
  IniciandoApp* app = IniciandoApp::instance;
  frames(1);
  EXPECT_EQ(text("/Menu"), "Shop");

  // Changed while the popup was never shown.
  app->CambiandoIdioma("Spanish");
  // Runs while the popup is hidden: the menu's text follows, and the popup has to catch up when it
  // opens.
  frames(1);
  EXPECT_EQ(text("/Menu"), "Tienda");
  app->PopupAbre(at("/Popup"));
  // The flag button is a root object outside the popup, so it has to be shown separately.
  at("/Flag")->show();
  EXPECT_EQ(text("/Popup/Title"), "Idioma") << "before any frame runs";
  EXPECT_TRUE(at("/Popup/Spanish/Ok")->shown());
  EXPECT_FALSE(at("/Popup/English/Ok")->shown());
  EXPECT_EQ(picture("/Flag"), "FLAGS/Spanish");
  frames(1);
  EXPECT_TRUE(at("/Popup/Spanish/Ok")->shown())
      << "hidden before the first frame, shown by that frame's check";
  EXPECT_FALSE(at("/Popup/English/Ok")->shown());

  // Changed while the popup is open: within one frame.
  app->CambiandoIdioma("English");
  frames(1);
  EXPECT_EQ(text("/Popup/Title"), "Language");
  EXPECT_EQ(text("/Menu"), "Shop");
  EXPECT_TRUE(at("/Popup/English/Ok")->shown());
  EXPECT_FALSE(at("/Popup/Spanish/Ok")->shown());

  // Changed while the popup was closed again after being shown.
  app->PopupCierra(at("/Popup"));
  app->CambiandoIdioma("Spanish");
  // A frame passes with the popup closed, so the change cannot be picked up simply because opening
  // follows in the same frame.
  frames(1);
  app->PopupAbre(at("/Popup"));
  EXPECT_EQ(text("/Popup/Title"), "Idioma");
  EXPECT_TRUE(at("/Popup/Spanish/Ok")->shown());
  EXPECT_FALSE(at("/Popup/English/Ok")->shown());

  // The flag button opens the language popup through the shell.
  app->PopupCierra(at("/Popup"));
  // The button is given no popup of its own; it reaches this one through the shell's popupIdiomas
  // field, set in the layout above.
  at("/Flag")->get<BotonConmutaIdioma>()->AbrePopupIdiomas();
  EXPECT_TRUE(at("/Popup")->shown());
}

TEST_F(LocalisationTest, WithoutTheShellTheKeyIsIdiomaAndATargetWithoutLabelIsLeftAlone) {
  store_.setText("IDIOMA", "Spanish");
  writeLayout("main.json", R"({ "objects": [
    { "name": "Label", "components": [ { "class": "Text" }, { "class": "CambiaIdioma", "textEng": "Exit", "textEsp": "Salir" } ] },
    { "name": "Bare", "components": [ { "class": "CambiaIdioma", "textEng": "Exit" } ] } ] })");
  load();
  // Makes sure that no shell from an earlier test is still registered, which would make the check
  // meaningless.
  ASSERT_EQ(IniciandoApp::instance, nullptr);
  frames(1);
  EXPECT_EQ(text("/Label"), "Salir");
  // With no target given, the behaviour takes its own object. That one has no label, so nothing
  // can be written, but the language is still followed.
  EXPECT_EQ(at("/Bare")->get<CambiaIdioma>()->objetoTexto.get(), at("/Bare"));
  EXPECT_EQ(at("/Bare")->get<CambiaIdioma>()->idiomaNuevo, "Spanish");
}

// ---------------------------------------------------------------- the shipped files

using Json = nlohmann::ordered_json;

// Comments are allowed in the files, by the last argument of parse. A file that cannot be opened
// reads as empty text, and parse throws on that as it does on malformed JSON, so the test fails
// rather than checking nothing.
Json readJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return Json::parse(ss.str(), nullptr, true, true);
}

// The slots are a list and not a map, because their order in the file is compared too; the ordered
// JSON type keeps it.
struct LanguageFiles {
  std::vector<std::pair<std::string, std::string>> slots;  // language, slot field
  std::map<std::string, Json> texts;                       // language -> key -> text
};

// The slot table decides which files are read: an entry "French" makes it load French.json, and a
// language listed without its file makes the parse throw. A language file missing from the table
// is not looked at.
LanguageFiles shippedLanguages() {
  LanguageFiles out;
  fs::path dir = fs::path(SINO_SOURCE_ASSETS) / "i18n";
  Json slots = readJson(dir / "slots.json");
  for (auto& [language, slot] : slots.items()) {
    out.slots.emplace_back(language, slot.get<std::string>());
    out.texts[language] = readJson(dir / (language + ".json"));
  }
  return out;
}

// Every object of the layout files, with the file it is in.
void eachObject(const Json& j, const std::string& file,
                const std::function<void(const Json&, const std::string&)>& f) {
  // An object is handed over before the objects inside it, at whatever depth they lie. Plain
  // values end the descent.
  if (j.is_array()) {
    for (auto& e : j) eachObject(e, file, f);
  } else if (j.is_object()) {
    f(j, file);
    for (auto& [k, v] : j.items())
      if (v.is_structured()) eachObject(v, file, f);
  }
}
// Goes through subfolders as well. The callback gets references into a document that lives only
// for one turn of the loop, so it must copy what it wants to keep, as the tests below do with
// their strings.
void eachLayoutObject(const std::function<void(const Json&, const std::string&)>& f) {
  fs::path dir = fs::path(SINO_SOURCE_ASSETS) / "layout";
  for (auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.path().extension() == ".json") {
      Json layout = readJson(entry.path());
      eachObject(layout, fs::relative(entry.path(), dir).string(), f);
    }
}

TEST(ShippedLanguages, TheSlotTableNamesTwentyLanguagesAndTheirSlotFields) {
  auto files = shippedLanguages();
  const std::vector<std::pair<std::string, std::string>> expected = {{"Spanish", "textEsp"},
                                                                     {"English", "textEng"},
                                                                     {"ChineseSimplified", "textChn"},
                                                                     {"German", "textDeu"},
                                                                     {"French", "textFra"},
                                                                     {"Greek", "textGre"},
                                                                     {"Indonesian", "textIna"},
                                                                     {"Italian", "textIta"},
                                                                     {"Japanese", "textJpn"},
                                                                     {"Korean", "textKor"},
                                                                     {"Polish", "textPol"},
                                                                     {"Dutch", "texPra"},
                                                                     {"Portuguese", "texPrt"},
                                                                     {"Romanian", "texRou"},
                                                                     {"Russian", "texRus"},
                                                                     {"Swedish", "texSwe"},
                                                                     {"Thai", "texTha"},
                                                                     {"Turkish", "texTur"},
                                                                     {"ChineseTraditional", "texTwn"},
                                                                     {"Ukrainian", "texUkr"}};
  // Compares order and number as well as the names, so adding, removing or moving a language in
  // the file means changing this list too.
  EXPECT_EQ(files.slots, expected);
  // A registry of its own is enough to look up the fields; no scene or runtime is needed.
  Registry registry;
  describeAllClasses(registry);
  const ClassInfo* info = registry.find("CambiaIdioma");
  ASSERT_NE(info, nullptr);
  // Ties the file to the code: a slot name with a typing error would have no field to go to.
  for (auto& [language, slot] : files.slots) EXPECT_NE(info->field(slot), nullptr) << slot;
}

TEST(ShippedLanguages, EveryLanguageTranslatesEveryKeyOfTheEnglishFile) {
  auto files = shippedLanguages();
  const Json& english = files.texts.at("English");
  // Where the English word is also the natural word of the language.
  const std::set<std::pair<std::string, std::string>> sameAsEnglish = {
      {"German", "menu.shop"},
      {"German", "shop.title"},
      {"German", "game.level"},
      {"Indonesian", "game.level"},
  };
  for (auto& [language, texts] : files.texts) {
    SCOPED_TRACE(language);
    for (auto& [key, text] : english.items()) {
      // Has to stop here when the key is missing, because the [] below would add an empty entry to
      // the very file being checked. Stopping ends the whole test, so later languages are not
      // reported until this one is complete.
      ASSERT_TRUE(texts.contains(key)) << key;
      ASSERT_TRUE(texts[key].is_string()) << key;
      std::string t = texts[key].get<std::string>();
      EXPECT_FALSE(t.empty()) << key;
      // Text equal to the English counts as untranslated unless the pair is listed. German
      // "menu.shop" may match, for example, while the same key in French may not.
      if (language != "English" && !sameAsEnglish.count({language, key})) {
        EXPECT_NE(t, text.get<std::string>()) << key << " is left in English";
      }
    }
    // The other direction: together with the loop above it makes the keys of each file exactly
    // those of the English one.
    for (auto& [key, text] : texts.items())
      EXPECT_TRUE(english.contains(key)) << key << " is not an English key";
  }
  // The exceptions are still true: a stale entry would hide a real copy.
  for (auto& [language, key] : sameAsEnglish)
    EXPECT_EQ(files.texts.at(language)[key], english[key]) << language << " " << key;
}

TEST(ShippedLanguages, EveryKeyTheLayoutUsesExistsInEveryLanguage) {
  auto files = shippedLanguages();
  // Counts the texts found, so that the test cannot pass merely because no object of the layout
  // matched.
  int used = 0;
  eachLayoutObject([&](const Json& j, const std::string& file) {
    // The presence of a key is tested before it is read, since [] on a constant object requires
    // the key to exist. Texts that fill their slots directly, without "i18n", are passed over.
    if (!j.contains("class") || j["class"] != "CambiaIdioma" || !j.contains("i18n")) return;
    ++used;
    std::string key = j["i18n"].get<std::string>();
    for (auto& [language, texts] : files.texts)
      EXPECT_TRUE(texts.contains(key)) << file << ": " << key << " in " << language;
  });
  EXPECT_GT(used, 0);
}

TEST(ShippedLanguages, EveryKeyOfTheLanguageFilesIsShownSomewhere) {
  // Holds copies of the keys, as each document is gone once it has been searched.
  std::set<std::string> used;
  // Keys are named by a CambiaIdioma's "i18n" or by an include's override of it.
  std::function<void(const Json&)> collect = [&](const Json& j) {
    // Looks at every name and value, whatever the class, because an include's override is not part
    // of a CambiaIdioma. The call on a plain value does nothing, which ends the recursion.
    if (j.is_object())
      for (auto& [name, value] : j.items()) {
        if (name == "i18n" && value.is_string()) used.insert(value.get<std::string>());
        collect(value);
      }
    else if (j.is_array())
      for (const Json& e : j) collect(e);
  };
  for (auto& entry : fs::recursive_directory_iterator(fs::path(SINO_SOURCE_ASSETS) / "layout"))
    if (entry.path().extension() == ".json") collect(readJson(entry.path()));
  auto files = shippedLanguages();
  // The English keys stand for all languages, because another test requires every file to have the
  // same ones.
  for (auto& [key, text] : files.texts.at("English").items())
    EXPECT_TRUE(used.count(key)) << key << " is in the language files but no text of the layout shows it";
}

// Does the text hold a word: two letters in a row, of any script? Digits,
// signs, glyphs and a lone "x" of a multiplication are not words.
bool hasWord(const std::string& s) {
  // Letters seen in a row so far. "OK" reaches 2 and is a word; in "x2" the digit sets the count
  // back to 0.
  int run = 0;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = c;
    // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0 two,
    // below 0xF0 three, otherwise four.
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // Keeps the data bits of the first byte: the mask is 0x1F, 0x0F or 0x07 for two, three or four
    // bytes.
    if (n > 1) cp = c & (0x7F >> n);
    // Adds six bits from each further byte and stops at the end of the text if a character is cut
    // short. For 开, the bytes E5 BC 80 give 5, then 0x17C, then 0x5F00.
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    bool symbol =
        (cp >= 0x0300 && cp < 0x0370) || (cp >= 0x2000 && cp < 0x2C00);  // combining marks, signs, dingbats
    // isalpha is asked only about ASCII. From 0xC0 upwards everything but the symbol ranges counts
    // as a letter, so scripts without capitals, such as Chinese or Thai, count too.
    bool letter = (cp < 0x80 && std::isalpha(static_cast<int>(cp))) || (cp >= 0xC0 && !symbol);
    run = letter ? run + 1 : 0;
    if (run >= 2) return true;
  }
  return false;
}

TEST(ShippedLanguages, EveryInterfaceTextOfTheLayoutIsLocalised) {
  // The game's name, and each language's own name in the language list.
  const std::set<std::string> fixed = {
      "sino",     "Español", "English", "简体中文", "Deutsch",    "Français",  "Ελληνικά", "Bahasa Indonesia",
      "Italiano", "日本語",  "한국어",  "Polski",   "Nederlands", "Português", "Română",   "Русский",
      "Svenska",  "ไทย",     "Türkçe",  "繁體中文", "Українська"};
  eachLayoutObject([&](const Json& j, const std::string& file) {
    // Objects without a list of components carry no label, and the loop below relies on the list
    // being there.
    if (!j.contains("components") || !j["components"].is_array()) return;
    const Json* label = nullptr;
    bool localised = false;
    // Looks through all the components before deciding, since CambiaIdioma may stand before or
    // after the Text.
    for (auto& c : j["components"]) {
      if (c.value("class", "") == "Text") label = &c;
      if (c.value("class", "") == "CambiaIdioma") localised = true;
    }
    if (!label || localised) return;
    std::string text = label->value("text", "");
    // Only a whole text found in the list is excused: "English" passes, but a longer sentence
    // containing it does not. Prices, counters and signs pass because they hold no word.
    if (!hasWord(text) || fixed.count(text)) return;
    // Records the failure and goes on, so one run names all the texts that lack a translation,
    // with their files.
    ADD_FAILURE() << file << ": the text \"" << text << "\" of " << j.value("name", "?")
                  << " has no CambiaIdioma";
  });
}

TEST(ShippedLanguages, EveryLanguageHasAFlagNamedAfterIt) {
  FileResources files(SINO_SOURCE_ASSETS);
  // The loop binds to a member of the returned value, which keeps the whole value alive until the
  // loop ends.
  for (auto& [language, slot] : shippedLanguages().slots) {
    Picture flag = files.picture("FLAGS/" + language);
    ASSERT_TRUE(flag) << language;
    // The name is the last part of the path, "French" for "FLAGS/French". The flag button matches
    // it against the stored language, so it has to be spelled exactly like the language.
    EXPECT_EQ(flag.name(), language);
  }
}

}  // namespace
}  // namespace sino
