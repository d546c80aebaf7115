// Writes `textoToTxt` as the whole of "Chistes/Chistes_todo.txt" in the
// player's data folder (UTF-8, no byte-order mark) before the first frame,
// unless that file exists: an existing file is never overwritten. The
// packaged assets are read-only once installed, so nothing is written
// there. A folder or file that cannot be written is logged and play goes on.
#pragma once

#include <string>

#include "api/scene.h"

namespace sino {

class ToTextFile : public Behaviour {
 public:
  static void describe(Describe<ToTextFile>& d);
  std::string textoToTxt;
  void beforeFirstFrame() override;
  void CreateTextFile();
  // The folder and the file written.
  std::string carpeta() const;
  std::string fichero() const;
};

}  // namespace sino
