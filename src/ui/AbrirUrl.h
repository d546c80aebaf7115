// A link button: `OpenUrl` opens `direccionUrl` with the system's handler.
// The address is set in the layout.
#pragma once

#include <string>

#include "api/scene.h"

namespace sino {

class AbrirUrl : public Behaviour {
 public:
  static void describe(Describe<AbrirUrl>& d);
  std::string direccionUrl;
  void OpenUrl();
};

}  // namespace sino
