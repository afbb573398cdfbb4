#include "launcher/mouse_handlers.h"

#include "launcher/font_file.h"
#include "launcher/list_files.h"
#include "launcher/main_window.h"
#include "launcher/text_file.h"

namespace launcher {
namespace {

using toolkit::ControlId;
using toolkit::Event;
using toolkit::MouseParams;

void onLeftRelease(const Column& column) {
  const int index = toolkit::getIndex(column.list);
  // Cleared before anything is done, so that the second release of a double click does nothing.
  pressed = nonePressed;

  if (index == 0)
    return;
  if (index == 1 && column.digit == '1')
    toolkit::shellExecute("open", toolkit::getCurrentDirectory(), SW_SHOWNORMAL);
  else if (index == 1 && column.digit == '2')
    refresh();
  else
    doit(column.targets[index - 1]);
}

void onMouse(char digit, ControlId self, const MouseParams& params) {
  switch (params.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      pressed = self;
      break;
    case WM_LBUTTONUP:
      if (pressed == self)
        onLeftRelease(columnOf(digit));
      break;
    case WM_RBUTTONUP:
      if (pressed == self)
        toolkit::closeWindow(mainWin);
      break;
  }
}

void List1_onClick(ControlId self, Event, const MouseParams& params) { onMouse('1', self, params); }
void List2_onClick(ControlId self, Event, const MouseParams& params) { onMouse('2', self, params); }
void List3_onClick(ControlId self, Event, const MouseParams& params) { onMouse('3', self, params); }
void List4_onClick(ControlId self, Event, const MouseParams& params) { onMouse('4', self, params); }
void List5_onClick(ControlId self, Event, const MouseParams& params) { onMouse('5', self, params); }

}  // namespace

void attachhandlers() {
  constexpr std::array handlers{List1_onClick, List2_onClick, List3_onClick, List4_onClick,
                                List5_onClick};
  for (std::size_t i = 0; i < columns.size(); ++i)
    toolkit::setHandler(columns[i].list, Event::mouse, handlers[i]);
}

void doit(const std::string& target) {
  // The shell gets a copy: a reload may free the target itself while the shell is still at work.
  const std::string cleaned = withoutLineBreaks(target);
  if (cleaned.size() > 1)
    toolkit::shellExecute("open", cleaned, SW_SHOWNORMAL);
}

void refresh() {
  for (const Column& column : columns)
    column.targets.clear();
  for (const Column& column : columns)
    toolkit::deleteItem(column.list, toolkit::Rows::all);
  for (const Column& column : columns)
    loadlists(column.digit);
  loadfont();
}

}  // namespace launcher
