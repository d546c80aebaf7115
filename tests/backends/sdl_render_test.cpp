// The renderer on the software renderer over a surface (no display): small
// object trees built by hand, checked pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "api/settings.h"
#include "api/ui.h"
#include "backends/sdl/sdl_offscreen.h"
#include "backends/sdl/sdl_text.h"
#include "engine/runtime.h"

namespace sino {
namespace {

struct Rgb {
  int r, g, b;
};

class SdlRenderTest : public ::testing::Test {
 protected:
  SceneObject* add(const char* name, SceneObject* parent, Rect r) {
    SceneObject* o = runtime_.createObject(name, parent);
    o->rect = r;
    return o;
  }
  Image* image(const char* name, SceneObject* parent, Rect r, Color c) {
    Image* img = add(name, parent, r)->add<Image>();
    img->color = c;
    return img;
  }
  Text* text(const char* name, Rect r, std::string s, float size = 48) {
    Text* t = add(name, nullptr, r)->add<Text>();
    t->text = std::move(s);
    t->fontSize = size;
    t->color = {1, 1, 1, 1};
    return t;
  }
  // Draws on a fresh output of w x h pixels.
  OffscreenRenderer& draw(int w = 540, int h = 960) {
    if (!out_ || out_->surface()->w != w || out_->surface()->h != h)
      out_ = std::make_unique<OffscreenRenderer>(w, h);
    EXPECT_EQ(out_->error(), "");
    out_->draw(runtime_.root());
    return *out_;
  }
  ::testing::AssertionResult is(int x, int y, Rgb want, int tolerance = 6) {
    SDL_Color c = out_->pixel(x, y);
    if (std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
        std::abs(c.b - want.b) <= tolerance)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << int(c.r) << "," << int(c.g) << "," << int(c.b)
           << ", expected " << want.r << "," << want.g << "," << want.b;
  }
  // Pixels brighter than mid grey inside [x0, x1) x [y0, y1).
  int bright(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += out_->pixel(x, y).r > 128;
    return n;
  }

  Registry registry_;
  Runtime runtime_{registry_};
  std::unique_ptr<OffscreenRenderer> out_;
  static constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
};

TEST_F(SdlRenderTest, DrawsColourRectanglesAndSkipsWhatIsHidden) {
  // Canvas (100, 200, 400, 200) is output (50, 100, 200, 100) at half scale.
  image("Red", nullptr, {100, 200, 400, 200}, {1, 0, 0, 1});
  image("HiddenGreen", nullptr, {100, 200, 400, 200}, {0, 1, 0, 1})->object()->hide();
  image("DisabledGreen", nullptr, {100, 200, 400, 200}, {0, 1, 0, 1})->setEnabled(false);
  SceneObject* off = add("Off", nullptr, {0, 0, 0, 0});
  image("GreenUnderOff", off, {100, 200, 400, 200}, {0, 1, 0, 1});
  off->hide();
  // Half transparent blue over the red's right part blends.
  image("Glass", nullptr, {400, 200, 100, 200}, {0, 0, 1, 0.5f});
  draw();
  EXPECT_TRUE(is(51, 101, kRed));
  EXPECT_TRUE(is(150, 150, kRed));
  EXPECT_TRUE(is(248, 198, {128, 0, 127}, 8));
  EXPECT_TRUE(is(49, 150, kBlack));
  EXPECT_TRUE(is(150, 99, kBlack));
  EXPECT_TRUE(is(251, 150, kBlack));
}

TEST_F(SdlRenderTest, RoundsCornersDrawsOutlinesAndFocusRings) {
  image("Back", nullptr, {0, 0, 1080, 1920}, {1, 1, 1, 1});
  // Output (50, 50, 200, 200), corner radius 40.
  Image* card = image("Card", nullptr, {100, 100, 400, 400}, {0, 0, 1, 1});
  card->cornerRadius = 80;
  Image* framed = image("Framed", nullptr, {600, 100, 400, 400}, {1, 1, 1, 1});
  framed->outlineWidth = 20;  // 10 output pixels
  framed->outlineColor = {1, 0, 0, 1};
  SceneObject* focus = add("Focus", nullptr, {100, 1000, 400, 200});
  focus->add<Image>()->color = {0, 0, 1, 1};
  focus->add<Button>()->focused = true;
  draw();
  EXPECT_TRUE(is(51, 51, kWhite));    // the corner is cut away
  EXPECT_TRUE(is(60, 60, kWhite));    // still outside the curve
  EXPECT_TRUE(is(150, 150, kBlue));   // the middle is filled
  EXPECT_TRUE(is(150, 51, kBlue));    // a straight edge is not
  EXPECT_TRUE(is(303, 100, kRed));    // the outline ring
  EXPECT_TRUE(is(400, 100, kWhite));  // the inside of the ring
  // Outside the button: a dark gap (2 output pixels), then a 6-unit ring
  // (3 output pixels) in the accent colour, then a light edge.
  EXPECT_TRUE(is(150, 499, {10, 18, 33}, 10));
  EXPECT_TRUE(is(150, 497, {252, 163, 17}, 10));
  EXPECT_TRUE(is(150, 502, {0, 0, 255}));
  EXPECT_TRUE(is(150, 492, kWhite));
}

// An inset image is drawn inside its rectangle and its focus ring hugs what
// is drawn, while the whole rectangle stays the object's.
TEST_F(SdlRenderTest, AnInsetImageAndItsFocusRingAreDrawnInsideTheRectangle) {
  image("Back", nullptr, {0, 0, 1080, 1920}, {1, 1, 1, 1});
  // Output (50, 500, 200, 100); inset 40 units is 20 output pixels.
  SceneObject* tile = add("Tile", nullptr, {100, 1000, 400, 200});
  Image* face = tile->add<Image>();
  face->color = {0, 0, 1, 1};
  face->inset = 40;
  tile->add<Button>()->focused = true;
  draw();
  EXPECT_TRUE(is(150, 550, kBlue));
  EXPECT_TRUE(is(71, 550, kBlue));
  EXPECT_TRUE(is(150, 521, kBlue));
  // The ring's dark gap, then the accent, outside the drawn face.
  EXPECT_TRUE(is(150, 519, {10, 18, 33}, 10));
  EXPECT_TRUE(is(150, 517, {252, 163, 17}, 10));
  EXPECT_TRUE(is(66, 550, {252, 163, 17}, 10));
  EXPECT_TRUE(is(60, 550, kWhite)) << "nothing is drawn out to the rectangle's own edge";
}

TEST_F(SdlRenderTest, FillAmountDrawsThePartByMethod) {
  struct Case {
    FillDirection method;
    float amount;
    Vec2 drawn, empty;  // output pixels inside the 200 x 200 square at (50, 50)
  } cases[] = {
      {FillDirection::Horizontal, 0.5f, {145, 150}, {155, 150}},
      {FillDirection::Vertical, 0.5f, {150, 155}, {150, 145}},
      // A quarter turn clockwise from the top: the top right quadrant.
      {FillDirection::Round, 0.25f, {200, 100}, {100, 100}},
      {FillDirection::Round, 0.75f, {100, 200}, {100, 100}},
  };
  Image* img = image("Fill", nullptr, {100, 100, 400, 400}, {1, 0, 0, 1});
  img->filled = true;
  for (auto& c : cases) {
    img->fillDirection = c.method;
    img->fill = c.amount;
    draw();
    EXPECT_TRUE(is(int(c.drawn.x), int(c.drawn.y), kRed)) << int(c.method) << " " << c.amount;
    EXPECT_TRUE(is(int(c.empty.x), int(c.empty.y), kBlack)) << int(c.method) << " " << c.amount;
  }
  // Half of a horizontal fill covers half the square's pixels.
  img->fillDirection = FillDirection::Horizontal;
  img->fill = 0.5f;
  draw();
  EXPECT_NEAR(bright(50, 50, 250, 250), 200 * 100, 200);
}

TEST_F(SdlRenderTest, PressedButtonsShrinkAndHoveredOnesTakeTheirTint) {
  SceneObject* o = add("Button", nullptr, {100, 100, 400, 400});
  o->add<Image>()->color = {0.5f, 0, 0, 1};
  auto* b = o->add<Button>();
  b->pressedScale = 0.5f;
  b->hoverTint = {2, 1, 1, 1};
  draw();
  EXPECT_TRUE(is(60, 60, {128, 0, 0}));
  b->pressed = true;
  draw();
  EXPECT_TRUE(is(60, 60, kBlack));
  EXPECT_TRUE(is(150, 150, {128, 0, 0}));
  b->pressed = false;
  b->hovered = true;
  draw();
  EXPECT_TRUE(is(60, 60, kRed));
}

TEST_F(SdlRenderTest, LetterboxesTheCanvasWithBars) {
  image("Back", nullptr, {0, 0, 1080, 1920}, {0, 0, 1, 1});
  struct Case {
    int w, h;
    Vec2 bar, canvas;
  } cases[] = {
      {700, 960, {40, 480}, {350, 480}},   // wider: bars left and right of 80 pixels
      {540, 1200, {270, 60}, {270, 600}},  // taller: bars above and below of 120 pixels
  };
  for (auto& c : cases) {
    draw(c.w, c.h);
    EXPECT_TRUE(is(int(c.bar.x), int(c.bar.y), kBlack)) << c.w << "x" << c.h;
    EXPECT_TRUE(is(c.w - 1 - int(c.bar.x), c.h - 1 - int(c.bar.y), kBlack)) << c.w << "x" << c.h;
    EXPECT_TRUE(is(int(c.canvas.x), int(c.canvas.y), kBlue)) << c.w << "x" << c.h;
  }
  EXPECT_FLOAT_EQ(out_->renderer().letterbox().scale, 0.5f);
  Vec2 p = out_->renderer().letterbox().toCanvas(270, 120);
  EXPECT_FLOAT_EQ(p.x, 540);
  EXPECT_FLOAT_EQ(p.y, 0);
}

TEST_F(SdlRenderTest, ScrollViewsClipTheirContent) {
  SceneObject* view = add("View", nullptr, {0, 400, 1080, 400});
  view->add<ScrollView>();
  image("Tall", view, {0, -200, 1080, 1000}, {1, 0, 0, 1});
  draw();
  EXPECT_TRUE(is(270, 195, kBlack));
  EXPECT_TRUE(is(270, 205, kRed));
  EXPECT_TRUE(is(270, 395, kRed));
  EXPECT_TRUE(is(270, 405, kBlack));
}

// What is drawn over a full cover, a translucent backdrop blended straight
// into the pixels and a list scrolled in its view must look exactly as when
// every object is drawn the plain way: each case drawn both ways, every
// pixel compared.
TEST_F(SdlRenderTest, SkippingWhatDoesNotShowLeavesEveryPixelAsDrawnInFull) {
  // A picture of every level of every channel under everything.
  auto pixels = std::make_shared<PixelData>();
  pixels->width = 256;
  pixels->height = 64;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x)
      for (std::uint8_t v :
           {std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(x * 7 + y * 3), std::uint8_t(255)})
        pixels->rgba.push_back(v);
  struct Case {
    const char* name;
    float screenScale;  // the screen's background, a full cover at scale 1
    Color screenColor;
    float backdropScale;  // a popup's backdrop over it
    Color backdropColor;
    float cornerRadius;  // of the screen's background
    bool hovered;        // the screen is a button hovered with a translucent tint
    int w, h;
  } cases[] = {
      {"cover and backdrop", 1, {0.2f, 0.3f, 0.5f, 1}, 1, {0, 0, 0, 0.6f}, 0, false, 540, 960},
      {"at full size", 1, {0.2f, 0.3f, 0.5f, 1}, 1, {0, 0, 0, 0.6f}, 0, false, 1080, 1920},
      {"bars", 1, {0.2f, 0.3f, 0.5f, 1}, 1, {0, 0, 0, 0.6f}, 0, false, 541, 963},
      {"wide bars", 1, {0.2f, 0.3f, 0.5f, 1}, 1, {0.9f, 0.1f, 0.4f, 0.3f}, 0, false, 700, 960},
      {"cover grown past the canvas",
       1.1f,
       {0.2f, 0.3f, 0.5f, 1},
       1.0003f,
       {1, 1, 1, 0.25f},
       0,
       false,
       1080,
       1920},
      {"cover a hair short of it",
       0.9997f,
       {0.2f, 0.3f, 0.5f, 1},
       0.9997f,
       {0, 0, 0, 0.6f},
       0,
       false,
       1080,
       1920},
      {"half grown", 0.5f, {0.2f, 0.3f, 0.5f, 1}, 0.5f, {0.1f, 0.2f, 0.3f, 0.8f}, 0, false, 540, 960},
      {"gone to nothing", 0, {0.2f, 0.3f, 0.5f, 1}, 0, {0, 0, 0, 0.6f}, 0, false, 540, 960},
      {"translucent cover", 1, {0.2f, 0.3f, 0.5f, 0.99f}, 1, {0, 0, 0, 0.6f}, 0, false, 540, 960},
      {"rounded cover", 1, {0.2f, 0.3f, 0.5f, 1}, 1, {0, 0, 0, 0.6f}, 40, false, 540, 960},
      {"hover tint makes it translucent", 1, {0.2f, 0.3f, 0.5f, 1}, 1, {0, 0, 0, 0.6f}, 0, true, 540, 960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (SceneObject* last = runtime_.findByPath("/Canvas")) runtime_.destroyNow(last);
    SceneObject* canvas = add("Canvas", nullptr, {0, 0, 1080, 1920});
    canvas->add<Image>()->color = {0.08f, 0.13f, 0.24f, 1};
    SceneObject* old = add("OldScreen", canvas, {0, 0, 1080, 1920});
    old->add<Image>()->color = {0.5f, 0.1f, 0.1f, 1};
    old->add<Button>()->focused = true;
    Image* screenBack = image("Screen", canvas, {0, 0, 1080, 1920}, c.screenColor);
    SceneObject* screen = screenBack->object();
    screen->transform.scale = {c.screenScale, c.screenScale, 1};
    screenBack->cornerRadius = c.cornerRadius;
    if (c.hovered) {
      auto* b = screen->add<Button>();
      b->hovered = true;
      b->hoverTint = {1, 1, 1, 0.5f};
    }
    add("Photo", screen, {13.3f, 101.7f, 1000, 500})->add<RawPicture>()->picture = Picture(pixels);
    // A list in a view, scrolled so that rows lie above, in and below it.
    SceneObject* view = add("View", screen, {40, 700, 1000, 600});
    view->add<ScrollView>();
    SceneObject* rows = add("Rows", view, {0, -530, 1000, 3000});
    for (int i = 0; i < 30; ++i) {
      Image* row = image("Row", rows, {10, 10 + i * 100.0f, 980, 90}, {0.9f, 0.6f, 0.1f, 1});
      row->cornerRadius = 20;
      if (i % 3 == 1) row->inset = 7.5f;
      image("Dot", row->object(), {20, 20, 50, 50}, {0.1f, 0.1f, 0.1f, 1});
    }
    SceneObject* popup = add("Popup", canvas, {0, 0, 1080, 1920});
    popup->transform.scale = {c.backdropScale, c.backdropScale, 1};
    popup->add<Image>()->color = c.backdropColor;
    image("Card", popup, {90.4f, 600.6f, 900, 700}, {0.12f, 0.18f, 0.3f, 1})->cornerRadius = 48;
    // A backdrop inside the card clipped by a view of its own.
    SceneObject* inner = add("Inner", popup, {140, 700, 800, 300});
    inner->add<ScrollView>();
    image("Shade", inner, {-50.5f, -20.25f, 900, 500}, {0, 0, 0, 0.5f});

    OffscreenRenderer full(c.w, c.h), quick(c.w, c.h);
    full.renderer().setDrawEverything(true);
    full.draw(runtime_.root());
    quick.draw(runtime_.root());
    SDL_Surface *a = full.surface(), *b = quick.surface();
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        Uint32 pa = static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x];
        Uint32 pb = static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x];
        if (pa != pb && differ++ == 0) firstX = x, firstY = y;
      }
    EXPECT_EQ(differ, 0) << "first at (" << firstX << ", " << firstY << ")";
  }
}

// Frame after frame, an output that only redraws what changed since the
// frame before must hold exactly the pixels of one drawn whole each time;
// a frame like the last one writes no pixel at all, a small change only a
// part of the output.
TEST_F(SdlRenderTest, RedrawingOnlyWhatChangedLeavesEveryPixelAsDrawnInFull) {
  auto pixels = std::make_shared<PixelData>();
  pixels->width = 64;
  pixels->height = 64;
  for (int i = 0; i < 64 * 64; ++i)
    for (std::uint8_t v :
         {std::uint8_t(i * 5), std::uint8_t(i / 16), std::uint8_t(255 - i), std::uint8_t(255)})
      pixels->rgba.push_back(v);
  for (int size : {540, 1080}) {
    if (SceneObject* last = runtime_.findByPath("/Canvas")) runtime_.destroyNow(last);
    SceneObject* canvas = add("Canvas", nullptr, {0, 0, 1080, 1920});
    canvas->add<Image>()->color = {0.08f, 0.13f, 0.24f, 1};
    Image* timer = image("Timer", canvas, {90, 60, 900, 40}, {0.9f, 0.6f, 0.1f, 1});
    timer->filled = true;
    timer->fill = 1;
    timer->cornerRadius = 20;
    Image* button = image("Button", canvas, {140, 1500, 800, 160}, {0.2f, 0.6f, 0.3f, 1});
    button->cornerRadius = 40;
    auto* press = button->object()->add<Button>();
    Text* label = button->object()->add<Text>();
    label->text = "Alive";
    label->fontSize = 64;
    label->color = {1, 1, 1, 1};
    Image* ball = image("Ball", canvas, {100, 300, 120, 120}, {0.9f, 0.2f, 0.2f, 1});
    ball->cornerRadius = 60;
    Image* photo = image("Photo", canvas, {600.5f, 300.25f, 300, 300}, {1, 1, 1, 1});
    photo->picture = Picture("FOTOS/FOTO_001", std::string(SINO_SOURCE_ASSETS) + "/FOTOS/FOTO_001.png");
    photo->cornerRadius = 30;
    SceneObject* view = add("View", canvas, {40, 700, 1000, 600});
    view->add<ScrollView>();
    SceneObject* rows = add("Rows", view, {0, 0, 1000, 3000});
    for (int i = 0; i < 20; ++i) {
      Image* row = image("Row", rows, {10, 10 + i * 100.0f, 980, 90}, {0.3f, 0.35f, 0.5f, 1});
      row->cornerRadius = 20;
      Text* t = row->object()->add<Text>();
      t->text = "Row " + std::to_string(i);
      t->fontSize = 40;
      t->color = {1, 1, 1, 1};
    }
    SceneObject* popup = add("Popup", canvas, {0, 0, 1080, 1920});
    popup->add<Image>()->color = {0, 0, 0, 0.6f};
    image("Card", popup, {90, 600, 900, 700}, {0.12f, 0.18f, 0.3f, 1})->cornerRadius = 48;
    popup->hide();

    enum Expect { Nothing, Part, Any };
    struct Step {
      const char* name;
      std::function<void()> change;
      Expect drawn;
    } steps[] = {
        {"first frame", [] {}, Any},
        {"the same again", [] {}, Nothing},
        {"a button changes colour",
         [&] {
           button->color = {0.8f, 0.2f, 0.2f, 1};
         },
         Part},
        {"the timer bar shrinks", [&] { timer->fill = 0.63f; }, Part},
        {"an object moves",
         [&] {
           ball->object()->transform.position = {431.5f, 77.25f, 0};
         },
         Part},
        {"a button is pressed", [&] { press->pressed = true; }, Part},
        {"and hovered, focused",
         [&] { press->pressed = false, press->hovered = true, press->focused = true; }, Part},
        {"a text changes", [&] { label->text = "Dead"; }, Part},
        {"a text fades", [&] { label->color.a = 0.4f; }, Part},
        {"the list scrolls", [&] { rows->rect.y = -333.3f; }, Part},
        {"a popup appears", [&] { popup->show(); }, Any},
        {"it grows",
         [&] {
           popup->transform.scale = {0.8f, 0.8f, 1};
         },
         Any},
        {"and goes", [&] { popup->hide(); }, Any},
        {"a row goes", [&] { runtime_.destroyNow(rows->children()[3].get()); }, Part},
        {"the photo moves over the list",
         [&] {
           photo->object()->transform.position = {-100, 450, 0};
         },
         Part},
        // Pixels in memory may change under the same picture: drawn again each frame.
        {"a picture in memory",
         [&] {
           add("Raw", canvas, {700, 1300, 200, 150})->add<RawPicture>()->picture = Picture(pixels);
         },
         Part},
        {"the same again", [] {}, Part},
    };
    OffscreenRenderer full(size, size * 16 / 9), quick(size, size * 16 / 9);
    full.renderer().setDrawEverything(true);
    for (const Step& step : steps) {
      SCOPED_TRACE(std::to_string(size) + ": " + step.name);
      step.change();
      full.draw(runtime_.root());
      quick.draw(runtime_.root());
      SDL_Surface *a = full.surface(), *b = quick.surface();
      int differ = 0, firstX = -1, firstY = -1;
      for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
          if (static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x] !=
                  static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x] &&
              differ++ == 0)
            firstX = x, firstY = y;
      EXPECT_EQ(differ, 0) << "first at (" << firstX << ", " << firstY << ")";
      long area = 0;
      for (const PixelRect& r : quick.renderer().lastDamage()) area += long(r.w) * r.h;
      if (step.drawn == Nothing) {
        EXPECT_EQ(area, 0);
      } else if (step.drawn == Part) {
        EXPECT_GT(area, 0);
        EXPECT_LT(area, long(a->w) * a->h / 2);
      }
    }
  }
}

TEST_F(SdlRenderTest, AFocusedButtonAtScaleZeroDrawsNothing) {
  SceneObject* o = add("Button", nullptr, {500, 900, 80, 120});
  o->add<Image>()->color = {1, 0, 0, 1};
  o->add<Button>()->focused = true;
  o->transform.scale = {0, 0, 1};
  draw();
  EXPECT_EQ(bright(200, 400, 340, 560), 0);
  EXPECT_TRUE(is(270, 480, kBlack));
}

TEST_F(SdlRenderTest, DrawsTextInsideItsBox) {
  Text* t = text("Hello", {100, 100, 600, 200}, "Hello world", 72);
  t->alignment = Align::CenterLeft;
  draw();
  // Output box (50, 50, 300, 100).
  int inside = bright(50, 50, 350, 150);
  EXPECT_GT(inside, 500);
  EXPECT_EQ(bright(0, 0, 540, 50) + bright(0, 150, 540, 960), 0);
  EXPECT_EQ(bright(0, 50, 50, 150), 0);
  EXPECT_TRUE(out_->renderer().textIssues().empty());
  // The colour tints the cached text; it is not laid out again.
  std::size_t cached = out_->renderer().textCount();
  t->color = {1, 0, 0, 1};
  draw();
  EXPECT_EQ(out_->renderer().textCount(), cached);
  EXPECT_GT(bright(50, 50, 350, 150), 500);
}

TEST_F(SdlRenderTest, EveryScriptOfTheLanguagesHasItsGlyphs) {
  const char* samples[] = {
      "¡Jugar ahora! ¿Vivo o muerto?",     // Spanish
      "Zurück · Größe",                    // German
      "Ça y est, œuvre",                   // French
      "Ζωντανός ή νεκρός;",                // Greek
      "Żywy czy martwy? Zażółć gęślą",     // Polish
      "Înapoi, ştiinţă, știință",          // Romanian
      "Canlı mı ölü mü? İğne",             // Turkish
      "Живой или мёртвый?",                // Russian
      "Живий чи мертвий? Ґґ Її Єє",        // Ukrainian
      "活着还是死了？",                    // Chinese simplified
      "活著還是死了？",                    // Chinese traditional
      "生きている？それとも死んでいる？",  // Japanese
      "살아있나요, 죽었나요?",             // Korean
      "ยังมีชีวิตอยู่หรือตายแล้ว?",                // Thai
      "♥ 3 ✔ ✖ ♪",                         // the game's own symbols
  };
  float y = 0;
  for (const char* s : samples) {
    text("Sample", {0, y, 1080, 120}, s, 48);
    y += 125;
  }
  draw(1080, 1920);
  for (auto& issue : out_->renderer().textIssues()) ADD_FAILURE() << issue.text << ": " << issue.problem;
  // Each line has ink.
  for (int i = 0; i < int(std::size(samples)); ++i)
    EXPECT_GT(bright(0, i * 125, 1080, i * 125 + 120), 100) << samples[i];
}

TEST_F(SdlRenderTest, ReportsMissingGlyphsAndTextsThatDoNotFit) {
  text("Unknown", {0, 0, 1080, 200}, "Hi \U000F0001");  // a private-use code point no font has
  Text* tooLong =
      text("TooLong", {0, 300, 200, 60},
           "This sentence is far too long to fit into a box this small, even at half its size", 48);
  Text* fixed = text("Fixed", {0, 400, 300, 60}, "Rather long text", 48);
  fixed->shrinkToFit = false;
  text("Fine", {0, 500, 1080, 200}, "Fine");
  draw();
  const auto& issues = out_->renderer().textIssues();
  ASSERT_EQ(issues.size(), 3u);
  EXPECT_EQ(issues[0].objectPath, "/Unknown");
  EXPECT_NE(issues[0].problem.find("U+F0001"), std::string::npos) << issues[0].problem;
  EXPECT_EQ(issues[1].objectPath, "/TooLong");
  EXPECT_NE(issues[1].problem.find("half"), std::string::npos);
  EXPECT_EQ(issues[2].objectPath, "/Fixed");
  EXPECT_EQ(issues[2].text, fixed->text);
  (void)tooLong;
  // The same through the collector, at the screenshot size.
  EXPECT_EQ(collectTextIssues(runtime_.root()).size(), 3u);
}

TEST_F(SdlRenderTest, PicturesLoadWhenDrawnAndGoWhenNotDrawnForAWhile) {
  auto pixels = std::make_shared<PixelData>();
  pixels->width = pixels->height = 4;
  for (int i = 0; i < 16; ++i) pixels->rgba.insert(pixels->rgba.end(), {255, 0, 0, 255});
  SceneObject* o = add("Photo", nullptr, {0, 0, 1080, 1920});
  o->add<RawPicture>()->picture = Picture(pixels);
  std::string file = std::string(SINO_SOURCE_ASSETS) + "/FOTOS/FOTO_001.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  Image* photo = image("Card", nullptr, {0, 0, 540, 540}, {1, 1, 1, 1});
  photo->picture = Picture("FOTOS/FOTO_001", file);
  photo->cornerRadius = 100;
  draw(108, 192);
  EXPECT_TRUE(is(100, 150, kRed));
  EXPECT_TRUE(is(0, 0, kRed));  // the card's cut corner shows the red under it
  EXPECT_EQ(out_->renderer().pictureCount(), 2u);
  o->hide();
  photo->object()->hide();
  for (std::uint64_t i = 0; i < SdlRenderer::kEvictFrames + 31; ++i) draw(108, 192);
  EXPECT_EQ(out_->renderer().pictureCount(), 0u);
}

TEST_F(SdlRenderTest, BestFitShrinksDownToHalf) {
  TextEngine engine;
  ASSERT_EQ(engine.error(), "");
  TextRequest r;
  r.text = "A rather long caption that wraps";
  r.pixelSize = 40;
  r.boxWidth = 300;
  r.boxHeight = 100;
  TextLayout l = engine.layout(r);
  EXPECT_TRUE(l.fits);
  EXPECT_LT(l.pixelSize, 40);
  EXPECT_GE(l.pixelSize, 20);
  EXPECT_LE(l.width, 300);
  EXPECT_LE(l.height, 100);
  r.shrinkToFit = false;
  EXPECT_FALSE(engine.layout(r).fits);
}

// The width of `text` on one line at 40 pixels.
int widthAt40(TextEngine& engine, const std::string& text) {
  TextRequest r;
  r.text = text;
  r.pixelSize = 40;
  return engine.layout(r).width;
}

TEST_F(SdlRenderTest, WrapsAtWordBoundariesOfEachScript) {
  TextEngine engine;
  struct Case {
    std::string text, firstLine;
    std::vector<std::string> expected;
  } cases[] = {
      {"Alive or dead", "Alive or", {"Alive or", "dead"}},
      // No line starts with closing punctuation: the full stop takes its character along.
      {"你好。", "你好", {"你", "好。"}},
#ifdef SINO_HAVE_LIBTHAI
      // Thai has no spaces between words: the dictionary finds them.
      {"สวัสดีครับ", "สวัสดี", {"สวัสดี", "ครับ"}},
#endif
  };
  for (auto& c : cases) {
    TextRequest r;
    r.text = c.text;
    r.pixelSize = 40;
    r.shrinkToFit = false;
    r.boxWidth = widthAt40(engine, c.firstLine) + 2;
    r.boxHeight = 1000;
    EXPECT_EQ(engine.layout(r).lines, c.expected) << c.text;
  }
  EXPECT_EQ(scriptOf("Hola"), TextScript::Latin);
  EXPECT_EQ(scriptOf("안녕"), TextScript::Cjk);
  EXPECT_EQ(scriptOf("ไทย 3"), TextScript::Thai);
}

// A word wider than its box is cut after as many characters as fit, never
// between a letter and its combining mark; letters of unequal widths make
// the cuts fall unevenly.
TEST_F(SdlRenderTest, AWordWiderThanTheBoxIsCutWhereItStopsFitting) {
  TextEngine engine;
  const std::string accent = "\u0301";
  std::string word;
  for (int i = 0; i < 200; ++i) word += i % 7 == 3 ? "e" + accent : std::string(1, "aWim"[i % 4]);
  TextRequest r;
  r.text = word;
  r.pixelSize = 40;
  r.shrinkToFit = false;
  r.boxWidth = 300;
  r.boxHeight = 100000;
  const TextLayout l = engine.layout(r);
  ASSERT_GT(l.lines.size(), 3u);
  std::string joined;
  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    SCOPED_TRACE(l.lines[i]);
    joined += l.lines[i];
    EXPECT_LE(widthAt40(engine, l.lines[i]), 300);
    if (i + 1 == l.lines.size()) break;
    const std::string& next = l.lines[i + 1];
    ASSERT_NE(next.substr(0, accent.size()), accent) << "a mark stays with its letter";
    const std::size_t letter = next.substr(1, accent.size()) == accent ? 1 + accent.size() : 1;
    EXPECT_GT(widthAt40(engine, l.lines[i] + next.substr(0, letter)), 300) << "one more letter would not fit";
  }
  EXPECT_EQ(joined, word);
}

// What one text lays out is bounded: a name of 120,000 letters shows its
// first 2,000 and an ellipsis.
TEST_F(SdlRenderTest, AVeryLongTextIsCutWithAnEllipsis) {
  TextEngine engine;
  TextRequest r;
  r.text = std::string(120'000, 'a');
  r.pixelSize = 48;
  r.boxWidth = 900;
  r.boxHeight = 200;
  const TextLayout l = engine.layout(r);
  std::string shown;
  for (const auto& line : l.lines) shown += line;
  EXPECT_EQ(shown, std::string(kMaxLaidOutCharacters, 'a') + "\u2026");
  EXPECT_FALSE(l.fits);
}

TEST_F(SdlRenderTest, HanCharactersTakeTheGlyphFormsOfTheLanguageInPlay) {
  text("Glyph", {0, 0, 1080, 1080}, "直", 800);
  // The glyph's pixels, drawn while `language` is in play.
  auto mask = [&](const char* language) {
    runtime_.services().settings().setText(SdlRenderer::kLanguageSetting, language);
    draw(540, 540);
    std::vector<bool> on;
    for (int y = 0; y < 540; ++y)
      for (int x = 0; x < 540; ++x) on.push_back(out_->pixel(x, y).r > 128);
    return on;
  };
  auto differing = [](const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
  };
  std::vector<bool> japanese = mask("Japanese"), chinese = mask("ChineseSimplified"),
                    english = mask("English");
  runtime_.services().settings().remove(SdlRenderer::kLanguageSetting);
  TextEngine& engine = out_->renderer().textEngine();
  engine.setLanguage("Japanese");
  EXPECT_EQ(engine.fontName(engine.faceFor("直", false), false), "VL Gothic");
  engine.setLanguage("ChineseTraditional");
  EXPECT_EQ(engine.fontName(engine.faceFor("直", false), false), "cwTeX Q Hei Bold");
  // Kana and Hangul name their language whatever the language in play.
  engine.setLanguage("English");
  EXPECT_EQ(engine.fontName(engine.faceFor("直す", false), false), "VL Gothic");
  EXPECT_EQ(engine.fontName(engine.faceFor("한국어", false), false), "Lexi Gulim");
  // The Japanese form differs from the Chinese one in thousands of pixels
  // (at this size a stroke is some 60 pixels wide); other languages read
  // Han text in the Chinese face.
  EXPECT_GT(differing(japanese, chinese), 3000);
  EXPECT_EQ(differing(english, chinese), 0);
}

}  // namespace
}  // namespace sino
