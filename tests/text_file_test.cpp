#include "launcher/text_file.h"

#include "tests/support.h"

DECLARE_IMPORT(CloseHandle);
DECLARE_IMPORT(WriteFile);

namespace launcher {
namespace {

using TextFiles = InEmptyDirectory;

TEST_F(TextFiles, LinesFollowTheRulesForCarriageReturnAndCtrlZ) {
  const std::string bufferLessOne(4095, 'x');
  const std::pair<std::string, Texts> cases[] = {
      {"", {}},
      {"a\r\nb\n\r\nlast", {"a\n", "b\n", "\n", "last\n"}},
      {"a\rb\r", {"ab\n"}},
      {"a\r\rb\r\r\n", {"a\rb\r\n"}},
      {"a\n\r", {"a\n"}},
      {"a\032b\n", {"a\n", "b\n"}},
      {"\032a\n", {"", "a\n"}},
      {"a\r\032b", {"a\n", "b\n"}},
      {"\xEF\xBB\xBF\0\xFF\n"s, {"\xEF\xBB\xBF\0\xFF\n"s}},
      {bufferLessOne + "\r\rb", {bufferLessOne + "\rb\n"}},
  };
  for (const auto& [bytes, lines] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    writeFile("file.txt", bytes);
    TextFile fn = openTextFile("file.txt");
    for (const std::string& line : lines)
      EXPECT_EQ(readLine(fn), line);
    EXPECT_EQ(readLine(fn), "");
    EXPECT_EQ(fn.error, ERROR_SUCCESS);
  }
}

TEST_F(TextFiles, NamesStopAt258Characters) {
  std::string fname = directory.string() + "\\";
  fname.resize(258, 'n');
  EXPECT_EQ(createTextFile(fname, "a"), ERROR_SUCCESS);
  EXPECT_EQ(openTextFile(fname).error, ERROR_SUCCESS);

  fname += 'n';
  EXPECT_EQ(createTextFile(fname, "a"), ERROR_FILENAME_EXCED_RANGE);
  EXPECT_EQ(openTextFile(fname).error, ERROR_FILENAME_EXCED_RANGE);
}

TEST_F(TextFiles, AFileThatWasNotWrittenWholeIsRemoved) {
  {
    Replace shortWrite(
        __imp_WriteFile, [](HANDLE file, LPCVOID bytes, DWORD size, LPDWORD written, LPOVERLAPPED) {
          return Replace<decltype(WriteFile)>::real(file, bytes, size / 2, written, nullptr);
        });
    EXPECT_EQ(createTextFile("short.txt", "some text\n"), ERROR_DISK_FULL);
  }
  {
    Replace failingClose(__imp_CloseHandle, [](HANDLE file) {
      Replace<decltype(CloseHandle)>::real(file);
      SetLastError(ERROR_NETNAME_DELETED);
      return FALSE;
    });
    EXPECT_EQ(createTextFile("unclosed.txt", "some text\n"), ERROR_NETNAME_DELETED);
  }
  EXPECT_TRUE(std::filesystem::is_empty(directory));
}

}  // namespace
}  // namespace launcher
