// Dragging on the widget model: a slider follows the pointer pressed on it
// or on its handle, a button with drag calls hears every move and no tap,
// and neither scrolls the view around it.
#include <gtest/gtest.h>

#include "api/input.h"
#include "api/ui.h"
#include "engine/runtime.h"
#include "engine/ui_geometry.h"
#include "engine/ui_input.h"

namespace sino {
namespace {

class DragInputTest : public ::testing::Test {
 protected:
  SceneObject* add(const char* name, SceneObject* parent, Rect r) {
    SceneObject* o = runtime_.createObject(name, parent);
    o->rect = r;
    return o;
  }

  Registry registry_;
  Runtime runtime_{registry_};
  UiInput ui_{runtime_};
};

TEST_F(DragInputTest, ASliderInAScrollingViewFollowsThePointerAndHandsOnEachValue) {
  SceneObject* view = add("View", nullptr, {0, 0, 1000, 500});
  SceneObject* list = add("List", view, {0, 0, 1000, 2000});
  auto* scroll = view->add<ScrollView>();
  scroll->content = list;
  SceneObject* bar = add("Bar", list, {100, 100, 800, 40});
  auto* slider = bar->add<Slider>();
  SceneObject* handle = add("Handle", bar, {0, -10, 60, 60});
  handle->add<Image>();
  slider->handle = handle;
  std::vector<float> heard;
  slider->onChange.add([&] { heard.push_back(slider->value); });

  // Down on the handle (at the left end), along to three quarters, and past the end.
  ui_.pointerMove({130, 120});
  ui_.pointerDown({130, 120});
  ui_.pointerMove({700, 300});
  ui_.pointerMove({1000, 120});
  ui_.pointerUp({1000, 120});
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_NEAR(heard[0], 0.0375f, 1e-5);
  EXPECT_NEAR(heard[1], 0.75f, 1e-5);
  EXPECT_EQ(heard[2], 1);
  EXPECT_EQ(scroll->scrollFraction, 1) << "the drag moved the slider, not the list";
  // Once let go, the pointer moves it no more; an unusable slider takes no press.
  ui_.pointerMove({300, 120});
  EXPECT_EQ(slider->value, 1);
  slider->usable = false;
  ui_.pointerDown({300, 120});
  ui_.pointerMove({200, 120});
  ui_.pointerUp({200, 120});
  EXPECT_EQ(slider->value, 1);
}

TEST_F(DragInputTest, AFocusedSliderMovesByATenthWithLeftAndRightAndAPlainButtonPassesTheFocus) {
  SceneObject* bar = add("Bar", nullptr, {100, 100, 800, 140});
  auto* slider = bar->add<Slider>();
  slider->value = 0.95f;
  Button* onBar = bar->add<Button>();
  SceneObject* next = add("Next", nullptr, {100, 300, 800, 140});
  next->add<Image>();
  Button* below = next->add<Button>();
  ui_.focusOn(onBar);
  ui_.navigate(UiInput::Nav::Right);
  EXPECT_EQ(slider->value, 1);
  ui_.navigate(UiInput::Nav::Left);
  ui_.navigate(UiInput::Nav::Left);
  EXPECT_NEAR(slider->value, 0.8f, 1e-6);
  EXPECT_EQ(ui_.focused(), onBar);
  ui_.focusOn(below);
  ui_.navigate(UiInput::Nav::Left);
  EXPECT_EQ(ui_.focused(), onBar) << "Left on a plain button moves the focus as before";
  EXPECT_NEAR(slider->value, 0.8f, 1e-6);
}

TEST_F(DragInputTest, AButtonWithDragCallsHearsEveryMoveAndIsNotTapped) {
  SceneObject* knob = add("Knob", nullptr, {100, 100, 200, 200});
  knob->add<Image>();
  auto* b = knob->add<Button>();
  int presses = 0;
  std::vector<Vec2> seen;
  b->onPress.add([&] { ++presses; });
  b->onDrag.add([&] { seen.push_back(runtime_.input().pointerPosition()); });
  ui_.pointerMove({200, 200});
  ui_.pointerDown({200, 200});
  ui_.pointerMove({400, 50});  // off the button: the drag goes on
  ui_.pointerUp({400, 50});
  ui_.pointerMove({500, 500});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (Vec2{200, 200}));
  EXPECT_EQ(seen[1], (Vec2{400, 50}));
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(b->pressed);

  // A button without drag calls is tapped as before.
  SceneObject* plain = add("Plain", nullptr, {500, 100, 200, 200});
  plain->add<Image>();
  plain->add<Button>()->onPress.add([&] { ++presses; });
  ui_.pointerMove({600, 200});
  ui_.pointerDown({600, 200});
  ui_.pointerUp({600, 200});
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace sino
