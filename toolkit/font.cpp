#include "toolkit/control.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace toolkit {
namespace {

constexpr int pointsPerInch = 72;
constexpr int tallestSettableRow = 255;  // The limit of LB_SETITEMHEIGHT.

// Capped, because far taller characters make a list box slow to paint and deaf to clicks.
LONG characterHeight(const Control& list, int points) {
  const HDC dc = GetDC(list.window);
  const std::int64_t pixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(list.window, dc);
  const std::int64_t pixels = points * pixelsPerInch / pointsPerInch;  // MulDiv would round.
  return static_cast<LONG>(std::min<std::int64_t>(pixels, list.createdBounds.height));
}

LOGFONTA describe(const std::string& face, LONG height, int style) {
  LOGFONTA description{};
  description.lfHeight = -height;  // Negative: of the characters, not of their cells.
  description.lfWeight = (style & bold) ? FW_BOLD : FW_DONTCARE;
  description.lfItalic = (style & italic) != 0;
  description.lfUnderline = (style & underline) != 0;
  description.lfStrikeOut = (style & strikeOut) != 0;
  description.lfCharSet = DEFAULT_CHARSET;
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  return description;
}

// Null if the font cannot be made, which a list box takes for the system font.
HFONT findOrCreateFont(const LOGFONTA& description) {
  for (const Font& font : state.fonts) {
    if (std::memcmp(&font.description, &description, sizeof description) == 0)
      return font.handle.get();
  }
  state.fonts.push_back({description, UniqueGdiObject<HFONT>(CreateFontIndirectA(&description))});
  return state.fonts.back().handle.get();
}

// Each new font trims a list box to whole rows, and it never grows back by itself. Given its first
// size again, it trims once, from there.
void restoreHeight(const Control& list) {
  RECT outer, inner;
  GetWindowRect(list.window, &outer);
  GetClientRect(list.window, &inner);
  const LONG frame = (outer.bottom - outer.top) - inner.bottom;

  // Where not even one whole row fits, the trim could leave nothing to click on.
  if (SendMessageA(list.window, LB_GETITEMHEIGHT, 0, 0) > list.createdBounds.height - frame)
    SendMessageA(list.window, LB_SETITEMHEIGHT, 0, tallestSettableRow);

  SetWindowPos(list.window, nullptr, 0, 0, list.createdBounds.width, list.createdBounds.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void setFont(std::initializer_list<ControlId> ids, const std::string& face, int points, int style) {
  for (const ControlId id : ids) {
    Control& list = controlOf(id);
    const HFONT font = findOrCreateFont(describe(face, characterHeight(list, points), style));
    if (font == reinterpret_cast<HFONT>(SendMessageA(list.window, WM_GETFONT, 0, 0)))
      continue;  // Resizing for nothing would make the bottom edge flicker.
    holdRedraw(list);
    SendMessageA(list.window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    restoreHeight(list);
  }
}

}  // namespace toolkit
