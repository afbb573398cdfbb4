#include "toolkit/toolkit.h"

#include <array>

#include "launcher/main_window.h"
#include "tests/support.h"
#include "toolkit/control.h"

namespace toolkit {
namespace {

using launcher::List3;
using Toolkit = WithWindows;

TEST_F(Toolkit, AWindowThatCannotBeCreatedIsFatal) {
  EXPECT_FATAL(create(ControlClass::window, "", noParent, {}, {WS_CHILD}),
               "Fatal Error\nError code 482\nCreateWindow in createWindow failed\\.$");
  EXPECT_FATAL(create(ControlClass::listBox, "", noParent, {}, 0),
               "Error code 461\nFailed to acquire a hWnd when creating a control\\.$");
  EXPECT_FATAL(create(ControlClass::listBox, "", 13, {}, 0),
               "Error code 459\ncreate\\(\\):Invalid parent id\\.$");
}

TEST_F(Toolkit, MouseMessagesReachTheHandlerWithTheirParameters) {
  using Call = std::array<int, 6>;
  static std::vector<Call> calls;
  setHandler(List3, Event::mouse, [](ControlId self, Event, const MouseParams& params) {
    calls.push_back(
        {self, int(params.message), params.x, params.y, int(params.keys), params.notches});
  });
  const HWND list = windowOf(List3);

  for (int message = WM_MOUSEMOVE - 1; message <= WM_MOUSEHWHEEL; ++message) {
    if (message == WM_MOUSEWHEEL)
      continue;
    calls.clear();
    SendMessageA(list, message, MK_SHIFT, MAKELPARAM(-3, 40));
    const std::vector<Call> once{{List3, message, -3, 40, MK_SHIFT, 0}}, never;
    EXPECT_EQ(calls, message >= 512 && message <= 518 ? once : never) << message;
  }

  POINT onScreen{7, 9};
  ClientToScreen(list, &onScreen);
  for (const auto& [rotation, notches] : {std::pair{240, 2}, {119, 0}, {-1, -1}, {-120, -1}}) {
    calls.clear();
    SendMessageA(list, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, rotation),
                 MAKELPARAM(onScreen.x, onScreen.y));
    EXPECT_EQ(calls, (std::vector<Call>{{List3, 522, 7, 9, MK_CONTROL, notches}})) << rotation;
  }
}

TEST_F(Toolkit, TheHandlerComesFirstAndTheListBoxStillGetsTheMessage) {
  static int indexInHandler = -1;
  setHandler(List3, Event::mouse, [](ControlId self, Event, const MouseParams& params) {
    if (params.message == WM_LBUTTONDOWN)
      indexInHandler = getIndex(self);
  });
  ASSERT_TRUE(addItem(List3, "z") && addItem(List3, "a"));

  whileOpen([] {
    SendMessageA(windowOf(List3), WM_LBUTTONDOWN, MK_LBUTTON, pointOnRow(windowOf(List3), 2));
    EXPECT_EQ(indexInHandler, 0);
    EXPECT_EQ(getIndex(List3), 2);
  });
}

}  // namespace
}  // namespace toolkit
