// All that the launcher asks of the window system and the shell. Windows are named by id, texts are
// in the ANSI code page, and every call is made on the one thread that runs the message loop.
#pragma once

#include <windows.h>  // Callers pass its WS_, SW_ and WM_ constants, but never a handle.

#include <initializer_list>
#include <string>

namespace toolkit {

// Windows

using ControlId = int;  // Positive, and good until WinMain returns.
inline constexpr ControlId noParent = 0;

enum class ControlClass {
  window,   // Hidden until it is opened. A close request hides it, unless it is the main window.
  listBox,  // Appears with its parent. Unsorted, with at most one row selected, and a Tab stop.
};

struct Bounds {
  int x, y, width, height;
};

struct Color {
  BYTE red, green, blue;
};

// Makes a window, or stops with a fatal error. One without a parent is placed from the corner of
// the work area, a child in its parent's client area, and an owned pop-up on the screen.
// A list of flags replaces the class's default style; a single number is added to it.
ControlId create(ControlClass controlClass, const char* caption, ControlId parent, Bounds bounds,
                 std::initializer_list<DWORD> flags);
ControlId create(ControlClass controlClass, const char* caption, ControlId parent, Bounds bounds,
                 DWORD flags);

// Sets the background of each window; in a list box, both behind the rows and below them.
void setWindowBackColor(std::initializer_list<ControlId> ids, Color color);

// Shows the window, paints it at once and gives it the keyboard focus.
void openWindow(ControlId id, int showMode);

// Hides the window or, if it is the main window, destroys it and all others before returning.
void closeWindow(ControlId id);

// Opens the window as the main window and handles messages until it is closed; then frees all that
// the toolkit holds. Show mode 0 stands for SW_SHOWNORMAL.
void WinMain(ControlId id, int showMode);

// List boxes
//
// Changes of rows and font reach the screen together, in one repaint, when the running handler
// returns or a window is opened.

// Appends a row, which shows the text up to its first zero byte. False if the list box refuses it.
[[nodiscard]] bool addItem(ControlId id, const std::string& text);

// Removes the rows, and the selection with them.
enum class Rows { all = -1 };
void deleteItem(ControlId id, Rows rows);

// The selected row, counted from 1, or 0 if there is none.
int getIndex(ControlId id);

// Sets the colour of the rows' texts.
void setTextColor(ControlId id, COLORREF color);

// Sets the font of each list box. The face is cut to 31 characters and the character height to the
// list box's own; 0 points mean the system's default height. Unknown style bits are ignored.
enum FontStyle { bold = 1, italic = 2, underline = 4, strikeOut = 8 };
void setFont(std::initializer_list<ControlId> ids, const std::string& face, int points, int style);

// The mouse

enum class Event { mouse };

struct MouseParams {
  UINT message;  // WM_MOUSEMOVE, WM_MOUSEWHEEL, or a message of the left or the right button.
  int x, y;      // In the list box's client area.
  UINT keys;     // The MK_ flags of the buttons and modifier keys held.
  int notches;   // How far the wheel turned, rounded down; 0 for the other messages.
};

using Handler = void (*)(ControlId self, Event event, const MouseParams& params);

// Has the handler called before the list box itself gets each mouse message. It may close the
// main window.
void setHandler(ControlId id, Event event, Handler handler);

// The system

// As the system spells it, so with a final backslash only at a drive's root. Empty on failure.
std::string getCurrentDirectory();

// Hands the whole text to the shell, or nothing if it holds a zero byte. Failures go unreported.
// The shell may handle messages meanwhile, so handlers may run and windows close during the call.
void shellExecute(const char* verb, const std::string& file, int showMode);

// Shows the text in a message box that shuts off all other windows, then exits with code 1.
[[noreturn]] void fatalError(const std::string& text);

}  // namespace toolkit
