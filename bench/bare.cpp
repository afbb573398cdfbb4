// The yardstick: the launcher's twelve windows and as many rows as the command line says, with no
// files, no shell and no toolkit. A click on a row refills all five list boxes.
#include <windows.h>

#include <cstdlib>

namespace {

constexpr COLORREF teal = RGB(0, 128, 128);
HBRUSH tealBrush;
HWND lists[5];
int rows;

void fill() {
  for (const HWND list : lists) {
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (int row = 0; row < rows; ++row)
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("     Calculator     "));
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLORLISTBOX) {
    SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
    SetBkColor(reinterpret_cast<HDC>(wParam), teal);
    return reinterpret_cast<LRESULT>(tealBrush);
  }
  if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE)
    fill();
  if (message == WM_DESTROY)
    PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  rows = std::atoi(commandLine);
  tealBrush = CreateSolidBrush(teal);

  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.hbrBackground = tealBrush;
  windowClass.lpszClassName = "Bare";
  RegisterClassA(&windowClass);

  const HWND mainWindow = CreateWindowExA(WS_EX_ACCEPTFILES, "Bare", "", WS_POPUP, 70, 0, 950, 780,
                                          nullptr, nullptr, instance, nullptr);
  constexpr int barLefts[] = {70, 187, 377, 567, 757, 1015};
  for (const int x : barLefts) {
    CreateWindowExA(WS_EX_ACCEPTFILES, "Bare", "",
                    WS_VISIBLE | (x == 70 || x == 1015 ? WS_POPUP : WS_CHILD), x, 0,
                    x == 1015 ? 16 : 6, 745, mainWindow, nullptr, instance, nullptr);
  }
  const HFONT font =
      CreateFontA(-17, 0, 0, 0, FW_BOLD, TRUE, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Consolas");
  for (int i = 0; i < 5; ++i) {
    lists[i] = CreateWindowExA(
        WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES, "ListBox", "",
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
        760 - 190 * i, 0, 190, 780, mainWindow, nullptr, instance, nullptr);
    SendMessageA(lists[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  fill();
  ShowWindow(mainWindow, SW_SHOWNORMAL);
  UpdateWindow(mainWindow);

  for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
    DispatchMessageA(&message);
  return 0;
}
