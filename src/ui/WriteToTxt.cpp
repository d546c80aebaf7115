#include "ui/WriteToTxt.h"

#include "api/describe.h"
#include "api/system.h"

namespace sino {

void WriteToTxt::beforeFirstFrame() {
  myFilePath = scene().services().system().dataFolder() + "/" + filename;
}

void WriteToTxt::describe(Describe<WriteToTxt>& d) {
  d.field<&WriteToTxt::myFilePath>("myFilePath").field<&WriteToTxt::filename>("filename");
}

}  // namespace sino
