#include "launcher/mouse_handlers.h"

#include <objbase.h>
#include <shellapi.h>

#include <set>

#include "launcher/list_files.h"
#include "tests/support.h"
#include "toolkit/control.h"

DECLARE_IMPORT(ShellExecuteA);

namespace launcher {
namespace {

using toolkit::windowOf;

Texts opened;
std::function<void()> whileShellIsBusy;

HINSTANCE WINAPI recordingShell(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                LPCSTR directory, INT showMode) {
  APTTYPE apartment{};
  APTTYPEQUALIFIER qualifier{};
  EXPECT_EQ(CoGetApartmentType(&apartment, &qualifier), S_OK);
  EXPECT_TRUE(apartment == APTTYPE_STA || apartment == APTTYPE_MAINSTA);
  EXPECT_EQ(owner, windowOf(mainWin));
  EXPECT_STREQ(verb, "open");
  EXPECT_FALSE(parameters || directory);
  EXPECT_EQ(showMode, SW_SHOWNORMAL);

  if (whileShellIsBusy)
    std::exchange(whileShellIsBusy, nullptr)();
  opened.push_back(file);
  return nullptr;
}

void send(toolkit::ControlId list, UINT message, int row) {
  SendMessageA(windowOf(list), message, 0, pointOnRow(windowOf(list), row));
}

void click(toolkit::ControlId list, int row) {
  send(list, WM_LBUTTONDOWN, row);
  send(list, WM_LBUTTONUP, row);
}

void handleWaitingMessages() {
  for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
    DispatchMessageA(&message);
}

// Each column has two rows. Those of column 3 open "3a" and "3b".
class MouseHandlers : public WithWindows {
 protected:
  MouseHandlers() {
    for (const char digit : {'1', '2', '3', '4', '5'})
      writeFile("list"s + digit + ".txt", "first\n"s + digit + "a\nsecond\n" + digit + "b\n");
    opened.clear();
    pressed = nonePressed;
    refresh();
    attachhandlers();
    SetCursorPos(0, 0);  // Off the window, so that all mouse messages are the test's own.
  }

  Replace<decltype(ShellExecuteA)> shell{__imp_ShellExecuteA, recordingShell};
};

TEST_F(MouseHandlers, AReleaseCountsOnlyOnTheListThatTookTheLastPress) {
  constexpr UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP;
  constexpr UINT rightDown = WM_RBUTTONDOWN, rightUp = WM_RBUTTONUP;
  struct Case {
    const char* name;
    std::vector<std::pair<toolkit::ControlId, UINT>> messages;  // All on row 2.
    Texts opened;
    toolkit::ControlId pressed;
  };
  const Case cases[] = {
      {"releases without a press", {{List3, up}, {List3, rightUp}}, {}, -1},
      {"click", {{List3, down}, {List3, up}}, {"3b"}, -1},
      {"double click",
       {{List3, down}, {List3, up}, {List3, WM_LBUTTONDBLCLK}, {List3, up}},
       {"3b"},
       -1},
      {"releases elsewhere", {{List3, rightDown}, {List4, up}, {List4, rightUp}}, {}, List3},
      {"a later press", {{List3, down}, {List4, rightDown}, {List3, up}}, {}, List4},
      {"right press, left release", {{List3, rightDown}, {List3, up}}, {"3a"}, -1},
      {"nothing selected", {{List5, rightDown}, {List5, up}}, {}, -1},
      {"other messages",
       {{List3, rightDown},
        {List4, WM_MOUSEMOVE},
        {List4, WM_RBUTTONDBLCLK},
        {List4, WM_MOUSEWHEEL}},
       {},
       List3},
  };
  whileOpen([&] {
    for (const Case& test : cases) {
      SCOPED_TRACE(test.name);
      opened.clear();
      pressed = nonePressed;
      SendMessageA(windowOf(List3), LB_SETCURSEL, 0, 0);
      for (const auto& [list, message] : test.messages)
        send(list, message, 2);
      ASSERT_TRUE(windowOf(mainWin));
      EXPECT_EQ(opened, test.opened);
      EXPECT_EQ(pressed, test.pressed);
    }
  });
}

TEST_F(MouseHandlers, ARightReleaseEvenAfterALeftPressDestroysAllWindows) {
  whileOpen([] {
    const HWND windows[] = {windowOf(mainWin), windowOf(bar1), windowOf(bar6), windowOf(List4)};
    send(List4, WM_LBUTTONDOWN, 1);
    send(List4, WM_RBUTTONUP, 1);
    for (const HWND window : windows)
      EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(opened, Texts{});
  });
}

TEST_F(MouseHandlers, OnlyRow1OfColumns1And2IsSpecial) {
  writeFile("list5.txt", "first\nedited\n");
  const struct {
    toolkit::ControlId list;
    int row;
    Texts opened;
  } clicks[] = {
      {List1, 1, {directory.string()}},
      {List1, 2, {"1b"}},
      {List2, 2, {"2b"}},
      {List3, 1, {"3a"}},
      {List4, 1, {"4a"}},
      {List5, 1, {"5a"}},
      {List2, 1, {}},
      {List5, 1, {"edited"}},
  };
  whileOpen([&] {
    for (const auto& [list, row, expected] : clicks) {
      click(list, row);
      EXPECT_EQ(std::exchange(opened, {}), expected);
    }
  });
}

TEST_F(MouseHandlers, TargetsLoseTheirLineBreaksAndNothingElse) {
  const std::pair<std::string, Texts> cases[] = {
      {"", {}},
      {"\r\n", {}},
      {"a\n", {}},
      {"ab\n", {"ab"}},
      {"a\r\nb", {"ab"}},
      {"  \"a b\"\t/c \n", {"  \"a b\"\t/c "}},
      {"C:\\\0tools\n"s, {}},
  };
  whileOpen([&] {
    for (const auto& [target, expected] : cases) {
      doit(target);
      EXPECT_EQ(std::exchange(opened, {}), expected) << testing::PrintToString(target);
    }
  });
}

TEST_F(MouseHandlers, ReloadingAndClosingAreSafeWhileTheShellIsBusy) {
  whileShellIsBusy = [] {
    EXPECT_EQ(GetCapture(), nullptr);
    writeFile("list3.txt", "first\nXX\nsecond\nXX\n");
    click(List2, 1);
    send(List3, WM_RBUTTONDOWN, 1);
    send(List3, WM_RBUTTONUP, 1);
    EXPECT_FALSE(windowOf(mainWin));
    handleWaitingMessages();  // Swallows WM_QUIT, and yet the loop must end.
  };
  whileOpen([] { click(List3, 2); });
  EXPECT_EQ(opened, Texts{"3b"});
}

int countPixels(HWND list, COLORREF color) {
  const HDC dc = GetDC(list);
  int count = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 70; x < 110; ++x)
      count += GetPixel(dc, x, y) == color;
  }
  ReleaseDC(list, dc);
  return count;
}

TEST_F(MouseHandlers, AReloadRepaintsOnceWithTheRightScrollBarAndNoOldRows) {
  whileOpen([] {
    // A list box asks its parent for colours before it draws rows. Its scroll bar it draws
    // unannounced, but that shows in the range.
    static int drawings;
    static std::set<int> scrollRanges;
    const HOOKPROC countDrawings = [](int, WPARAM, LPARAM lParam) -> LRESULT {
      const auto& call = *reinterpret_cast<CWPSTRUCT*>(lParam);
      drawings += call.message == WM_CTLCOLORLISTBOX && HWND(call.lParam) == windowOf(List3);
      if (call.message == LB_ADDSTRING && call.hwnd == windowOf(List3)) {
        int low, high;
        GetScrollRange(call.hwnd, SB_VERT, &low, &high);
        scrollRanges.insert(high);
      }
      return 0;
    };
    const HHOOK hook =
        SetWindowsHookExA(WH_CALLWNDPROC, countDrawings, nullptr, GetCurrentThreadId());
    const HWND list = windowOf(List3);

    for (const int rows : {500, 0}) {
      SCOPED_TRACE(rows);
      writeFile("list3.txt", repeated("caption\ntarget\n", rows));
      drawings = 0;
      click(List2, 1);
      handleWaitingMessages();
      EXPECT_EQ(drawings, 1);
      EXPECT_EQ(scrollRanges.size(), 1u);
      EXPECT_EQ((GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL) != 0, rows > 0);
      EXPECT_EQ(countPixels(list, RGB(255, 255, 255)) > 0, rows > 0);
      EXPECT_GT(countPixels(list, RGB(0, 128, 128)), 60 * 40 / 3);  // Behind the text too.
    }
    UnhookWindowsHookEx(hook);
  });
}

std::size_t heapBytesInUse() {
  HANDLE heaps[64];
  std::size_t bytes = 0;
  for (DWORD i = 0, count = GetProcessHeaps(64, heaps); i < count; ++i) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);)
      bytes += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ? entry.cbData : 0;
  }
  return bytes;
}

// Wine keeps no count of kernel or GDI handles, so each possible value is tried.
int openHandles() {
  int count = 0;
  DWORD flags;
  for (ULONG_PTR value = 1; value < 8192; ++value) {
    const auto handle = reinterpret_cast<HANDLE>(value);
    count += GetHandleInformation(handle, &flags) + (GetObjectType(handle) != 0);
  }
  return count;
}

TEST_F(MouseHandlers, HundredsOfReloadsLeaveMemoryAndHandlesWhereTheyWere) {
  const auto reload = [](int times) {
    for (int i = 0; i < times; ++i) {
      writeFile("font.txt", i % 2 ? "Arial\n10\n" : "Arial\n14\n");
      std::filesystem::remove("list5.txt");
      click(List2, 1);
      handleWaitingMessages();
      ASSERT_TRUE(std::filesystem::exists("list5.txt"));
    }
  };
  whileOpen([&] {
    reload(10);
    const std::size_t bytes = heapBytesInUse();
    const int handles = openHandles();
    reload(300);
    EXPECT_LT(heapBytesInUse(), bytes + 300 * 8);  // One small leak for each reload is more.
    EXPECT_EQ(openHandles(), handles);
  });
}

}  // namespace
}  // namespace launcher
