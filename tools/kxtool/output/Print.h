// kxtool writes all its text as UTF-8, whatever the locale.
#ifndef KXTOOL_PRINT_H
#define KXTOOL_PRINT_H

#include <cstddef>
#include <iosfwd>
#include <string>

#include <wx/string.h>

namespace kxtool {

void Print(std::ostream& stream, const wxString& text);
// Text that is UTF-8 already, such as a JSON document.
void PrintUtf8(std::ostream& stream, const std::string& text);

// What show's renderers gather before they write it: large enough that a
// write is rare, small beside the text of a large set.
const size_t kPrintAt = 1 << 16;

}  // namespace kxtool

#endif  // KXTOOL_PRINT_H
