// Names a file in the player's data folder: `myFilePath` := the data folder
// + "/" + `filename` before the first frame. Nothing is written.
#pragma once

#include <string>

#include "api/scene.h"

namespace sino {

class WriteToTxt : public Behaviour {
 public:
  static void describe(Describe<WriteToTxt>& d);
  std::string myFilePath;
  std::string filename;
  void beforeFirstFrame() override;
};

}  // namespace sino
