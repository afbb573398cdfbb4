#include "toolkit/control.h"

namespace toolkit {

void fatalError(const std::string& text) {
  // A handler that fails never returns, so its list boxes are set free here: to let go of the
  // mouse, and to paint themselves behind the message.
  ReleaseCapture();
  resumeRedraw();

  // An owner would be the only window disabled. Task-modal and ownerless, the box disables all.
  MessageBoxA(nullptr, text.c_str(), "Launcher: Fatal Error",
              MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);

  // Not exit(), which would destroy the records of windows that still exist.
  ExitProcess(1);
}

}  // namespace toolkit
