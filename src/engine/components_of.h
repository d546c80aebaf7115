// The live components of one class, for a frame system that serves them
// every frame: the list is gathered again only when components were
// registered or forgotten since, so a frame costs a walk over the few it
// serves rather than a type test of every component of the scene. A
// component destroyed during the frame stays listed (and alive) until the
// end of the frame; callers skip those that are `destroyed()`.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/runtime.h"

namespace sino {

template <class T>
class ComponentsOf {
 public:
  const std::vector<T*>& in(const Runtime& runtime) {
    if (runtime.componentsVersion() != version_ || &runtime != runtime_) {
      runtime_ = &runtime;
      version_ = runtime.componentsVersion();
      list_.clear();
      for (Component* c : runtime.liveComponents())
        if (auto* t = dynamic_cast<T*>(c)) list_.push_back(t);
    }
    return list_;
  }

 private:
  const Runtime* runtime_ = nullptr;
  std::uint64_t version_ = std::numeric_limits<std::uint64_t>::max();
  std::vector<T*> list_;
};

}  // namespace sino
