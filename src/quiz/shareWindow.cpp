/*
 * Defines the window's shared pointer and describes its two operations by name.
 */
#include "quiz/shareWindow.h"

#include "api/describe.h"

namespace sino {

// Null until a window's onCreated runs, and again after the latest one is destroyed.
shareWindow* shareWindow::instance = nullptr;

void shareWindow::describe(Describe<shareWindow>& d) {
  d.op<&shareWindow::SetUp>("SetUp").op<&shareWindow::SiguientePregunta>("SiguientePregunta");
}

}  // namespace sino
