#include "tests/support.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "launcher/list_files.h"
#include "toolkit/control.h"

namespace fs = std::filesystem;

DECLARE_IMPORT(MessageBoxA);

void writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream file(name, std::ios::binary);
  EXPECT_TRUE(file << bytes << std::flush) << name;
}

std::string readFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

UniqueHandle holdOpen(const std::string& name, DWORD access, DWORD sharing) {
  const HANDLE file =
      CreateFileA(name.c_str(), access, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE) << name;
  return UniqueHandle(file);
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  while (times--)
    result += text;
  return result;
}

Texts rowsOf(HWND list) {
  Texts rows;
  for (LRESULT i = 0, count = SendMessageW(list, LB_GETCOUNT, 0, 0); i < count; ++i) {
    // Wine passes only the wide form between processes.
    std::wstring text(SendMessageW(list, LB_GETTEXTLEN, i, 0), L'\0');
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    rows.emplace_back(text.begin(), text.end());
  }
  return rows;
}

RECT boundsOf(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return bounds;
}

LPARAM pointOnRow(HWND list, int row) {
  return MAKELPARAM(90, (row - 1) * SendMessageW(list, LB_GETITEMHEIGHT, 0, 0) + 5);
}

void printMessageBoxOf(const std::function<void()>& action) {
  Replace box(__imp_MessageBoxA, [](HWND, LPCSTR text, LPCSTR title, UINT) {
    std::fprintf(stderr, "%s\n%s", title, text);
    return std::fflush(stderr);
  });
  action();
}

// Named for the test, so that the process of an EXPECT_FATAL, which never tidies up, shares it.
InEmptyDirectory::InEmptyDirectory()
    : directory(fs::temp_directory_path() /
                ("launcher "s + testing::UnitTest::GetInstance()->current_test_info()->name())) {
  fs::create_directory(directory);
  for (const fs::path& leftover : fs::directory_iterator(directory))
    fs::remove_all(leftover);
  fs::current_path(directory);
}

InEmptyDirectory::~InEmptyDirectory() {
  fs::current_path(directory.parent_path());
  std::error_code stillInUse;
  fs::remove_all(directory, stillInUse);
}

WithWindows::WithWindows() {
  for (const launcher::Column& column : launcher::columns)
    column.targets.clear();
  launcher::createwindows();
}

WithWindows::~WithWindows() {
  if (toolkit::windowOf(launcher::mainWin))
    whileOpen([] {});
}

void WithWindows::whileOpen(std::function<void()> action) {
  static std::function<void()> pending;
  pending = std::move(action);
  SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    std::exchange(pending, nullptr)();
    if (toolkit::windowOf(launcher::mainWin))
      toolkit::closeWindow(launcher::mainWin);
  });
  toolkit::WinMain(launcher::mainWin, 0);
  EXPECT_FALSE(pending) << "The message loop ended before the test began.";

  MSG quit;  // Would end the next test's loop.
  PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}
