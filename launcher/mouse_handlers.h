// All that the launcher does once it has started: launching, reloading and closing.
#pragma once

#include <string>

#include "toolkit/toolkit.h"

namespace launcher {

inline constexpr toolkit::ControlId nonePressed = -1;

// The list box that took the last button press, left or right. A release counts only there.
inline toolkit::ControlId pressed = nonePressed;

// Gives each list box its mouse handler.
void attachhandlers();

// Opens a target through the shell, less its line breaks, if more than one character is left.
void doit(const std::string& target);

// Reloads the five columns and the font from their files.
void refresh();

}  // namespace launcher
