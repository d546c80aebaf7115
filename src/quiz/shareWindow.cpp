#include "quiz/shareWindow.h"

namespace sino {

shareWindow* shareWindow::instance = nullptr;

}  // namespace sino
