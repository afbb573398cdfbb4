// Reading and creating text files. Errors are Windows error codes; ERROR_SUCCESS means none.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace launcher {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// A file being read. Callers look only at the error.
struct TextFile {
  DWORD error = ERROR_SUCCESS;  // Why it did not open, or why a read failed.
  std::unique_ptr<void, HandleCloser> handle;
  std::array<char, 4096> buffer{};
  DWORD next = 0, end = 0;  // The unread bytes of the buffer.
};

// Opens a file for reading, and lets others read, write or delete it meanwhile.
// Only ERROR_FILE_NOT_FOUND says that there is no such file; after any other error there may be.
TextFile openTextFile(const std::string& fname);

// The next line, always with one line feed at its end. Empty at the end of the file and after an
// error. A Ctrl-Z counts as the end of the file, but only for the read that meets it.
std::string readLine(TextFile& fn);

// Writes a new file, with CR LF for each line feed: the whole text, or no file at all.
// A file that is already there is left alone, and the error is ERROR_FILE_EXISTS.
[[nodiscard]] DWORD createTextFile(const std::string& fname, std::string_view text);

// The text without its carriage returns and line feeds, wherever they stand.
std::string withoutLineBreaks(std::string text);

// The system's own words for an error.
std::string describeError(DWORD error);

}  // namespace launcher
