// kxtool writes all its text as UTF-8, whatever the locale.
#ifndef KXTOOL_PRINT_H
#define KXTOOL_PRINT_H

#include <iosfwd>

#include <wx/string.h>

namespace kxtool {

void Print(std::ostream& stream, const wxString& text);

}  // namespace kxtool

#endif  // KXTOOL_PRINT_H
