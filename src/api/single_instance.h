// The one instance of a behaviour class that lives for the whole run. The
// class keeps a static `instance`; its creation hook claims it and its
// destruction hook releases it:
//
//   void X::onCreated() {
//     if (!claimSingleInstance(*this, instance)) return;
//     ...
//   }
//   void X::onDestroyed() { releaseSingleInstance(*this, instance); }
//
// The first one created becomes `instance`, and its object survives scene
// loads. A later one (a scene loaded again brings its own copy) has its whole
// object destroyed at the end of the frame and leaves `instance` as it was;
// until then its other hooks still run, so those that must do nothing for it
// check `instance != this` themselves.
#pragma once

#include <cstdint>

#include "api/scene.h"

namespace sino {

// True when `self` is now `instance`; false when another one already is.
template <class T>
bool claimSingleInstance(T& self, T*& instance) {
  if (instance && instance != &self) {
    self.scene().destroyAtFrameEnd(self.object());
    return false;
  }
  instance = &self;
  self.scene().keepAcrossScenes(self.object());
  return true;
}

// The same claim for a behaviour whose object carries more than it: a later
// one removes only itself (at the end of the frame) and leaves its object,
// which survives scene loads as well.
template <class T>
bool claimSingleBehaviour(T& self, T*& instance) {
  self.scene().keepAcrossScenes(self.object());
  if (instance && instance != &self) {
    self.scene().destroyAtFrameEnd(static_cast<Component*>(&self));
    return false;
  }
  instance = &self;
  return true;
}

// The claim of a single instance that drives the objects of its own scene
// (the app shell's screens, the quiz controller's views): within one scene
// load the first one keeps it, as above, but one that comes with a scene
// loaded later takes over from one left by an earlier scene, whose objects
// are gone with that scene. The one left is destroyed at once, object and
// all, so none of its hooks runs on what is gone. Player state lives in the
// settings store, so the new one starts from where the old one left it.
template <class T>
bool claimSceneInstance(T& self, T*& instance) {
  static std::uint64_t claimedAtFrame = 0;  // scene loads happen between frames
  std::uint64_t now = self.scene().frameCount();
  if (instance && instance != &self && claimedAtFrame != now) {
    self.scene().destroyNow(instance->object());
    instance = nullptr;
  }
  if (!claimSingleInstance(self, instance)) return false;
  claimedAtFrame = now;
  return true;
}

// Empties `instance` when it is `self`; a removed later one leaves it alone.
template <class T>
void releaseSingleInstance(T& self, T*& instance) {
  if (instance == &self) instance = nullptr;
}

}  // namespace sino
