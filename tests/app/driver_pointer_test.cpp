// The driver's pointer commands on a small scene: `pointer X Y` puts the
// pointer where a behaviour reads it, `drag FROM TO` drags between paths and
// canvas points, and malformed lines stop the script.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class DriverPointerTest : public testing_support::SceneFixture {
 protected:
  void SetUp() override {
    writeLayout("main.json", R"({ "objects": [
      { "name": "Knob", "rect": [400, 800, 200, 200], "components": [ { "class": "Image" },
          { "class": "Button", "onDrag": [ "/Dial CircleSlider.OnHandleDrag" ] } ] },
      { "name": "Dial", "components": [ { "class": "CircleSlider", "handle": "/Knob", "valTxt": "/Value" } ] },
      { "name": "Value", "components": [ { "class": "Text", "text": "" } ] },
      { "name": "Bar", "rect": [100, 1400, 800, 40], "components": [
          { "class": "Slider", "onChange": [ "/Readout SetText.SetMyText" ] } ] },
      { "name": "Readout", "components": [ { "class": "Text" }, { "class": "SetText" } ] } ] })");
    load();
    frames(1);
  }
  int run(const std::string& script) {
    DriverHooks hooks;
    hooks.frame = [this] { frames(1); };
    hooks.nextInput = [this]() -> FrameInput& { return nextInput(); };
    out_.str("");
    err_.str("");
    Driver driver(scene(), registry_, hooks, out_, err_);
    return driver.run(script, "test.sino");
  }
  std::ostringstream out_, err_;
};

TEST_F(DriverPointerTest, PointerAndDragReachWhatReadsThePointer) {
  EXPECT_EQ(run("pointer 500 700\n"
                "call CircleSlider.OnHandleDrag\n"
                "expect text /Value 50\n"
                // From the knob's centre to its lower left: the scale's start.
                "drag /Knob 400,1000\n"
                "expect text /Value 0\n"
                // From a point on the bar to the bar's centre.
                "drag 300,1420 /Bar\n"
                "expect text /Readout 0.5\n"
                "drag /Bar 820,1420\n"
                "expect text /Readout 0.9\n"),
            0)
      << out_.str() << err_.str();
}

TEST_F(DriverPointerTest, MalformedPointerLinesStopTheScript) {
  const char* scripts[] = {"pointer 500\n",       "pointer x 7\n",   "drag /Bar 1,y\n",   "drag /Bar\n",
                           "drag /Nowhere 1,1\n", "pointer 1e9 0\n", "drag /Bar 0,-1e9\n"};
  for (const char* s : scripts) EXPECT_EQ(run(s), 2) << s;
  EXPECT_EQ(run("drag 1,1 /Knob\n"
                "expect text /Value 7\n"),
            1)
      << "a failed expectation goes on";
}

}  // namespace
}  // namespace sino
