/*
 * Filters each message down to mouse events, hands them as MouseParams to the control's handler,
 * and lets list boxes repaint once the handler has returned.
 */
#include "toolkit/control.h"

#include <windowsx.h>

namespace toolkit {
namespace {

bool isMouseEvent(UINT message) {
  return (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) || message == WM_MOUSEWHEEL;
}

// Division truncates toward zero, so a negative remainder takes one more off: -40 gives 0 - 1 =
// -1, -120 gives -1, and 40 gives 0.
int notchesRoundedDown(int rotation) {
  return rotation / WHEEL_DELTA - (rotation % WHEEL_DELTA < 0 ? 1 : 0);
}

}  // namespace

void setHandler(ControlId id, Event, Handler handler) { controlOf(id).onMouse = handler; }

void raiseMouseEvent(const Control& control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!control.onMouse || !isMouseEvent(message))
    return;

  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  int notches = 0;
  if (message == WM_MOUSEWHEEL) {
    ScreenToClient(control.window, &point);  // Only the wheel reports in screen coordinates.
    notches = notchesRoundedDown(GET_WHEEL_DELTA_WPARAM(wParam));
  }
  control.onMouse(control.id, Event::mouse,
                  {message, point.x, point.y, GET_KEYSTATE_WPARAM(wParam), notches});
  resumeRedraw();
}

}  // namespace toolkit
