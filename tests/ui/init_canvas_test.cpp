// A popup's entrance and exit (InitCanvas) on a small popup of five buttons,
// frame by frame at 60 frames per second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/scene_fixture.h"
#include "ui/InitCanvas.h"

namespace sino {
namespace {

// Reduces a scale to one number for the comparisons below. Full size (1, 1, 1) has length √3,
// about 1.73, not 1.
float length(Vec3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// build loads the popup hidden and then shows it, which starts the entrance, so the first frame a
// test runs is the first frame of the animation. Tests drive it on from there by frames or seconds
// and read the buttons' scales.
class InitCanvasTest : public testing_support::SceneFixture {
 protected:
  // `firstScale` is the layout scale of the first button.
  void build(const std::string& firstScale = "[1, 1, 1]") {
    std::string buttons;
    // Buttons B0 to B4 stand 200 apart, from y 100 to y 900. B0 alone gets a scale of its own; the
    // others rely on the default of 1.
    for (int i = 0; i < 5; ++i) {
      if (i) buttons += ",";
      buttons += R"({ "name": "B)" + std::to_string(i) + R"(", "rect": [100, )" +
                 std::to_string(100 + 200 * i) +
                 R"(, 400, 150], "components": [ { "class": "Image" }, { "class": "Button" } ])" +
                 (i == 0 ? R"(, "scale": )" + firstScale : "") + "}";
    }
    // The label has no button and is not animated: the popup has six children but objetos holds
    // five. With "ramdom" false the buttons keep their layout order, which the frame numbers below
    // depend on.
    writeLayout("main.json", R"({ "objects": [
      { "name": "Popup", "rect": [0, 0, 1080, 1920], "shown": false,
        "components": [ { "class": "InitCanvas", "ramdom": false } ],
        "children": [ { "name": "Label", "components": [ { "class": "Text" } ] }, )" +
                                 buttons + R"( ] },
      { "name": "Next", "shown": false } ] })");
    load();
    popup = at("/Popup");
    popup->show();
    canvas = popup->get<InitCanvas>();
    ASSERT_TRUE(canvas);
  }
  Vec3 scale(int i) { return at("/Popup/B" + std::to_string(i))->transform.scale; }

  SceneObject* popup = nullptr;
  InitCanvas* canvas = nullptr;
};

TEST_F(InitCanvasTest, ButtonsGrowInOnConsecutiveFramesAndLeaveEveryTenthFrameLastFirst) {
  build();
  EXPECT_EQ(canvas->objetos.size(), 5u);
  // Showing the popup has already shrunk the buttons to nothing, before any frame runs.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(scale(i), (Vec3{0, 0, 0})) << i;
  // Frame n starts button n - 1 and no later one.
  for (int n = 1; n <= 5; ++n) {
    frames(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(length(scale(i)) > 0, i < n) << "frame " << n << ", button " << i;
  }
  seconds(3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(scale(i), (Vec3{1, 1, 1})) << i;

  canvas->Salida();
  // 0 means not yet left; otherwise the first frame in which the button was no longer at full
  // size.
  std::vector<int> leftAt(5, 0);
  for (int n = 1; n <= 60; ++n) {
    frames(1);
    for (int i = 0; i < 5; ++i)
      if (!leftAt[i] && !(scale(i) == Vec3{1, 1, 1})) leftAt[i] = n;
  }
  // Read by button: B4 goes at frame 10 and B0 at frame 50.
  EXPECT_EQ(leftAt, (std::vector<int>{50, 40, 30, 20, 10}));
  // The exit counts down from the last index, so -1 means that it has passed button 0.
  EXPECT_EQ(canvas->index, -1);
  seconds(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(scale(i), (Vec3{0, 0, 0})) << i;
  EXPECT_TRUE(popup->shownInTree()) << "the exit leaves the popup shown";
}

TEST_F(InitCanvasTest, AnObjectOvershootsDipsAndSettlesOnItsOwnScale) {
  // A scale other than 1 shows that the target is the button's own.
  build("[2, 2, 2]");
  // lowestAfter starts above any scale the button reaches, so the first frame after the top
  // replaces it.
  float highest = 0, lowestAfter = 10;
  int framesToTop = 0;
  for (int n = 1; n <= 600; ++n) {
    frames(1);
    float x = scale(0).x;
    if (x > highest) {
      highest = x;
      framesToTop = n;
    }
    // While the button still grows, framesToTop equals n and nothing is recorded; the dip counts
    // only after the peak.
    if (framesToTop && n > framesToTop) lowestAfter = std::min(lowestAfter, x);
  }
  // The peak is 1.1 times the button's scale of 2, and the dip 0.9 times it.
  EXPECT_FLOAT_EQ(highest, 2.2f);
  EXPECT_FLOAT_EQ(lowestAfter, 1.8f);
  EXPECT_EQ(scale(0), (Vec3{2, 2, 2}));
  // A distance of 2.2 x the unit length (about 3.81) at 2 units a second.
  EXPECT_NEAR(framesToTop / 60.0, 2.2 * std::sqrt(3.0) / 2, 1.5 / 60);
  EXPECT_EQ(canvas->initScales[0], (Vec3{2, 2, 2}));
}

TEST_F(InitCanvasTest, ASecondShowingAnimatesAgainToTheScalesFirstFound) {
  build("[2, 2, 2]");
  // Leave midway through the entrance, show again; then leave after a full
  // exit, and show again.
  frames(3);
  // After three frames the buttons are partly grown. Scales collected afresh at the next showing
  // would be taken from that state.
  popup->hide();
  popup->show();
  EXPECT_EQ(canvas->index, 0);
  seconds(4);
  canvas->Salida();
  seconds(5);
  // The buttons are now at zero, so the second showing cannot read its targets from them and needs
  // those in initScales.
  ASSERT_EQ(scale(1), (Vec3{0, 0, 0}));
  popup->hide();
  popup->show();
  EXPECT_TRUE(canvas->isOpening);
  EXPECT_EQ(canvas->index, 0);
  // A repeated showing must not append the buttons again.
  EXPECT_EQ(canvas->objetos.size(), 5u);
  EXPECT_EQ(canvas->initScales, (std::vector<Vec3>{{2, 2, 2}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
  seconds(4);
  EXPECT_EQ(scale(0), (Vec3{2, 2, 2}));
  for (int i = 1; i < 5; ++i) EXPECT_EQ(scale(i), (Vec3{1, 1, 1})) << i;
}

TEST_F(InitCanvasTest, APressSqueezesThenPopsAndStartsTheExit) {
  build();
  seconds(3);
  SceneObject* b = at("/Popup/B2");
  const float unit = std::sqrt(3.0f);
  canvas->StartAnimation(b);
  int squeezed = 0;
  // Shrinks until the length falls below nine tenths of full size. The limit of 60 frames ends the
  // loop if it does not, and the check after it tells the two endings apart.
  while (length(b->transform.scale) >= 0.9f * unit && squeezed < 60) {
    frames(1);
    ++squeezed;
  }
  EXPECT_GT(squeezed, 0);
  EXPECT_LT(squeezed, 60);
  EXPECT_TRUE(canvas->isOpening);
  // The frame after the squeeze went deep enough, the exit starts and the pop begins.
  frames(1);
  EXPECT_FALSE(canvas->isOpening);
  // The exit starts from the last of the five buttons.
  EXPECT_EQ(canvas->index, 4);
  int popped = 0;
  // The limit of nine frames ends the loop if the button does not pass full size.
  while (length(b->transform.scale) <= unit && popped < 9) {
    frames(1);
    ++popped;
  }
  float grown = length(b->transform.scale);
  EXPECT_GT(grown, unit);
  // The pop peaks at 1.1 times full size; the small extra allows for float rounding.
  EXPECT_LE(grown, 1.1f * unit + 1e-5f);
  EXPECT_TRUE(system_.logged("here"));
}

TEST_F(InitCanvasTest, TheWindowNamedBeforehandShowsOnceTheExitHasRunDown) {
  build();
  seconds(3);
  SceneObject* next = at("/Next");
  // This only names the window. The exit starts when the next frame sees the test flag, which is
  // then cleared.
  canvas->OpenWindow(next);
  canvas->test = true;
  frames(1);
  EXPECT_FALSE(canvas->isOpening);
  EXPECT_FALSE(canvas->test);
  // By now about 41 frames of the exit have run, and the first button does not leave until frame
  // 50.
  frames(40);
  EXPECT_FALSE(next->shown()) << "objects are still leaving";
  seconds(2);
  EXPECT_TRUE(next->shown());
  // The name is dropped once used, so a later exit does not show this window again.
  EXPECT_FALSE(canvas->windowToOpen);
}

TEST_F(InitCanvasTest, AnEmptyPopupFinishesItsExitAtOnce) {
  writeLayout("main.json",
              R"({ "objects": [ { "name": "Popup", "components": [ { "class": "InitCanvas" } ] } ] })");
  load();
  frames(2);
  InitCanvas* c = the<InitCanvas>();
  EXPECT_TRUE(c->objetos.empty());
  c->Salida();
  // With no objects the countdown starts at size - 1 = -1 and is already over.
  EXPECT_EQ(c->index, -1);
  // Twenty frames span two of the exit's ten-frame steps; neither may count below -1.
  frames(20);
  EXPECT_EQ(c->index, -1);
}

}  // namespace
}  // namespace sino
