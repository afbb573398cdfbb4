// The five columns, and the files list1.txt to list5.txt that fill them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "launcher/main_window.h"

namespace launcher {

// One target for each row of a list box, in the rows' order. Each is its line as it was read, with
// the line feed.
using Targets = std::vector<std::string>;
inline Targets targets1, targets2, targets3, targets4, targets5;

struct Column {
  char digit;
  const toolkit::ControlId& list;
  Targets& targets;
};

inline constexpr std::array<Column, 5> columns{{
    {'1', List1, targets1},
    {'2', List2, targets2},
    {'3', List3, targets3},
    {'4', List4, targets4},
    {'5', List5, targets5},
}};

constexpr const Column& columnOf(char digit) { return columns[digit - '1']; }

// Appends the entries of a column's file in the current directory to its list box and its targets.
// A missing file is first written with the default entries; one that exists is never written to.
// Stops with a fatal error if the file can be neither read nor created.
void loadlists(char digit);

}  // namespace launcher
