// A program for the launcher to start. Each run adds one "x" to trace.txt in its current directory.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const HANDLE file = CreateFileA("trace.txt", FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written;
  return WriteFile(file, "x", 1, &written, nullptr) ? 0 : 1;
}
