#include "launcher/font_file.h"

#include <tuple>

#include "launcher/list_files.h"
#include "tests/support.h"
#include "toolkit/control.h"

namespace launcher {
namespace {

using toolkit::windowOf;
using FontFile = WithWindows;

// The face, the character height, and a letter each for bold, italic, underlined and struck out.
using Font = std::tuple<std::string, int, std::string>;

HFONT fontHandleOf(toolkit::ControlId list) {
  return reinterpret_cast<HFONT>(SendMessageA(windowOf(list), WM_GETFONT, 0, 0));
}

void expectFont(const Font& expected) {
  for (const Column& column : columns) {
    LOGFONTA font{};
    GetObjectA(fontHandleOf(column.list), sizeof font, &font);
    const std::string style = ""s + (font.lfWeight == 700 ? "b" : "") + (font.lfItalic ? "i" : "") +
                              (font.lfUnderline ? "u" : "") + (font.lfStrikeOut ? "s" : "");
    EXPECT_EQ(Font(font.lfFaceName, -font.lfHeight, style), expected) << column.digit;
  }
}

void loadFontFrom(const std::string& bytes) {
  writeFile("font.txt", bytes);
  loadfont();
  EXPECT_EQ(readFile("font.txt"), bytes);
}

TEST(Seqtoint, KeepsOnlyTheDigitsAndNeverOverflows) {
  const std::pair<std::string, int> cases[] = {
      {"", 0},
      {"abc/:\xB2\n", 0},
      {" 13pt \n", 13},
      {"-5", 5},
      {"12.5", 125},
      {std::string(100, '0') + "13", 13},
      {"2147483646", 2147483646},
      {"2147483648", 2147483647},
      {"1" + std::string(100, '0'), 2147483647},
  };
  for (const auto& [text, number] : cases)
    EXPECT_EQ(seqtoint(text), number) << text;
}

// Heights are for 96 pixels an inch, which is what Windows tells a program that does not scale.
TEST_F(FontFile, ThreeLinesSetTheFontOfAllColumns) {
  const std::pair<std::string, Font> cases[] = {
      {"Courier New\r\n10\r\n0\r\n99\r\n", {"Courier New", 13, ""}},
      {" Ari\r\ral \n11\n15", {" Arial ", 14, "bius"}},  // 14.67 is not rounded up.
      {"Arial\n12.5\n17\n", {"Arial", 166, "b"}},
      {"Arial\nlarge\n6\n", {"Arial", 0, "iu"}},
      {"Arial\n99999999999\n8\n", {"Arial", 780, "s"}},
      {std::string(40, 'f') + "\n9", {std::string(31, 'f'), 12, ""}},
      {"", {"", 0, ""}},
  };
  for (const auto& [bytes, font] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    loadFontFrom(bytes);
    expectFont(font);
  }
}

TEST_F(FontFile, AMissingOrLockedFileMeansTheDefaultFontWhichIsMadeOnce) {
  loadfont();
  expectFont({"Consolas", 17, "bi"});
  EXPECT_FALSE(std::filesystem::exists("font.txt"));
  const HFONT first = fontHandleOf(List1);

  loadFontFrom("Arial\n10\n0\n");
  const UniqueHandle lock = holdOpen("font.txt", GENERIC_READ, 0);
  loadfont();
  for (const Column& column : columns)
    EXPECT_EQ(fontHandleOf(column.list), first);
}

// With rows enough for the scroll bar to come and go, which is when Wine trims a list box.
TEST_F(FontFile, ListBoxesStayWithinOneRowOfTheirHeight) {
  writeFile("list3.txt", repeated("caption\ntarget\n", 30));
  loadlists('3');
  for (const char* size : {"13", "30", "9", "125", "11", "5000", "8", "47", "13"}) {
    loadFontFrom("Arial\n"s + size);
    toolkit::resumeRedraw();
    const RECT bounds = boundsOf(windowOf(List3));
    const LONG missing = 780 - (bounds.bottom - bounds.top);
    EXPECT_GE(missing, 0) << size;
    EXPECT_LT(missing, SendMessageA(windowOf(List3), LB_GETITEMHEIGHT, 0, 0)) << size;
  }
}

}  // namespace
}  // namespace launcher
