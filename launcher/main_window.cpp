#include "launcher/main_window.h"

namespace launcher {
namespace {

using toolkit::ControlClass;

struct Placement {
  toolkit::ControlId& id;
  toolkit::Bounds bounds;
  DWORD flags = 0;
};

constexpr toolkit::Bounds mainBounds{70, 0, 950, 780};

// The bars cover the list boxes' side borders. The outer two are pop-ups, so theirs are screen
// positions, which do not follow the main window when a taskbar moves it.
constexpr Placement bars[] = {
    {bar1, {70, 0, 6, 745}, WS_POPUP},     // the left edge
    {bar2, {187, 0, 6, 745}, WS_CHILD},    // between columns 5 and 4
    {bar3, {377, 0, 6, 745}, WS_CHILD},    // 4 and 3
    {bar4, {567, 0, 6, 745}, WS_CHILD},    // 3 and 2
    {bar5, {757, 0, 6, 745}, WS_CHILD},    // 2 and 1
    {bar6, {1015, 0, 16, 745}, WS_POPUP},  // the right edge
};

constexpr Placement lists[] = {
    {List1, {760, 0, 190, 780}},  // the rightmost
    {List2, {570, 0, 190, 780}},  //
    {List3, {380, 0, 190, 780}},  //
    {List4, {190, 0, 190, 780}},  //
    {List5, {0, 0, 190, 780}},    // the leftmost
};

constexpr toolkit::Color teal{0, 128, 128};
constexpr COLORREF white = RGB(255, 255, 255);

}  // namespace

void createwindows() {
  mainWin = toolkit::create(ControlClass::window, "", toolkit::noParent, mainBounds, {WS_POPUP});
  for (const Placement& bar : bars)
    bar.id = toolkit::create(ControlClass::window, "", mainWin, bar.bounds, {bar.flags});
  for (const Placement& list : lists)
    list.id = toolkit::create(ControlClass::listBox, "", mainWin, list.bounds, list.flags);

  toolkit::setWindowBackColor({List1, List2, List3, List4, List5}, teal);
  toolkit::setWindowBackColor({bar1, bar2, bar3, bar4, bar5, bar6}, teal);
  for (const Placement& list : lists)
    toolkit::setTextColor(list.id, white);

  for (const Placement& bar : bars)
    toolkit::openWindow(bar.id, SW_SHOWNORMAL);
}

}  // namespace launcher
