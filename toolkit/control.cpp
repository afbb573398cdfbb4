#include "toolkit/control.h"

namespace toolkit {

State state;

Control& addControl(HWND window) {
  Control& control = state.controls.emplace_back();
  control.id = static_cast<ControlId>(state.controls.size());
  control.window = window;
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
  return control;
}

Control& controlOf(ControlId id) { return state.controls[id - 1]; }

Control& controlOf(HWND window) {
  return *reinterpret_cast<Control*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

HWND windowOf(ControlId id) {
  return id >= 1 && id <= std::ssize(state.controls) ? controlOf(id).window : nullptr;
}

}  // namespace toolkit
