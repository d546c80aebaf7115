// Geometry of interface objects and pointer / keyboard input on the widget
// model, on small object trees built by hand.
#include "engine/ui_input.h"

#include <gtest/gtest.h>

#include "api/ui.h"
#include "engine/runtime.h"
#include "engine/ui_geometry.h"

namespace sino {
namespace {

class UiInputTest : public ::testing::Test {
 protected:
  SceneObject* add(const char* name, SceneObject* parent, Rect r) {
    SceneObject* o = runtime_.createObject(name, parent);
    o->rect = r;
    return o;
  }
  // A button with an image, counting its presses.
  Button* button(const char* name, SceneObject* parent, Rect r, int* presses = nullptr) {
    SceneObject* o = add(name, parent, r);
    o->add<Image>();
    Button* b = o->add<Button>();
    if (presses) b->onPress.add([presses] { ++*presses; });
    return b;
  }
  static Vec2 centre(const SceneObject* o) {
    ScreenRect r = frameOf(*o).rect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void tap(Vec2 p) {
    ui_.pointerMove(p);
    ui_.pointerDown(p);
    ui_.pointerUp(p);
  }

  Registry registry_;
  Runtime runtime_{registry_};
  UiInput ui_{runtime_};
};

// ---------------------------------------------------------------- geometry

TEST_F(UiInputTest, PlacesObjectsByParentRectPositionScaleAndContainers) {
  SceneObject* panel = add("Panel", nullptr, {100, 200, 400, 300});
  SceneObject* moved = add("Moved", panel, {10, 20, 50, 60});
  moved->transform.position = {5, -5, 0};
  SceneObject* scaled = add("Scaled", panel, {100, 100, 200, 100});
  scaled->transform.scale = {0.5f, 0.5f, 1};
  SceneObject* inScaled = add("InScaled", scaled, {0, 0, 100, 100});
  SceneObject* container = add("Container", panel, {10, 0, 0, 0});
  SceneObject* inContainer = add("InContainer", container, {0, 0, 40, 40});
  SceneObject* empty = add("Empty", panel, {30, 30, 0, 0});

  struct Case {
    SceneObject* object;
    ScreenRect expected;
  } cases[] = {
      {panel, {100, 200, 400, 300}},
      {moved, {115, 215, 50, 60}},
      // Half size about the centre (300, 350): 150 x 50 around it.
      {scaled, {250, 325, 100, 50}},
      // The scale is inherited: the child is half size from the scaled origin.
      {inScaled, {250, 325, 50, 50}},
      // A plain container takes its parent's size, keeping its own offset.
      {container, {110, 200, 400, 300}},
      {inContainer, {110, 200, 40, 40}},
      // Without children a zero-size object stays zero size.
      {empty, {130, 230, 0, 0}},
  };
  for (auto& c : cases) EXPECT_EQ(frameOf(*c.object).rect(), c.expected) << c.object->name();
}

TEST_F(UiInputTest, ScrollRectClipsItsSubtreeAndDrawOrderIsDepthFirst) {
  SceneObject* view = add("View", nullptr, {0, 100, 500, 400});
  view->add<ScrollView>();
  SceneObject* content = add("Content", view, {0, -50, 500, 2000});
  add("Row", content, {0, 0, 500, 100});
  add("After", nullptr, {0, 0, 10, 10});
  SceneObject* hidden = add("Hidden", nullptr, {0, 0, 10, 10});
  add("UnderHidden", hidden, {0, 0, 10, 10});
  hidden->hide();

  std::vector<std::string> order;
  std::vector<ScreenRect> clips;
  walkUi(runtime_.root(), {}, [&](SceneObject& o, const UiFrame& f) {
    order.push_back(o.name());
    clips.push_back(f.clip);
    return true;
  });
  EXPECT_EQ(order, (std::vector<std::string>{"View", "Content", "Row", "After"}));
  EXPECT_EQ(clips[0], (ScreenRect{0, 100, 500, 400}));  // the view itself is inside its rectangle
  EXPECT_EQ(clips[2], (ScreenRect{0, 100, 500, 400}));
  EXPECT_EQ(clips[3], (ScreenRect{0, 0, 1080, 1920}));
}

// ---------------------------------------------------------------- pointer

TEST_F(UiInputTest, AWalkThatSkipsWhatIsScrolledOutVisitsOnlyWhatLiesInItsView) {
  SceneObject* view = add("View", nullptr, {0, 100, 500, 400});
  view->add<ScrollView>();
  SceneObject* content = add("Content", view, {0, -250, 500, 2000});
  for (int i = 0; i < 20; ++i) add(("Row" + std::to_string(i)).c_str(), content, {0, i * 100.0f, 500, 90});
  add("Cell", content->child("Row0"), {0, 0, 50, 50});
  add("Cell", content->child("Row3"), {0, 0, 50, 50});
  add("Mark", content, {0, 0, 0, 0});  // an empty rectangle is never skipped
  // Outside the canvas but in no view: still visited.
  add("Cell", add("OffCanvas", nullptr, {-500, 0, 100, 100}), {0, 0, 10, 10});
  std::vector<std::string> order;
  UiWalkOptions options;
  options.skipScrolledOut = true;
  walkUi(runtime_.root(), options, [&](SceneObject& o, const UiFrame&) {
    order.push_back(o.name());
    return true;
  });
  // Rows 2 to 6 meet the view (250 to 650 of the content).
  EXPECT_EQ(order, (std::vector<std::string>{"View", "Content", "Row2", "Row3", "Cell", "Row4", "Row5",
                                             "Row6", "Mark", "OffCanvas", "Cell"}));
}

TEST_F(UiInputTest, ReleaseOverTheSameButtonPresses) {
  int presses = 0;
  Button* b = button("B", nullptr, {100, 100, 200, 100}, &presses);
  Vec2 in = centre(b->object()), out{700, 700};

  ui_.pointerMove(in);
  ui_.pointerDown(in);
  EXPECT_TRUE(b->pressed);
  ui_.pointerUp(in);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(b->pressed);

  // Down on it, up elsewhere: no press; the pressed look follows the pointer.
  ui_.pointerDown(in);
  ui_.pointerMove(out);
  EXPECT_FALSE(b->pressed);
  ui_.pointerMove(in);
  EXPECT_TRUE(b->pressed);
  ui_.pointerMove(out);
  ui_.pointerUp(out);
  EXPECT_EQ(presses, 1);

  // Down elsewhere, up on it: no press either.
  ui_.pointerDown(out);
  ui_.pointerUp(in);
  EXPECT_EQ(presses, 1);
}

TEST_F(UiInputTest, TheTopmostObjectThatCatchesThePointerTakesIt) {
  int under = 0, over = 0, withChild = 0, inactive = 0, notInteractable = 0;
  button("Under", nullptr, {0, 0, 400, 400}, &under);
  Button* overB = button("Over", nullptr, {200, 200, 400, 400}, &over);
  // Texts and images that do not catch the pointer let it through.
  SceneObject* label = add("Label", nullptr, {200, 200, 100, 100});
  label->add<Text>()->text = "hello";
  SceneObject* glass = add("Glass", nullptr, {300, 300, 100, 100});
  glass->add<Image>()->catchesPointer = false;
  // A button whose picture is a child: the child is hit, the button presses.
  Button* parent = button("Parent", nullptr, {700, 0, 300, 300}, &withChild);
  add("Icon", parent->object(), {0, 0, 300, 300})->add<RawPicture>();
  Button* off = button("Off", nullptr, {0, 800, 300, 300}, &inactive);
  off->object()->hide();
  Button* dead = button("Dead", nullptr, {0, 1200, 300, 300}, &notInteractable);
  dead->usable = false;
  // A backdrop blocks everything under it.
  button("Covered", nullptr, {500, 1500, 200, 200}, &under);
  add("Backdrop", nullptr, {400, 1400, 680, 520})->add<Image>();

  tap({100, 100});
  EXPECT_EQ(under, 1);
  tap({250, 250});  // under the label and both buttons
  EXPECT_EQ(over, 1);
  tap({350, 350});  // under the glass
  EXPECT_EQ(over, 2);
  tap({800, 100});
  EXPECT_EQ(withChild, 1);
  tap({100, 900});
  EXPECT_EQ(inactive, 0);
  tap({100, 1300});
  EXPECT_EQ(notInteractable, 0);
  tap({600, 1600});
  EXPECT_EQ(under, 1);
  EXPECT_EQ(ui_.hitObject({600, 1600})->name(), "Backdrop");
  EXPECT_EQ(ui_.buttonAt({250, 250}), overB);
}

TEST_F(UiInputTest, HoverRaisesEnterAndExit) {
  Button* b = button("B", nullptr, {0, 0, 100, 100});
  int enters = 0, exits = 0;
  b->onPointerEnter.add([&] { ++enters; });
  b->onPointerExit.add([&] { ++exits; });
  ui_.pointerMove({50, 50});
  ui_.pointerMove({60, 60});
  EXPECT_TRUE(b->hovered);
  EXPECT_EQ(enters, 1);
  ui_.pointerMove({500, 500});
  EXPECT_FALSE(b->hovered);
  EXPECT_EQ(exits, 1);
  // A button that appears under a still pointer is hovered on the next update.
  ui_.pointerMove({50, 50});
  b->object()->hide();
  ui_.update();
  EXPECT_FALSE(b->hovered);
  b->object()->show();
  ui_.update();
  EXPECT_TRUE(b->hovered);
  ui_.pointerLeave();
  EXPECT_FALSE(b->hovered);
}

TEST_F(UiInputTest, DraggingInAScrollViewScrollsAndCancelsThePress) {
  SceneObject* view = add("View", nullptr, {0, 0, 1080, 1000});
  auto* scroll = view->add<ScrollView>();
  SceneObject* content = add("Content", view, {0, 0, 1080, 3000});
  scroll->content = content;
  int presses = 0;
  Button* row = button("Row", content, {0, 100, 1080, 200}, &presses);
  Vec2 at = centre(row->object());

  // A small wobble is still a tap.
  ui_.pointerDown(at);
  ui_.pointerMove({at.x + 5, at.y - 5});
  ui_.pointerUp({at.x + 5, at.y - 5});
  EXPECT_EQ(presses, 1);
  EXPECT_FLOAT_EQ(scroll->scrollFraction, 1);

  // Dragging up by 400 shows content further down by about 400 units.
  ui_.pointerDown(at);
  ui_.pointerMove({at.x, at.y - 200});
  EXPECT_FALSE(row->pressed);
  ui_.pointerMove({at.x, at.y - 400});
  ui_.pointerUp({at.x, at.y - 400});
  EXPECT_EQ(presses, 1);
  EXPECT_NEAR((1 - scroll->scrollFraction) * 2000, 400, 1);

  // One wheel notch towards the top scrolls back by a step.
  ui_.wheel({500, 500}, 1);
  EXPECT_NEAR((1 - scroll->scrollFraction) * 2000, 400 - UiInput::kWheelStep, 1);
}

TEST_F(UiInputTest, AViewOverAScreenScrollsFromTheGapsBetweenItsRows) {
  // The screen behind the view catches the pointer; the gap between the two
  // rows catches nothing, yet the wheel and a drag there move the view, and
  // a popup drawn over it keeps both.
  SceneObject* screen = add("Screen", nullptr, {0, 0, 1080, 1920});
  screen->add<Image>()->catchesPointer = true;
  SceneObject* view = add("View", screen, {0, 0, 1080, 1000});
  auto* scroll = view->add<ScrollView>();
  SceneObject* content = add("Content", view, {0, 0, 1080, 3000});
  scroll->content = content;
  button("Row1", content, {0, 0, 1080, 200});
  button("Row2", content, {0, 400, 1080, 200});
  Vec2 gap{540, 300};
  ui_.wheel(gap, -1);
  EXPECT_NEAR((1 - scroll->scrollFraction) * 2000, UiInput::kWheelStep, 1);
  ui_.pointerDown(gap);
  ui_.pointerMove({gap.x, gap.y - 100});
  ui_.pointerUp({gap.x, gap.y - 100});
  EXPECT_NEAR((1 - scroll->scrollFraction) * 2000, UiInput::kWheelStep + 100, 1);
  ui_.navigate(UiInput::Nav::PageDown);
  EXPECT_NEAR((1 - scroll->scrollFraction) * 2000, UiInput::kWheelStep + 100 + 800, 1);

  SceneObject* popup = add("Popup", nullptr, {0, 0, 1080, 1920});
  popup->add<Image>()->catchesPointer = true;
  float before = scroll->scrollFraction;
  ui_.wheel(gap, -1);
  EXPECT_FLOAT_EQ(scroll->scrollFraction, before);
}

TEST_F(UiInputTest, AButtonScrolledOutOfItsViewCannotBeHit) {
  SceneObject* view = add("View", nullptr, {0, 0, 1080, 500});
  view->add<ScrollView>();
  SceneObject* content = add("Content", view, {0, 0, 1080, 3000});
  int presses = 0;
  button("Far", content, {0, 600, 1080, 200}, &presses);
  tap({500, 700});
  EXPECT_EQ(presses, 0);
}

TEST_F(UiInputTest, AButtonIsHitWhereItRestsWhateverItsScale) {
  // Buttons of a popup growing in: one not yet started (scale 0), one
  // overshooting (1.1), one halfway (0.5). Each takes a tap anywhere on its
  // layout rectangle, where it will settle, and a tap off it goes nowhere.
  struct Case {
    float scale;
    Vec2 at;
    bool hit;
  } cases[] = {
      {0, {150, 150}, true},     // a corner of the rectangle, nothing drawn there yet
      {0.5f, {110, 110}, true},  // outside the drawn half, inside the rectangle
      {1.1f, {95, 150}, false},  // drawn there by the overshoot, but off the rectangle
  };
  for (auto& c : cases) {
    int presses = 0;
    Button* b = button("B", nullptr, {100, 100, 400, 200}, &presses);
    b->object()->transform.scale = {c.scale, c.scale, 1};
    tap(c.at);
    EXPECT_EQ(presses, c.hit ? 1 : 0) << "scale " << c.scale;
    runtime_.destroyNow(b->object());
  }
}

TEST_F(UiInputTest, APopupsFirstButtonTakesTheFocusBeforeItHasGrownIn) {
  button("Play", nullptr, {100, 100, 800, 140});
  SceneObject* popup = add("Popup", nullptr, {0, 0, 1080, 1920});
  popup->add<Image>();
  Button* first = button("First", popup, {144, 700, 792, 140});
  Button* second = button("Second", popup, {144, 900, 792, 140});
  first->object()->transform.scale = {0, 0, 0};
  second->object()->transform.scale = {0.3f, 0.3f, 0.3f};
  ui_.update();
  EXPECT_EQ(ui_.focused(), first);
}

// ---------------------------------------------------------------- keyboard

TEST_F(UiInputTest, TabVisitsButtonsInReadingOrderAndEnterPresses) {
  int pressed[4] = {0, 0, 0, 0};
  // Made in scrambled order; the second row sits a little lower on the right.
  Button* d = button("D", nullptr, {600, 610, 300, 200}, &pressed[3]);
  Button* a = button("A", nullptr, {100, 100, 300, 200}, &pressed[0]);
  Button* c = button("C", nullptr, {100, 600, 300, 200}, &pressed[2]);
  Button* b = button("B", nullptr, {600, 90, 300, 200}, &pressed[1]);
  Button* off = button("Off", nullptr, {100, 1000, 300, 200});
  off->usable = false;

  EXPECT_EQ(ui_.focusOrder(), (std::vector<Button*>{a, b, c, d}));
  struct Step {
    UiInput::Nav nav;
    Button* expected;
  } steps[] = {
      {UiInput::Nav::Next, a}, {UiInput::Nav::Next, b},  {UiInput::Nav::Down, d},
      {UiInput::Nav::Left, c}, {UiInput::Nav::Up, a},    {UiInput::Nav::Previous, d},
      {UiInput::Nav::Next, a}, {UiInput::Nav::Right, b}, {UiInput::Nav::Up, b},
  };
  for (auto& s : steps) {
    ui_.navigate(s.nav);
    EXPECT_EQ(ui_.focused(), s.expected) << s.expected->object()->name();
    EXPECT_TRUE(s.expected->focused);
  }
  EXPECT_FALSE(a->focused);
  ui_.navigate(UiInput::Nav::Activate);
  EXPECT_EQ(pressed[1], 1);
  EXPECT_EQ(pressed[0] + pressed[2] + pressed[3], 0);
}

TEST_F(UiInputTest, FocusStaysInsideAnOpenPopupAndDropsWhenItsButtonGoes) {
  Button* menuButton = button("Play", nullptr, {100, 100, 800, 140});
  SceneObject* popup = add("Popup", nullptr, {0, 0, 1080, 1920});
  popup->add<Image>()->color = {0, 0, 0, 0.6f};
  SceneObject* card = add("Card", popup, {96, 660, 888, 600});
  card->add<Image>();
  Button* yes = button("Yes", card, {48, 260, 792, 140});
  Button* no = button("No", card, {48, 424, 792, 140});

  EXPECT_EQ(ui_.focusOrder(), (std::vector<Button*>{yes, no}));
  ui_.navigate(UiInput::Nav::Next);
  EXPECT_EQ(ui_.focused(), yes);

  // The popup closes: its focus goes to the first button of the menu.
  popup->hide();
  ui_.update();
  EXPECT_EQ(ui_.focused(), menuButton);
  EXPECT_FALSE(yes->focused);

  // The popup opens over a focused menu button: the covered button loses
  // it to the popup's first button.
  popup->show();
  ui_.update();
  EXPECT_FALSE(menuButton->focused);
  EXPECT_EQ(ui_.focused(), yes);
}

TEST_F(UiInputTest, TheFirstLargeButtonTakesTheFocusWhenNoneHasIt) {
  // A small bar button above (music, leave) is not the one Enter presses.
  button("Bar", nullptr, {900, 0, 112, 112});
  Button* play = button("Play", nullptr, {100, 600, 800, 140});
  button("More", nullptr, {100, 800, 800, 140});
  ui_.update();
  EXPECT_EQ(ui_.focused(), play);
}

TEST_F(UiInputTest, TheFocusGivenWhenNoneHasItLeavesAScrolledListWhereItIs) {
  SceneObject* view = add("View", nullptr, {0, 0, 1080, 500});
  auto* scroll = view->add<ScrollView>();
  SceneObject* content = add("Content", view, {0, 0, 1080, 1500});
  scroll->content = content;
  button("Top", content, {0, 0, 1080, 200});
  button("Part", content, {0, 600, 1080, 200});
  Button* seen = button("Whole", content, {0, 900, 1080, 200});
  content->rect.y = -700;  // scrolled: Top is out of view, Part only partly in it
  scroll->scrollFraction = 0.3f;
  ui_.update();
  EXPECT_EQ(ui_.focused(), seen);
  EXPECT_NEAR(scroll->scrollFraction, 0.3f, 1e-6);
}

TEST_F(UiInputTest, FocusScrollsItsButtonIntoView) {
  SceneObject* view = add("View", nullptr, {0, 0, 1080, 500});
  auto* scroll = view->add<ScrollView>();
  SceneObject* content = add("Content", view, {0, 0, 1080, 1500});
  scroll->content = content;
  button("Top", content, {0, 0, 1080, 200});
  button("Bottom", content, {0, 1200, 1080, 200});
  ui_.navigate(UiInput::Nav::Previous);  // the last one
  EXPECT_EQ(ui_.focused()->object()->name(), "Bottom");
  // Its bottom (1400) shows at the view's bottom (500): scrolled by 900 of 1000.
  EXPECT_NEAR(scroll->scrollFraction, 0.1f, 1e-4);
}

TEST_F(UiInputTest, AFocusedRowScrolledOutOfViewKeepsTheFocus) {
  SceneObject* view = add("View", nullptr, {0, 0, 1080, 500});
  auto* scroll = view->add<ScrollView>();
  SceneObject* content = add("Content", view, {0, 0, 1080, 1500});
  scroll->content = content;
  button("Top", content, {0, 0, 1080, 200});
  Button* bottom = button("Bottom", content, {0, 1200, 1080, 200});
  ui_.focusOn(bottom);
  content->rect.y = 0;  // the wheel took the list back to its top
  ui_.update();
  EXPECT_EQ(ui_.focused(), bottom);
}

// One frame's record: each event sees what the events before it changed.
TEST_F(UiInputTest, AnEventSeesWhatAnEarlierEventOfTheSameFrameChanged) {
  int under = 0, over = 0;
  Button* opener = button("Opener", nullptr, {0, 0, 400, 400}, &under);
  Button* popup = button("Popup", nullptr, {0, 0, 400, 400}, &over);
  popup->object()->hide();
  opener->onPress.add([&] { popup->object()->show(); });
  FrameInput taps;
  for (int i = 0; i < 2; ++i) {
    taps.pointerDown({200, 200});
    taps.pointerUp({200, 200});
  }
  ui_.take(taps);
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);  // the second tap met the popup the first one opened
}

// A class derived from Button is found as a Button and as itself.
struct CountedButton : Button {};

TEST_F(UiInputTest, InterfaceComponentsCarryTheirKindFromTheirMaking) {
  using Kind = Component::Kind;
  SceneObject* o = add("Parts", nullptr, {0, 0, 10, 10});
  struct Case {
    Component* made;
    Kind kind;
  } cases[] = {
      {o->add<Text>(), Kind::Text},
      {o->add<Image>(), Kind::Image},
      {o->add<RawPicture>(), Kind::RawPicture},
      {o->add<Slider>(), Kind::Slider},
      {o->add<ScrollView>(), Kind::ScrollView},
      {o->add<Toggle>(), Kind::Other},
  };
  for (auto& c : cases) EXPECT_EQ(c.made->kind(), c.kind) << static_cast<int>(c.kind);
  Text copy(*o->get<Text>());
  EXPECT_EQ(copy.kind(), Kind::Text);

  SceneObject* b = add("Counted", nullptr, {0, 0, 10, 10});
  auto* counted = b->add<CountedButton>();
  EXPECT_EQ(counted->kind(), Kind::Button);
  EXPECT_EQ(b->get<Button>(), counted);
  EXPECT_EQ(b->get<CountedButton>(), counted);
  EXPECT_EQ(o->get<CountedButton>(), nullptr);
  EXPECT_TRUE(b->mayHave(Kind::Button));
  EXPECT_FALSE(o->mayHave(Kind::Button));
}

}  // namespace
}  // namespace sino
