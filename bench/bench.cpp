// Usage: bench LAUNCHER-EXE BARE-EXE
// Runs the two in turn, and prints the medians of what it measures and their ratios.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int runs = 31;
constexpr int reloadsPerRun = 5;

struct Samples {
  std::vector<double> start, reload, workingSet;
};

void require(bool condition, const char* failure) {
  if (!condition) {
    std::fprintf(stderr, "bench: %s\n", failure);
    std::exit(1);
  }
}

double millisecondsSince(Clock::time_point then) {
  return std::chrono::duration<double, std::milli>(Clock::now() - then).count();
}

HWND waitForMainWindow(const PROCESS_INFORMATION& program) {
  for (;;) {
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, nullptr, nullptr));) {
      if (GetWindowThreadProcessId(window, nullptr) == program.dwThreadId &&
          IsWindowVisible(window) && FindWindowExA(window, nullptr, "ListBox", nullptr))
        return window;
    }
    require(WaitForSingleObject(program.hProcess, 1) == WAIT_TIMEOUT, "the program ended early");
  }
}

// The answer to WM_NULL comes only after the paint that emptied the last update region.
void waitUntilPainted(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    while (GetUpdateRect(child, nullptr, FALSE))
      SendMessageA(window, WM_NULL, 0, 0);
  }
  SendMessageA(window, WM_NULL, 0, 0);
}

void measure(const fs::path& exe, int rows, Samples& samples) {
  std::string commandLine = '"' + exe.string() + "\" " + std::to_string(rows);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION program;

  const Clock::time_point started = Clock::now();
  require(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &program),
          "the program did not start");
  const HWND window = waitForMainWindow(program);
  waitUntilPainted(window);
  samples.start.push_back(millisecondsSince(started));

  const HWND column2 = GetWindow(FindWindowExA(window, nullptr, "ListBox", nullptr), GW_HWNDNEXT);
  for (int i = 0; i < reloadsPerRun; ++i) {
    SendMessageA(column2, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(90, 5));
    const Clock::time_point released = Clock::now();
    SendMessageA(column2, WM_LBUTTONUP, 0, MAKELPARAM(90, 5));
    waitUntilPainted(window);
    samples.reload.push_back(millisecondsSince(released));
    require(SendMessageA(column2, LB_GETCURSEL, 0, 0) == LB_ERR &&
                SendMessageA(column2, LB_GETCOUNT, 0, 0) == rows,
            "the program did not reload");
  }

  PROCESS_MEMORY_COUNTERS memory;
  require(GetProcessMemoryInfo(program.hProcess, &memory, sizeof memory), "no memory figures");
  samples.workingSet.push_back(memory.WorkingSetSize / 1024.0 / 1024.0);

  PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(program.hProcess, INFINITE);
  CloseHandle(program.hThread);
  CloseHandle(program.hProcess);
}

void writeLists(int rows) {
  for (int column = 1; column <= 5; ++column) {
    std::ofstream file("list" + std::to_string(column) + ".txt");
    for (int row = 0; row < rows; ++row)
      file << "Calculator\nC:\\windows\\system32\\calc.exe\n";
  }
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void report(int rows, const char* figure, const std::vector<double>& launcher,
            const std::vector<double>& bare) {
  std::printf("%5d  %-18s %9.1f %9.1f %7.2f\n", rows, figure, median(launcher), median(bare),
              median(launcher) / median(bare));
}

}  // namespace

int main(int argc, char** argv) {
  require(argc == 3, "usage: bench LAUNCHER-EXE BARE-EXE");
  const fs::path launcherExe = fs::absolute(argv[1]), bareExe = fs::absolute(argv[2]);
  const fs::path directory = fs::temp_directory_path() / "launcher bench";
  fs::create_directory(directory);
  fs::current_path(directory);

  std::printf("%5s  %-18s %9s %9s %7s\n", "rows", "median", "launcher", "bare", "ratio");
  for (const int rows : {6, 2000}) {
    writeLists(rows);
    Samples launcher, bare;
    for (int run = 0; run < runs; ++run) {
      measure(launcherExe, rows, launcher);
      measure(bareExe, rows, bare);
    }
    report(rows, "start (ms)", launcher.start, bare.start);
    report(rows, "reload (ms)", launcher.reload, bare.reload);
    report(rows, "working set (MiB)", launcher.workingSet, bare.workingSet);
  }

  fs::current_path(directory.parent_path());
  fs::remove_all(directory);
}
