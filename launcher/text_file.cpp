#include "launcher/text_file.h"

namespace launcher {
namespace {

constexpr std::size_t longestName = 258;
constexpr int endOfFile = -1;
constexpr int ctrlZ = 26;

TextFile openFile(const std::string& fname, DWORD access, DWORD sharing, DWORD disposition) {
  TextFile fn;
  if (fname.size() > longestName) {
    fn.error = ERROR_FILENAME_EXCED_RANGE;
    return fn;
  }
  const HANDLE handle = CreateFileA(fname.c_str(), access, sharing, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE)
    fn.error = GetLastError();
  else
    fn.handle.reset(handle);
  return fn;
}

int readByte(TextFile& fn) {
  if (fn.next == fn.end && !fn.error) {
    fn.next = fn.end = 0;
    if (!ReadFile(fn.handle.get(), fn.buffer.data(), static_cast<DWORD>(fn.buffer.size()), &fn.end,
                  nullptr))
      fn.error = GetLastError();
  }
  return fn.next < fn.end ? static_cast<unsigned char>(fn.buffer[fn.next++]) : endOfFile;
}

// A carriage return is taken for the first half of CR LF without a look at the second. So a lone
// one vanishes, and of two in a row the second stays.
int readCharacter(TextFile& fn) {
  int byte = readByte(fn);
  if (byte == '\r')
    byte = readByte(fn);
  return byte == ctrlZ ? endOfFile : byte;
}

DWORD writeText(const TextFile& fn, std::string_view text) {
  std::string bytes;
  for (const char c : text) {
    if (c == '\n')
      bytes += '\r';
    bytes += c;
  }
  DWORD written = 0;
  if (!WriteFile(fn.handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                 nullptr))
    return GetLastError();
  return written == bytes.size() ? ERROR_SUCCESS : ERROR_DISK_FULL;
}

}  // namespace

TextFile openTextFile(const std::string& fname) {
  return openFile(fname, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  OPEN_EXISTING);
}

std::string readLine(TextFile& fn) {
  std::string line;
  int c;
  while ((c = readCharacter(fn)) != '\n' && c != endOfFile)
    line += static_cast<char>(c);
  if (fn.error || (c == endOfFile && line.empty()))
    return {};
  line += '\n';
  return line;
}

DWORD createTextFile(const std::string& fname, std::string_view text) {
  TextFile fn = openFile(fname, GENERIC_WRITE, 0, CREATE_NEW);
  if (fn.error)
    return fn.error;

  DWORD error = writeText(fn, text);
  if (!CloseHandle(fn.handle.release()) && !error)
    error = GetLastError();
  if (error)  // A cut-off file would pass for the user's own from then on.
    DeleteFileA(fname.c_str());
  return error;
}

std::string withoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

std::string describeError(DWORD error) {
  std::array<char, 512> text;
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                     text.data(), static_cast<DWORD>(text.size()), nullptr);
  return length ? std::string(text.data(), length) : "System error " + std::to_string(error);
}

}  // namespace launcher
