/*
 * Creates windows and list boxes, handles their messages and runs the loop until the main window
 * is gone. create() puts windowProcedure in front of the class's own procedure, which it keeps in
 * the control's record. There a mouse handler comes first, then a few messages are answered, and
 * the rest go on to the kept procedure. state.mainWindow links the parts: WinMain sets it, and
 * that window's WM_NCDESTROY clears it, which ends the loop.
 */
#include "toolkit/control.h"

#include <objbase.h>
#include <shellapi.h>

namespace toolkit {
namespace {

struct ClassTraits {
  const char* name;
  DWORD style;
  DWORD extendedStyle;
  int errorCode;
  const char* errorMessage;
};

constexpr ClassTraits windowClass{
    .name = "LauncherWindow",
    .style = WS_OVERLAPPEDWINDOW,
    .extendedStyle = WS_EX_ACCEPTFILES,
    .errorCode = 482,
    .errorMessage = "CreateWindow in createWindow failed.",
};

constexpr ClassTraits listBoxClass{
    .name = "ListBox",
    .style =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
    .extendedStyle = WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES,
    .errorCode = 461,
    .errorMessage = "Failed to acquire a hWnd when creating a control.",
};

const ClassTraits& traitsOf(ControlClass controlClass) {
  return controlClass == ControlClass::window ? windowClass : listBoxClass;
}

ATOM registerWindowClass() {
  WNDCLASSA description{};
  // Windows start with the default procedure, because windowProcedure needs a record to find and
  // create() adds that only after CreateWindowExA.
  description.lpfnWndProc = DefWindowProcA;
  description.hInstance = GetModuleHandleA(nullptr);
  description.hCursor = LoadCursor(nullptr, IDC_ARROW);
  description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  description.lpszClassName = windowClass.name;
  return RegisterClassA(&description);
}

[[noreturn]] void failToCreate(int code, const char* message) {
  fatalError("Error code " + std::to_string(code) + "\n" + message);
}

// The two colours set here apply to the rows' text, and the returned brush fills the rest. The
// caller must not delete it: it belongs to the record or to the system.
HBRUSH selectListColors(const Control& list, HDC dc) {
  SetTextColor(dc, list.textColor);
  SetBkColor(dc, list.backColor);
  return list.backBrush ? list.backBrush.get() : GetSysColorBrush(COLOR_WINDOW);
}

// Stands in front of the class's own procedure, in plain windows and list boxes alike.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Control& control = controlOf(window);

  raiseMouseEvent(control, message, wParam, lParam);
  if (!control.window)
    return 0;  // The handler closed the main window, and this one went with it.

  switch (message) {
    case WM_ERASEBKGND:
      if (control.backBrush) {
        RECT client;
        GetClientRect(window, &client);
        return FillRect(reinterpret_cast<HDC>(wParam), &client, control.backBrush.get());
      }
      break;
    // Sent to the list box's parent, so control is the parent here and the colours come from the
    // record of the window in lParam.
    case WM_CTLCOLORLISTBOX:
      return reinterpret_cast<LRESULT>(selectListColors(controlOf(reinterpret_cast<HWND>(lParam)),
                                                        reinterpret_cast<HDC>(wParam)));
    case WM_DROPFILES:  // Nothing is done with the files, but their list is ours to free.
      DragFinish(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_CLOSE:
      if (window == state.mainWindow)
        DestroyWindow(window);
      else
        ShowWindow(window, SW_HIDE);
      return 0;
    // The last message a window gets, after its children have gone. The record stays, so its
    // classProcedure can still be called below.
    case WM_NCDESTROY:
      control.window = nullptr;
      if (window == state.mainWindow) {
        state.mainWindow = nullptr;
        PostQuitMessage(0);
      }
      break;
  }
  return CallWindowProcA(control.classProcedure, window, message, wParam, lParam);
}

}  // namespace

ControlId create(ControlClass controlClass, const char* caption, ControlId parent, Bounds bounds,
                 std::initializer_list<DWORD> flags) {
  // If this fails, so does CreateWindowExA below, and that is reported.
  [[maybe_unused]] static const ATOM registered = registerWindowClass();

  if (parent == noParent) {
    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    // With a work area that starts at (0, 40), a y of 10 becomes 50.
    bounds.x += workArea.left;
    bounds.y += workArea.top;
  } else if (!windowOf(parent)) {
    failToCreate(459, "create():Invalid parent id.");
  }

  DWORD style = 0;
  for (const DWORD flag : flags)
    style |= flag;

  const ClassTraits& traits = traitsOf(controlClass);
  const HWND window = CreateWindowExA(traits.extendedStyle, traits.name, caption, style, bounds.x,
                                      bounds.y, bounds.width, bounds.height, windowOf(parent),
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window)
    failToCreate(traits.errorCode, traits.errorMessage);

  Control& control = addControl(window);
  control.createdBounds = bounds;
  // The swap returns the procedure it replaces. The record must exist by then, since
  // windowProcedure looks it up for each message.
  control.classProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProcedure)));
  return control.id;
}

ControlId create(ControlClass controlClass, const char* caption, ControlId parent, Bounds bounds,
                 DWORD flags) {
  // The flags are joined by OR, so 0 gives the default style alone, and no default flag can be
  // taken away here.
  return create(controlClass, caption, parent, bounds, {traitsOf(controlClass).style, flags});
}

void setWindowBackColor(std::initializer_list<ControlId> ids, Color color) {
  for (const ControlId id : ids) {
    Control& control = controlOf(id);
    control.backColor = RGB(color.red, color.green, color.blue);
    control.backBrush.reset(CreateSolidBrush(control.backColor));
    InvalidateRect(control.window, nullptr, TRUE);
  }
}

void openWindow(ControlId id, int showMode) {
  resumeRedraw();
  const HWND window = windowOf(id);
  ShowWindow(window, showMode);
  UpdateWindow(window);
  SetFocus(window);
}

// Sent, not posted, so windowProcedure has hidden or destroyed the window by the time this
// returns.
void closeWindow(ControlId id) { SendMessageA(windowOf(id), WM_CLOSE, 0, 0); }

void WinMain(ControlId id, int showMode) {
  // The shell hands some targets to COM objects that need a single-threaded apartment.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

  state.mainWindow = windowOf(id);
  openWindow(id, showMode == 0 ? SW_SHOWNORMAL : showMode);

  // WM_QUIT alone is not enough to go by: a loop inside the shell may have swallowed it.
  MSG message;
  // mainWindow is tested first, as GetMessageA would wait for a message that may not come. It
  // returns 0 for WM_QUIT and -1 on an error, and either ends the loop.
  while (state.mainWindow && GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageA(state.mainWindow, &message)) {  // It moves the focus on Tab.
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  if (state.mainWindow)  // A WM_QUIT from elsewhere. No window may outlive its record.
    DestroyWindow(state.mainWindow);
  state = {};
  // S_FALSE, from an apartment that was already set up, is a success too and needs its own
  // CoUninitialize.
  if (SUCCEEDED(com))
    CoUninitialize();
}

}  // namespace toolkit
