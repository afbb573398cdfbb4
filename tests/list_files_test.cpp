#include "launcher/list_files.h"

#include <cstring>

#include "tests/support.h"
#include "toolkit/control.h"

DECLARE_IMPORT(CreateFileA);
DECLARE_IMPORT(ReadFile);
DECLARE_IMPORT(WriteFile);

namespace launcher {
namespace {

using toolkit::windowOf;
using ListFiles = WithWindows;

void loadIntoColumn3(const std::string& bytes) {
  toolkit::deleteItem(List3, toolkit::Rows::all);
  targets3.clear();
  writeFile("list3.txt", bytes);
  loadlists('3');
  EXPECT_EQ(readFile("list3.txt"), bytes);
}

TEST_F(ListFiles, MissingFilesAreWrittenAndThenRead) {
  for (const Column& column : columns)
    loadlists(column.digit);

  const std::string tail =
      "Google\r\nhttps://www.google.com/\r\n\r\nBBC News\r\nhttps://www.bbc.co.uk/news\r\n\r\n"
      "+\r\n\r\nCalculator\r\nC:\\windows\\system32\\calc.exe\r\n";
  EXPECT_EQ(readFile("list1.txt"), "EDIT LISTS\r\n\r\n+\r\n\r\n" + tail);
  EXPECT_EQ(readFile("list2.txt"), "UPDATE LISTS\r\n\r\n\r\n+\r\n\r\n" + tail);
  for (const char* name : {"list3.txt", "list4.txt", "list5.txt"})
    EXPECT_EQ(readFile(name), tail) << name;

  EXPECT_EQ(targets2,
            (Targets{"\n", "\n", "https://www.google.com/\n", "https://www.bbc.co.uk/news\n", "\n",
                     "C:\\windows\\system32\\calc.exe\n"}));
}

TEST_F(ListFiles, EntriesBecomeCentredRowsWithTheirTargets) {
  const std::string a = "          a          ", b = "          b          ", blank(21, ' ');
  const struct {
    std::string bytes;
    Texts rows;
    Targets targets;
  } cases[] = {
      {"", {}, {}},
      {"\r\n\n\r\n", {}, {}},
      {"a\r\none\r\n\r\n\r\nb\ntwo", {a, b}, {"one\n", "two\n"}},
      {"a\n\nb\n", {a, b}, {"\n", ""}},
      {" \none\n+\n+two\n", {blank, blank}, {"one\n", "+two\n"}},
      {"++a+", {"         +a+        "}, {""}},
      {"eighteen character", {" eighteen character "}, {""}},
      {"nineteen characters", {" nineteen characters "}, {""}},
      {"twenty, all in a row", {"twenty, all in a row"}, {""}},
      {"b\none\n\032a\ntwo\n", {b}, {"one\n"}},
      {"b\n\032a\ntwo\n", {b, a}, {"", "two\n"}},
  };
  for (const auto& [bytes, rows, targets] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    loadIntoColumn3(bytes);
    EXPECT_EQ(rowsOf(windowOf(List3)), rows);
    EXPECT_EQ(targets3, targets);
  }
}

TEST_F(ListFiles, ARefusedRowGetsNoTarget) {
  static WNDPROC inner;
  const WNDPROC refuseSome = [](HWND list, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == LB_ADDSTRING && std::strstr(reinterpret_cast<char*>(lParam), "refused"))
      return LB_ERRSPACE;
    return CallWindowProcA(inner, list, message, wParam, lParam);
  };
  inner = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(windowOf(List3), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(refuseSome)));

  loadIntoColumn3("a\none\nrefused\ntwo\nc\nthree\n");
  EXPECT_EQ(rowsOf(windowOf(List3)).size(), 2u);
  EXPECT_EQ(targets3, (Targets{"one\n", "three\n"}));
}

TEST_F(ListFiles, AFileThatAnEditorHoldsOpenIsRead) {
  writeFile("list3.txt", "a\nmine\n");
  const UniqueHandle editor = holdOpen("list3.txt", GENERIC_WRITE | DELETE, FILE_SHARE_READ);
  loadlists('3');
  EXPECT_EQ(targets3, Targets{"mine\n"});
}

TEST_F(ListFiles, AFileThatAppearsAtTheLastMomentIsReadAndNotOverwritten) {
  Replace race(__imp_CreateFileA, [](auto name, DWORD access, auto... rest) {
    if (access & GENERIC_WRITE)
      writeFile(name, "a\nmine\n");
    return Replace<decltype(CreateFileA)>::real(name, access, rest...);
  });
  loadlists('3');
  EXPECT_EQ(readFile("list3.txt"), "a\nmine\n");
  EXPECT_EQ(targets3, Targets{"mine\n"});
}

TEST_F(ListFiles, AFileThatCannotBeWrittenOrReadIsFatal) {
  const auto loadWithFailing = [](auto& import, char digit) {
    Replace failing(import, [](auto...) {
      SetLastError(ERROR_IO_DEVICE);
      return FALSE;
    });
    loadlists(digit);
  };
  EXPECT_FATAL(loadWithFailing(__imp_WriteFile, '1'), "bad file number \\(-1\\)\n.*list1.txt\n.");
  EXPECT_FALSE(std::filesystem::exists("list1.txt"));

  EXPECT_FATAL(loadWithFailing(__imp_ReadFile, '2'), "bad file number \\(-1\\)\n.*list2.txt\n.");

  std::filesystem::create_directory("list3.txt");
  EXPECT_FATAL(loadlists('3'), "bad file number \\(-1\\)\n.*list3.txt\n.");
}

}  // namespace
}  // namespace launcher
