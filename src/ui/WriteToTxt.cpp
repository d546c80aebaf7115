/*
 * The path is joined once, so a `filename` changed after the first frame leaves `myFilePath` as it
 * was.
 */
#include "ui/WriteToTxt.h"

#include "platform/describe.h"
#include "platform/system.h"

namespace sino {

void WriteToTxt::beforeFirstFrame() { myFilePath = system().dataFolder() + "/" + filename; }

void WriteToTxt::describe(Describe<WriteToTxt>& d) {
  d.field<&WriteToTxt::myFilePath>("myFilePath").field<&WriteToTxt::filename>("filename");
}

}  // namespace sino
