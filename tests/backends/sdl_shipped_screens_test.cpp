// The shipped layout drawn by the software renderer: the real game (GameApp,
// headless, offline, a fresh data folder) is taken to the main menu and into
// a level, then every screen of the app shell and every popup it names is
// shown in turn and drawn off screen at 1080 x 1920. Each must be drawn (not
// one flat colour, texts visible) and, in each of the 20 languages, show no
// text with a missing glyph or a text that leaves its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "api/settings.h"
#include "api/ui.h"
#include "backends/sdl/sdl_frame_target.h"
#include "backends/sdl/sdl_offscreen.h"
#include "shell/CambiaIdioma.h"
#include "shell/IniciandoApp.h"
#include "support/game_session.h"

namespace sino {
namespace {

namespace fs = std::filesystem;

// One screen or popup to draw: its name (the shell's field) and object.
struct View {
  std::string name;
  SceneObject* object = nullptr;
  bool popup = false;
};

// The window's way of drawing, on a surface: the software renderer draws
// into the window's kept frame texture (only what changed, no direct pixel
// writes) and the texture is copied onto the surface as onto a window.
class WindowPath {
 public:
  WindowPath(int w, int h)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        drawer_(renderer_),
        target_(nullptr, renderer_) {}
  ~WindowPath() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  WindowPath(const WindowPath&) = delete;
  WindowPath& operator=(const WindowPath&) = delete;

  // Draws a frame; the surface is then what the window would show.
  void draw(SceneObject& root) {
    target_.draw(drawer_, root);
    // A window is shown the whole kept frame whether or not it changed.
    target_.show();
    SDL_RenderFlush(renderer_);
  }
  SDL_Surface* surface() const { return surface_; }
  SdlRenderer& renderer() { return drawer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SdlRenderer drawer_;
  SdlFrameTarget target_;
};

// The rows of two surfaces of the same size that differ.
int rowsThatDiffer(const SDL_Surface* a, const SDL_Surface* b) {
  int rows = 0;
  for (int y = 0; y < a->h; ++y)
    rows += std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, std::size_t(a->w) * 4) != 0;
  return rows;
}

class ShippedScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pictures stay for a look after a failure; the session's data go.
    folder_ = fs::path(::testing::TempDir()) / ("sino_shipped_screens_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    session_ = std::make_unique<testing_support::Session>(folder_ / "session", true);
    ASSERT_EQ(session_->error(), "");
    // Logo, loading, main menu; then a level, so that the question exists.
    seconds(5.5);
    ASSERT_TRUE(press("/Canvas/Menu/Buttons/Play"));
    seconds(0.5);
    ASSERT_TRUE(press("/Canvas/BeforePopup/Card/Go"));
    seconds(0.5);
    ASSERT_NE(runtime().findByPath("/Canvas/Game/Question/Slot/PreguntaTarlo"), nullptr)
        << "no question view after starting a level";
    shell_ = IniciandoApp::instance;
    ASSERT_NE(shell_, nullptr);
    off_ = std::make_unique<OffscreenRenderer>(OffscreenRenderer::kScreenshotWidth,
                                               OffscreenRenderer::kScreenshotHeight);
    ASSERT_EQ(off_->error(), "");
  }

  void TearDown() override {
    off_.reset();
    session_.reset();
  }

  Runtime& runtime() { return session_->runtime(); }
  void seconds(double s) { session_->seconds(s); }
  bool press(const char* path) { return session_->press(path); }

  // The shell's screens and its popups that the layout sets.
  std::vector<View> views() {
    std::vector<View> out;
    for (auto& s : shell_->pantallasJuego)
      if (s) out.push_back({s->name(), s.get(), false});
    const std::pair<const char*, Ref<SceneObject> IniciandoApp::*> popups[] = {
        {"popupAntePartida", &IniciandoApp::popupAntePartida},
        {"popupSettingsMenu", &IniciandoApp::popupSettingsMenu},
        {"popupCortesiaSalir", &IniciandoApp::popupCortesiaSalir},
        {"popupReset", &IniciandoApp::popupReset},
        {"popupShop", &IniciandoApp::popupShop},
        {"popupRecompensaMonedas", &IniciandoApp::popupRecompensaMonedas},
        {"popupIdiomas", &IniciandoApp::popupIdiomas},
        {"popupMoreGames", &IniciandoApp::popupMoreGames},
        {"popupSinConexionGame", &IniciandoApp::popupSinConexionGame},
        {"popupSinConexionShop", &IniciandoApp::popupSinConexionShop},
        {"popupCanjear", &IniciandoApp::popupCanjear},
    };
    for (auto& [name, field] : popups)
      if (const Ref<SceneObject>& p = shell_->*field) out.push_back({name, p.get(), true});
    // What the ad network puts over every screen.
    for (const char* name : {"AdCard", "AdBanner"})
      if (SceneObject* o = runtime().findByPath(std::string("/Canvas/AdOverlay/") + (name + 2)))
        out.push_back({name, o, true});
    return out;
  }

  // Shows `v` alone (a popup over the main menu), lets one frame run so that
  // its behaviours set their texts, and shows it again in case that frame
  // moved the game on (a timer running out, a delayed screen change).
  void show(const View& v) {
    auto only = [&] {
      for (const View& other : views())
        if (other.popup) other.object->hide();
      shell_->ActivaPantalla(v.popup ? shell_->pantallaMenu.get() : v.object);
      if (v.popup) v.object->show();
    };
    only();
    seconds(1.0 / 60);
    only();
  }

  // Shows, for a moment, every hidden localised text of `view` (a banner, the
  // other panel of a two-state card) with the objects above it; returns them
  // to hide again.
  std::vector<SceneObject*> revealLocalisedTexts(SceneObject& view) {
    std::vector<SceneObject*> shown;
    for (CambiaIdioma* c : view.allBelow<CambiaIdioma>(true)) {
      // A hidden text whose box is smaller than one line of its type holds a
      // word for other texts (the question's "years") and is never shown.
      Text* t = c->object()->get<Text>();
      if (!c->object()->shown() && t && c->object()->rect.h < t->fontSize) continue;
      std::vector<SceneObject*> chain;
      for (SceneObject* o = c->object(); o && o != &view; o = o->parent())
        if (!o->shown()) chain.push_back(o);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->show();
        shown.push_back(*it);
      }
      c->CambiaIdiomaExterno();
    }
    return shown;
  }
  static void hideAgain(std::vector<SceneObject*>& shown) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->hide();
    shown.clear();
  }

  // Texts drawn: the pixels that change when every text is made transparent.
  int textPixels() {
    off_->draw(runtime().root());
    SDL_Surface* s = off_->surface();
    std::vector<Uint32> with(static_cast<Uint32*>(s->pixels), static_cast<Uint32*>(s->pixels) + s->w * s->h);
    std::vector<std::pair<Text*, float>> hidden;
    for (Text* t : runtime().root().allBelow<Text>()) {
      hidden.emplace_back(t, t->color.a);
      t->color.a = 0;
    }
    off_->draw(runtime().root());
    for (auto& [t, a] : hidden) t->color.a = a;
    auto* without = static_cast<Uint32*>(s->pixels);
    int n = 0;
    for (std::size_t i = 0; i < with.size(); ++i) n += with[i] != without[i];
    off_->draw(runtime().root());
    return n;
  }

  // The share of pixels that differ from the most common colour.
  double variedShare() {
    SDL_Surface* s = off_->surface();
    std::map<Uint32, int> counts;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < s->w * s->h; ++i) ++counts[px[i]];
    int most = 0;
    for (auto& [c, n] : counts) most = std::max(most, n);
    return 1.0 - double(most) / (s->w * s->h);
  }

  fs::path folder_;
  std::unique_ptr<testing_support::Session> session_;
  IniciandoApp* shell_ = nullptr;
  std::unique_ptr<OffscreenRenderer> off_;
};

TEST_F(ShippedScreensTest, EveryScreenAndPopupIsDrawnWithItsTexts) {
  std::vector<View> all = views();
  // The ten screens and the six popups of the shipped shell at least.
  EXPECT_GE(all.size(), 16u);
  for (const View& v : all) {
    SCOPED_TRACE(v.name);
    show(v);
    ASSERT_TRUE(v.object->shownInTree());
    int texts = textPixels();
    std::string png = (folder_ / (v.name + ".png")).string();
    auto saved = off_->savePng(png);
    EXPECT_TRUE(saved) << saved.error();
    // The sparsest screen, the logo, still covers some ten thousand pixels.
    EXPECT_GT(variedShare(), 0.004) << "nearly one flat colour: " << png;
    // A short caption of 28 units is some thousands of pixels at full size.
    EXPECT_GT(texts, 1500) << "hardly any text drawn: " << png;
  }
}

// Skipping what does not show (screens under a screen's background, rows
// scrolled away) and blending backdrops straight into the pixels leave
// every screen and popup exactly as drawn object by object, at the window's
// size and at full size; the level list is scrolled to its middle too. The
// window's kept frame, redrawn where one screen differs from the one before,
// holds the same pixels.
TEST_F(ShippedScreensTest, EveryScreenLooksTheSameWhenEveryObjectIsDrawn) {
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    OffscreenRenderer full(w, h), quick(w, h);
    WindowPath window(w, h);
    full.renderer().setDrawEverything(true);
    auto same = [&](const std::string& name) {
      full.draw(runtime().root());
      quick.draw(runtime().root());
      window.draw(runtime().root());
      EXPECT_EQ(rowsThatDiffer(full.surface(), quick.surface()), 0)
          << name << " at " << w << "x" << h << ": rows that differ";
      EXPECT_EQ(rowsThatDiffer(full.surface(), window.surface()), 0)
          << name << " at " << w << "x" << h << " in the window's frame: rows that differ";
    };
    for (const View& v : views()) {
      show(v);
      same(v.name);
    }
    show({"Levels", shell_->pantallaNiveles.get(), false});
    if (auto* scroll = runtime().findByPath("/Canvas/Levels/View")->get<ScrollView>()) {
      scroll->scrollFraction = 0.5f;
      seconds(1.0 / 60);
      same("Levels scrolled");
    }
  }
}

// A stretch of real play (questions answered, timers running, screens and
// popups coming and going) drawn frame after frame by a renderer that only
// redraws what changed holds, every frame, exactly the pixels of one that
// draws each frame whole: off screen, and in the window's kept frame.
TEST_F(ShippedScreensTest, EveryFrameOfASessionLooksTheSameAsOneDrawnWhole) {
  constexpr int kW = 540, kH = 960, kFrames = 300;
  OffscreenRenderer full(kW, kH), quick(kW, kH);
  WindowPath window(kW, kH);
  full.renderer().setDrawEverything(true);
  int frames = 0, differing = 0, untouched = 0, windowUntouched = 0;
  long drawn = 0;
  session_->afterFrame = [&] {
    if (frames >= kFrames) return;
    ++frames;
    full.draw(runtime().root());
    quick.draw(runtime().root());
    window.draw(runtime().root());
    int rows = rowsThatDiffer(full.surface(), quick.surface());
    if (rows > 0 && differing++ < 5) ADD_FAILURE() << "frame " << frames << ": " << rows << " rows differ";
    rows = rowsThatDiffer(full.surface(), window.surface());
    if (rows > 0 && differing++ < 5)
      ADD_FAILURE() << "frame " << frames << " in the window's frame: " << rows << " rows differ";
    untouched += quick.renderer().lastDamage().empty();
    windowUntouched += window.renderer().lastDamage().empty();
    for (const PixelRect& r : quick.renderer().lastDamage()) drawn += long(r.w) * r.h;
  };
  for (int level = 0; frames < kFrames && level < 20; ++level) {
    ASSERT_TRUE(session_->toQuestion()) << "no question after " << frames << " frames";
    ASSERT_TRUE(session_->answer(level % 3 != 2));
  }
  session_->afterFrame = nullptr;
  EXPECT_EQ(frames, kFrames);
  EXPECT_EQ(differing, 0);
  // Most frames of play change little: far fewer pixels are drawn than
  // when every frame is drawn whole.
  EXPECT_LT(drawn, long(kW) * kH * kFrames / 2) << untouched << " frames drew nothing";
  // The window's frame is kept: it too skips the frames like the last one.
  EXPECT_EQ(windowUntouched, untouched);
}

TEST_F(ShippedScreensTest, NoTextMissesAGlyphOrLeavesItsBoxInAnyLanguage) {
  const auto& languages = session_->app().i18n().languages();
  ASSERT_EQ(languages.size(), 20u);
  // problem -> object -> languages, so that one long text shows as one line.
  std::map<std::string, std::map<std::string, std::set<std::string>>> found;
  std::map<std::string, std::string> sample;  // object and problem -> a text that shows it
  std::map<std::string, std::string> play;    // slot -> the play button's text
  for (auto& [slot, text] : session_->app().i18n().slotsOf("menu.play")) play[slot] = text;
  for (const auto& [language, slot] : languages) {
    session_->runtime().services().settings().setText("IDIOMA", language);
    for (const View& v : views()) {
      show(v);
      if (v.object == shell_->pantallaMenu.get()) {
        // The texts did switch to the language.
        SceneObject* label = runtime().findByPath("/Canvas/Menu/Buttons/Play/Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->get<Text>()->text, play[slot]) << language;
      }
      // As shown, then with its hidden localised texts too.
      std::vector<SceneObject*> revealed;
      for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) revealed = revealLocalisedTexts(*v.object);
        off_->draw(runtime().root());
        for (const TextIssue& i : off_->renderer().textIssues()) {
          found[i.problem][i.objectPath].insert(language);
          sample[i.objectPath + i.problem + language] = i.text;
        }
      }
      hideAgain(revealed);
    }
  }
  std::ostringstream report;
  for (auto& [problem, objects] : found)
    for (auto& [object, langs] : objects) {
      report << "\n  " << object << ": " << problem;
      if (langs.size() == languages.size()) {
        report << " in every language, e.g. \"" << sample[object + problem + *langs.begin()] << "\"";
        continue;
      }
      report << " in";
      for (auto& l : langs) report << " " << l << " \"" << sample[object + problem + l] << "\"";
    }
  EXPECT_TRUE(found.empty()) << "texts that show wrong:" << report.str();
}

}  // namespace
}  // namespace sino
