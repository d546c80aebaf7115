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

#include "platform/scene.h"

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

// Empties `instance` when it is `self`; a removed later one leaves it alone.
template <class T>
void releaseSingleInstance(T& self, T*& instance) {
  if (instance == &self) instance = nullptr;
}

}  // namespace sino
