#include "ui/SetText.h"

#include "api/describe.h"
#include "common/NumberFormat.h"

namespace sino {

std::string SetText::formato(float value) {
  std::string s = formatF2(value);  // two decimals, halves away from zero
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

void SetText::beforeFirstFrame() {
  if (Text* t = object()->get<Text>()) myText = t;
}

void SetText::SetMyText(float value) {
  // May come before the first frame (a stored value put back at start).
  if (!myText) myText = object()->get<Text>();
  if (Text* t = myText.get()) t->text = formato(value);
  valueAuto = value;
}

void SetText::describe(Describe<SetText>& d) {
  d.field<&SetText::myText>("myText")
      .field<&SetText::valueAuto>("valueAuto")
      .op<&SetText::SetMyText>("SetMyText");
}

}  // namespace sino
