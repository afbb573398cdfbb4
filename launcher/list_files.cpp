#include "launcher/list_files.h"

#include <utility>

#include "launcher/text_file.h"

namespace launcher {
namespace {

// What a new file holds: its column's head, then the tail. Columns 3 to 5 have no head.
constexpr std::array<std::string_view, columns.size()> defaultHeads = {
    "EDIT LISTS\n\n+\n\n",
    "UPDATE LISTS\n\n\n+\n\n",
};
constexpr std::string_view defaultTail =
    "Google\nhttps://www.google.com/\n\n"
    "BBC News\nhttps://www.bbc.co.uk/news\n\n"
    "+\n\n"
    "Calculator\nC:\\windows\\system32\\calc.exe\n";

constexpr std::size_t captionWidth = 20;

std::string defaultContent(char digit) {
  return std::string(defaultHeads[digit - '1']).append(defaultTail);
}

[[noreturn]] void stopOnBadFile(const std::string& fname, DWORD error) {
  toolkit::fatalError("bad file number (-1)\n" + fname + "\n" + describeError(error));
}

// Empty lines are skipped, so a blank row is written as "+". A list box cannot centre its rows;
// spaces do it, in a fixed-width font.
std::string captionOf(std::string line) {
  line.pop_back();  // The line feed.
  if (line.starts_with('+'))
    line.front() = ' ';
  while (line.size() < captionWidth)
    line = ' ' + line + ' ';
  return line;
}

void loadEntries(TextFile& fn, const Column& column) {
  for (std::string line = readLine(fn); !line.empty(); line = readLine(fn)) {
    if (line == "\n")
      continue;
    std::string target = readLine(fn);
    // Without its row, a target would shift all later ones onto the wrong rows.
    if (toolkit::addItem(column.list, captionOf(std::move(line))))
      column.targets.push_back(std::move(target));
  }
}

}  // namespace

void loadlists(char digit) {
  const std::string fname = toolkit::getCurrentDirectory() + "\\list" + digit + ".txt";

  TextFile fn = openTextFile(fname);
  if (fn.error == ERROR_FILE_NOT_FOUND) {
    const DWORD error = createTextFile(fname, defaultContent(digit));
    if (error && error != ERROR_FILE_EXISTS)  // A file that has only just appeared is read.
      stopOnBadFile(fname, error);
    fn = openTextFile(fname);
  }

  loadEntries(fn, columnOf(digit));
  if (fn.error)
    stopOnBadFile(fname, fn.error);
}

}  // namespace launcher
