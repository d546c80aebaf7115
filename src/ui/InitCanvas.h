// The entrance and exit of a popup's contents. When the popup is shown,
// every button (or every image) inside it is shrunk to nothing; then, one a
// frame in a random order, each grows past its size, dips below it and
// settles on it. On request the objects leave one after another, each
// swelling briefly and shrinking to nothing, and a window named beforehand
// is shown once they have gone. `StartAnimation` gives a pressed object a
// squeeze-and-pop and starts the exit.
//
// The spacing between objects is counted in frames, while each object's own
// growing and shrinking runs at its speed in scale units per second.
//
// Each showing starts afresh: the lists are collected again, the entrance
// state is reset, and every object grows back to the scale it had when the
// popup first found it (not to the zero a previous showing left it at).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class InitCanvas : public Behaviour {
 public:
  static void describe(Describe<InitCanvas>& d);

  bool useImage = false;  // animate the images inside instead of the buttons
  // "ramdom": the layout's spelling, kept; the plain word is "random".
  bool ramdom = true;  // shuffle the order of the objects
  std::vector<Ref<Button>> ButtonToEnter;
  std::vector<Ref<Image>> ImageToEnter;
  float timeBetweenObject = 0.2f;            // frames between two entrances
  float timeIndex = 0;                       // frames since the last object started
  float scaleVelocity = 2;                   // entrance speed, scale units per second
  std::vector<Ref<SceneObject>> objetos;     // the collected objects, as found
  std::vector<Ref<SceneObject>> finalArray;  // the objects in animation order
  float scaleVelocityOnExit = 5;
  float timeBetweenObjectOnExit = 10;  // frames between two exits
  std::vector<Vec3> initScales;        // each object's resting scale, parallel to objetos
  std::int32_t index = 0;              // next object: up on the entrance, down on the exit
  bool isOpening = true;
  bool test = false;              // starts the exit on the next frame and clears itself
  Ref<SceneObject> windowToOpen;  // shown once the exit has run down

  void onEnabled() override;
  void eachFrame(float dt) override;

  void ResetScene();
  void Salida();
  void OpenWindow(SceneObject* window);
  void StartAnimation(SceneObject* pressed);

 private:
  Routine SetUpScale(Ref<SceneObject> o, Vec3 s);
  Routine Dissapear(Ref<SceneObject> o, Vec3 s);
  Routine Bounce(Ref<SceneObject> g);
  // The resting scale of `o`: the one it had when first collected.
  Vec3 restingScale(SceneObject* o);
  // The length of the frame a routine step runs in.
  float stepTime(double& previous) const;

  std::vector<Vec3> finalScales_;  // the resting scales, parallel to finalArray
  std::vector<std::pair<Ref<SceneObject>, Vec3>> resting_;
  float lastDt_ = 1.0f / 60;
};

}  // namespace sino
