// What the toolkit's own files share. The launcher never includes this.
#pragma once

#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "toolkit/toolkit.h"

namespace toolkit {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// The record outlives its window, so a call that is still running when the window is destroyed
// finds a null handle here and never freed memory.
struct Control {
  ControlId id = 0;
  HWND window = nullptr;
  WNDPROC classProcedure = nullptr;
  Bounds createdBounds{};
  COLORREF textColor = GetSysColor(COLOR_WINDOWTEXT);
  COLORREF backColor = GetSysColor(COLOR_WINDOW);
  UniqueGdiObject<HBRUSH> backBrush;
  Handler onMouse = nullptr;
  bool redrawHeld = false;
};

struct Font {
  LOGFONTA description;
  UniqueGdiObject<HFONT> handle;
};

struct State {
  std::deque<Control> controls;  // In order of id. A deque, because windows point at their records.
  std::vector<Font> fonts;
  HWND mainWindow = nullptr;  // Null before WinMain, and again once the window is destroyed.
};
extern State state;

Control& addControl(HWND window);
Control& controlOf(ControlId id);
Control& controlOf(HWND window);
HWND windowOf(ControlId id);  // Null unless the id names a window that exists.

// Keeps a list box from painting until resumeRedraw, which repaints all that were held.
void holdRedraw(Control& list);
void resumeRedraw();

// Calls the control's handler, if it has one and the message belongs to the mouse event.
void raiseMouseEvent(const Control& control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace toolkit
