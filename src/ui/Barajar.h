// The shuffle of the button lists (`BarajaBotones`, `GeneraBotonesMemes`):
// from the last position down to the first, each entry swaps with one drawn
// uniformly from the positions up to its own by the system's random source;
// and the re-ordering of the children after it, each object's place among
// its siblings set to its position in the list.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "api/scene.h"
#include "api/system.h"

namespace sino {

inline void barajar(std::vector<Ref<SceneObject>>& lista, SystemServices& system) {
  for (std::size_t k = lista.size(); k-- > 0;) {
    auto r = static_cast<std::size_t>(system.randomInt(0, static_cast<std::int32_t>(k) + 1));
    std::swap(lista[k], lista[r]);
  }
}

inline void reordenar(const std::vector<Ref<SceneObject>>& lista) {
  for (std::size_t i = 0; i < lista.size(); ++i)
    if (SceneObject* o = lista[i].get()) o->setDisplayIndex(static_cast<int>(i));
}

// The live children of `padre` in their current order.
inline std::vector<Ref<SceneObject>> hijosDe(const SceneObject* padre) {
  std::vector<Ref<SceneObject>> out;
  if (!padre) return out;
  for (auto& c : padre->children())
    if (!c->destroyed()) out.emplace_back(c.get());
  return out;
}

}  // namespace sino
