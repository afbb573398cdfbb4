#include "launcher/font_file.h"
#include "launcher/list_files.h"
#include "launcher/main_window.h"
#include "launcher/mouse_handlers.h"
#include "toolkit/toolkit.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace launcher;

  createwindows();
  for (const Column& column : columns)
    loadlists(column.digit);
  loadfont();
  attachhandlers();

  toolkit::WinMain(mainWin, 0);
  return 0;
}
