#include "toolkit/control.h"

#include <shellapi.h>

namespace toolkit {

std::string getCurrentDirectory() {
  std::string directory(GetCurrentDirectoryA(0, nullptr), '\0');
  directory.resize(GetCurrentDirectoryA(static_cast<DWORD>(directory.size()), directory.data()));
  return directory;
}

void shellExecute(const char* verb, const std::string& file, int showMode) {
  // The shell would stop reading at the zero byte, and open something that nobody named.
  if (file.find('\0') != std::string::npos)
    return;

  // The clicked list box has yet to see the button come up, so it still holds the mouse, and would
  // take the clicks meant for other windows for as long as the shell is busy.
  ReleaseCapture();
  ShellExecuteA(state.mainWindow, verb, file.c_str(), nullptr, nullptr, showMode);
}

}  // namespace toolkit
