// Starts the real launcher.exe, and works it with the real pointer and keyboard.
#include <algorithm>
#include <array>
#include <random>

#include "tests/support.h"

namespace {

namespace fs = std::filesystem;

constexpr DWORD patience = 30'000;  // Milliseconds. Only a failing test waits this long.
constexpr COLORREF teal = RGB(0, 128, 128);

[[nodiscard]] bool eventually(const std::function<bool()>& condition) {
  for (const ULONGLONG deadline = GetTickCount64() + patience; !condition(); Sleep(5)) {
    if (GetTickCount64() > deadline)
      return false;
  }
  return true;
}

std::vector<HWND> childrenOf(HWND parent, const char* className) {
  std::vector<HWND> children;
  for (HWND child = nullptr; (child = FindWindowExA(parent, child, className, nullptr));)
    children.push_back(child);
  return children;
}

COLORREF screenPixel(int x, int y) {
  const HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return color;
}

void pressKey(BYTE key, BYTE modifier = 0) {
  if (modifier)
    keybd_event(modifier, 0, 0, 0);
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
  if (modifier)
    keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
}

class EndToEnd : public InEmptyDirectory {
 protected:
  static constexpr DWORD leftButton = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP;
  static constexpr DWORD rightButton = MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP;

  // Wine starts its desktop process for the first program to ask. It must not land in the job.
  EndToEnd() { GetDesktopWindow(); }

  ~EndToEnd() override {
    TerminateJobObject(job.get(), 2);
    EXPECT_TRUE(allProgramsEnd());
  }

  // The job takes in whatever the launcher starts as well.
  void spawn() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const fs::path exe = u8"" LAUNCHER_EXE;
    ASSERT_TRUE(CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                               nullptr, nullptr, &startup, &ids));
    process.reset(ids.hProcess);
    const UniqueHandle thread(ids.hThread);
    EXPECT_TRUE(AssignProcessToJobObject(job.get(), process.get()));
    ResumeThread(thread.get());
  }

  [[nodiscard]] bool start() {
    spawn();
    const auto isShown = [&] {
      for (const HWND window : topLevelWindows("LauncherWindow")) {
        if (!GetWindow(window, GW_OWNER) && IsWindowVisible(window))
          mainWindow = window;
      }
      return mainWindow != nullptr;
    };
    return eventually(isShown) &&
           SendMessageTimeoutA(mainWindow, WM_NULL, 0, 0, SMTO_NORMAL, patience, nullptr);
  }

  std::vector<HWND> topLevelWindows(const char* className) const {
    std::vector<HWND> windows = childrenOf(nullptr, className);
    std::erase_if(windows, [&](HWND window) {
      return GetWindowThreadProcessId(window, nullptr) != ids.dwThreadId;
    });
    return windows;
  }

  HWND column(int number) const { return childrenOf(mainWindow, "ListBox").at(number - 1); }

  void click(DWORD button, int number, int row) const {
    const LPARAM inList = pointOnRow(column(number), row);
    POINT point{LOWORD(inList), HIWORD(inList)};
    ClientToScreen(column(number), &point);
    // Moved and clicked in one event, so that nothing can shift the pointer in between.
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button,
                MulDiv(point.x, 65536, GetSystemMetrics(SM_CXSCREEN)),
                MulDiv(point.y, 65536, GetSystemMetrics(SM_CYSCREEN)), 0, 0);
  }

  GUITHREADINFO inputState() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(ids.dwThreadId, &info);
    return info;
  }

  DWORD exitCode() const {
    DWORD code = STILL_ACTIVE;
    WaitForSingleObject(process.get(), patience);
    GetExitCodeProcess(process.get(), &code);
    return code;
  }

  [[nodiscard]] bool allProgramsEnd() const {
    return eventually([&] {
      JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info;
      return QueryInformationJobObject(job.get(), JobObjectBasicAccountingInformation, &info,
                                       sizeof info, nullptr) &&
             info.ActiveProcesses == 0;
    });
  }

  void expectFatalStopOn(const std::string& name) const {
    std::vector<HWND> boxes;
    ASSERT_TRUE(eventually([&] {
      boxes = topLevelWindows("#32770");
      return !boxes.empty() && IsWindowVisible(boxes[0]);
    }));
    wchar_t text[1024]{};
    GetDlgItemTextW(boxes[0], 0xFFFF, text, 1024);
    const std::wstring head = L"bad file number (-1)\n" + (directory / name).wstring() + L"\n";
    EXPECT_EQ(std::wstring(text).substr(0, head.size()), head);
    EXPECT_GT(std::wstring(text).size(), head.size()) << "The reason is missing.";

    EXPECT_EQ(inputState().hwndCapture, nullptr);
    for (const HWND window : topLevelWindows("LauncherWindow"))
      EXPECT_FALSE(IsWindowEnabled(window));
    PostMessageA(boxes[0], WM_CLOSE, 0, 0);
    EXPECT_EQ(exitCode(), 1u);
  }

  const UniqueHandle job{CreateJobObjectA(nullptr, nullptr)};
  UniqueHandle process;
  PROCESS_INFORMATION ids{};
  HWND mainWindow = nullptr;
};

using Place = std::array<LONG, 4>;  // x, y, width, height

Place placeOf(HWND window) {
  const RECT bounds = boundsOf(window);
  return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

TEST_F(EndToEnd, AFirstStartShowsTwelveWindowsAndTheDefaultRows) {
  ASSERT_TRUE(start());
  RECT workArea;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  const LONG x = workArea.left + 70, y = workArea.top;

  std::vector<std::pair<Place, DWORD>> windows;
  for (const auto& group :
       {topLevelWindows("LauncherWindow"), childrenOf(mainWindow, "LauncherWindow")}) {
    for (const HWND window : group) {
      // Windows itself adds WS_CLIPSIBLINGS to every top-level window.
      windows.emplace_back(placeOf(window), GetWindowLongA(window, GWL_STYLE) & ~WS_CLIPSIBLINGS);
      EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE), WS_EX_ACCEPTFILES);
    }
  }
  constexpr DWORD popUp = WS_POPUP | WS_VISIBLE, child = WS_CHILD | WS_VISIBLE;
  std::vector<std::pair<Place, DWORD>> expected = {
      {{x, y, 950, 780}, popUp},     {{70, 0, 6, 745}, popUp},      {{1015, 0, 16, 745}, popUp},
      {{x + 187, y, 6, 745}, child}, {{x + 377, y, 6, 745}, child}, {{x + 567, y, 6, 745}, child},
      {{x + 757, y, 6, 745}, child},
  };
  std::ranges::sort(windows);
  std::ranges::sort(expected);
  EXPECT_EQ(windows, expected);

  const Texts heads[5] = {{"     EDIT LISTS     ", std::string(21, ' ')},
                          {"    UPDATE LISTS    ", std::string(21, ' ')}};
  for (int number = 1; number <= 5; ++number) {
    SCOPED_TRACE(number);
    const Place place = placeOf(column(number));
    EXPECT_EQ(place, (Place{x + 950 - 190 * number, y, 190, place[3]}));
    EXPECT_EQ(GetWindowLongA(column(number), GWL_EXSTYLE), WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES);
    EXPECT_TRUE(eventually([&] { return screenPixel(place[0] + 90, y + 400) == teal; }));

    Texts rows = heads[number - 1];
    rows.insert(rows.end(), {"       Google       ", "      BBC News      ", std::string(21, ' '),
                             "     Calculator     "});
    EXPECT_EQ(rowsOf(column(number)), rows);
  }
  EXPECT_TRUE(eventually([&] { return screenPixel(x + 190, y + 400) == teal; })) << "a bar";
}

TEST_F(EndToEnd, ACloseRequestHidesABarButEndsTheMainWindow) {
  ASSERT_TRUE(start());
  for (const HWND window : topLevelWindows("LauncherWindow")) {
    if (window == mainWindow)
      continue;
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(window) && !IsWindowVisible(window));
  }
  EXPECT_TRUE(IsWindowVisible(mainWindow));
  ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == mainWindow; }));
  pressKey(VK_F4, VK_MENU);
  EXPECT_EQ(exitCode(), 0u);
}

TEST_F(EndToEnd, TabMovesBetweenTheListBoxes) {
  ASSERT_TRUE(start());
  ASSERT_TRUE(eventually([&] { return inputState().hwndFocus == mainWindow; }));
  for (const auto& [modifier, number] : {std::pair{0, 1}, {0, 2}, {VK_SHIFT, 1}, {VK_SHIFT, 5}}) {
    pressKey(VK_TAB, static_cast<BYTE>(modifier));
    const HWND next = column(number);
    ASSERT_TRUE(eventually([&] { return inputState().hwndFocus == next; })) << number;
  }
}

TEST_F(EndToEnd, AnyBytesLoadAndStayAsTheyWere) {
  std::string noise(300'000, '\0');
  std::ranges::generate(noise, [random = std::mt19937()]() mutable { return char(random()); });
  const std::pair<const char*, std::string> files[] = {
      {"list1.txt", noise},
      {"list2.txt",
       "\xFF\xFE"
       "a\0\r\0\n\0b\0\r\0\n\0"s},
      {"list3.txt", std::string(1'000'000, 'x') + "\n" + std::string(1'000'000, 'y')},
      {"list4.txt", repeated("caption\ntarget\n", 70'000)},
      {"font.txt", noise.substr(1000)},
  };
  for (const auto& [name, bytes] : files)
    writeFile(name, bytes);

  ASSERT_TRUE(start());
  EXPECT_EQ(SendMessageA(column(4), LB_GETCOUNT, 0, 0), 70'000);
  click(rightButton, 3, 1);
  EXPECT_EQ(exitCode(), 0u);
  for (const auto& [name, bytes] : files)
    EXPECT_TRUE(readFile(name) == bytes) << name;
}

TEST_F(EndToEnd, ALockedListStopsTheStartAndIsLeftAlone) {
  writeFile("list4.txt", "mine\n");
  UniqueHandle lock = holdOpen("list4.txt", GENERIC_READ, FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  spawn();
  expectFatalStopOn("list4.txt");
  lock.reset();
  EXPECT_EQ(readFile("list4.txt"), "mine\n");
}

TEST_F(EndToEnd, ALockedListStopsAReloadInTheSameWay) {
  ASSERT_TRUE(start());
  const UniqueHandle lock = holdOpen("list4.txt", GENERIC_READ, 0);
  click(leftButton, 2, 1);
  expectFatalStopOn("list4.txt");
}

TEST_F(EndToEnd, AClickOrADoubleClickStartsAProgramOnceAndARightClickCloses) {
  const fs::path program = directory / "leave a trace.exe";
  fs::copy_file(u8"" LEAVE_TRACE_EXE, program);
  writeFile("list3.txt", "missing\nC:\\no such\\thing.exe\nclick\n" + program.string());
  writeFile("list4.txt", "double click\n" + program.string());
  ASSERT_TRUE(start());

  click(leftButton, 3, 1);
  click(leftButton, 3, 2);
  ASSERT_TRUE(eventually([] { return readFile("trace.txt") == "x"; }));

  click(leftButton, 4, 1);
  click(leftButton, 4, 1);
  click(rightButton, 5, 1);
  EXPECT_EQ(exitCode(), 0u);
  ASSERT_TRUE(allProgramsEnd());
  EXPECT_EQ(readFile("trace.txt"), "xx");
}

TEST_F(EndToEnd, AReloadShowsEditsAndMendsEvenAnAbsurdFont) {
  writeFile("font.txt", "Arial\n2147483647\n0\n");
  ASSERT_TRUE(start());
  const std::string defaultList = readFile("list4.txt");

  writeFile("font.txt", "Arial\n30\n0\n");
  writeFile("list3.txt", "edited\ntarget\n");
  fs::remove("list4.txt");
  click(leftButton, 2, 1);

  ASSERT_TRUE(eventually([&] {
    const LRESULT rowHeight = SendMessageA(column(5), LB_GETITEMHEIGHT, 0, 0);
    return rowHeight >= 40 && rowHeight < 60;  // 30 points are 40 pixels, plus the line spacing.
  }));
  EXPECT_EQ(rowsOf(column(3)), Texts{"       edited       "});
  EXPECT_EQ(rowsOf(column(4)), rowsOf(column(5)));
  EXPECT_EQ(readFile("list4.txt"), defaultList);
}

}  // namespace
