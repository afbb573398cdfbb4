#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "launcher/text_file.h"

using namespace std::string_literals;
using Texts = std::vector<std::string>;
using UniqueHandle = std::unique_ptr<void, launcher::HandleCloser>;

void writeFile(const std::string& name, const std::string& bytes);
std::string readFile(const std::string& name);  // Empty if there is none.
UniqueHandle holdOpen(const std::string& name, DWORD access, DWORD sharing);
std::string repeated(const std::string& text, int times);

// These work on another process's windows as well.
Texts rowsOf(HWND list);
RECT boundsOf(HWND window);
LPARAM pointOnRow(HWND list, int row);  // Rows count from 1.

// Sends this program's calls of one Windows function elsewhere for a while, through its import
// table. For what cannot be had for real: a full disk, say, or a shell that opens nothing.
template <typename Function>
class Replace {
 public:
  Replace(Function*& import, std::type_identity_t<Function*> standIn) : import_(import) {
    DWORD previous;
    VirtualProtect(&import_, sizeof import_, PAGE_EXECUTE_READWRITE, &previous);
    real = std::exchange(import_, standIn);
  }
  Replace(const Replace&) = delete;
  ~Replace() { import_ = real; }

  static inline Function* real;

 private:
  Function*& import_;
};
#define DECLARE_IMPORT(name) extern "C" decltype(name)* __imp_##name

// Expects the statement, run in a process of its own, to show a matching message and exit with 1.
#define EXPECT_FATAL(statement, pattern) \
  EXPECT_EXIT(printMessageBoxOf([&] { statement; }), testing::ExitedWithCode(1), pattern)
void printMessageBoxOf(const std::function<void()>& action);

// Makes an empty directory, with a space in its name, the current one.
class InEmptyDirectory : public testing::Test {
 protected:
  InEmptyDirectory();
  ~InEmptyDirectory() override;

  const std::filesystem::path directory;
};

// Adds the launcher's twelve windows, in this process, with nothing loaded into them.
class WithWindows : public InEmptyDirectory {
 protected:
  WithWindows();
  ~WithWindows() override;

  // Calls the action from the message loop, with the main window open, and then closes that.
  static void whileOpen(std::function<void()> action);
};
