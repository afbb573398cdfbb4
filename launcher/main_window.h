// The launcher's twelve windows.
#pragma once

#include "toolkit/toolkit.h"

namespace launcher {

inline toolkit::ControlId mainWin;
inline toolkit::ControlId bar1, bar2, bar3, bar4, bar5, bar6;  // From left to right.
inline toolkit::ControlId List1, List2, List3, List4, List5;   // From right to left.

// Creates and colours all twelve and shows the bars. The main window stays hidden, and so do its
// children: only the two outer bars appear.
void createwindows();

}  // namespace launcher
