// The file font.txt: a face name, a point size and style bits, on a line each.
#pragma once

#include <string_view>

namespace launcher {

// Gives all five list boxes the font named by font.txt in the current directory, or the default
// font if that cannot be read. A missing line counts as an empty one. The file is never written.
void loadfont();

// The number that the text's decimal digits spell, whatever stands between them: "12.5" is 125.
// 0 without a digit, and at most 2147483647.
int seqtoint(std::string_view text);

}  // namespace launcher
