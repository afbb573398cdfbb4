#include "launcher/font_file.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>

#include "launcher/main_window.h"
#include "launcher/text_file.h"

namespace launcher {
namespace {

constexpr std::string_view defaultFontName = "Consolas";
constexpr int defaultFontSize = 13;
constexpr int defaultFontStyle = toolkit::bold | toolkit::italic;

}  // namespace

void loadfont() {
  const std::string fname = toolkit::getCurrentDirectory() + "\\font.txt";

  TextFile fn = openTextFile(fname);
  std::string fontName = withoutLineBreaks(readLine(fn));
  int fontSize = seqtoint(readLine(fn));
  int fontStyle = seqtoint(readLine(fn));
  if (fn.error) {
    fontName = defaultFontName;
    fontSize = defaultFontSize;
    fontStyle = defaultFontStyle;
  }

  toolkit::setFont({List1, List2, List3, List4, List5}, fontName, fontSize, fontStyle);
}

int seqtoint(std::string_view text) {
  constexpr std::int64_t largest = std::numeric_limits<int>::max();
  auto digits = text | std::views::filter([](char c) { return c >= '0' && c <= '9'; });

  std::int64_t number = 0;
  std::int64_t mult = 1;
  for (const char digit : digits | std::views::reverse) {
    number = std::min(number + (digit - '0') * mult, largest);
    mult = std::min(mult * 10, largest);
  }
  return static_cast<int>(number);
}

}  // namespace launcher
