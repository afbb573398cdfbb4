#include "toolkit/control.h"

#include <utility>

namespace toolkit {

// A list box left to itself repaints for every row added, which makes a refill hundreds of times
// slower.
void holdRedraw(Control& list) {
  if (!std::exchange(list.redrawHeld, true))
    SendMessageA(list.window, WM_SETREDRAW, FALSE, 0);
}

void resumeRedraw() {
  for (Control& list : state.controls) {
    if (std::exchange(list.redrawHeld, false) && list.window) {
      SendMessageA(list.window, WM_SETREDRAW, TRUE, 0);
      // The frame too, since the scroll bar may have come or gone.
      RedrawWindow(list.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }
  }
}

bool addItem(ControlId id, const std::string& text) {
  Control& list = controlOf(id);
  holdRedraw(list);
  return SendMessageA(list.window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())) >= 0;
}

void deleteItem(ControlId id, Rows) {
  Control& list = controlOf(id);
  holdRedraw(list);
  SendMessageA(list.window, LB_RESETCONTENT, 0, 0);
}

int getIndex(ControlId id) {
  return static_cast<int>(SendMessageA(windowOf(id), LB_GETCURSEL, 0, 0)) + 1;  // LB_ERR is -1.
}

void setTextColor(ControlId id, COLORREF color) { controlOf(id).textColor = color; }

}  // namespace toolkit
