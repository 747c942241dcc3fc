/*
 * Converts the text once and writes it by byte count, not as a terminated string.
 */
#include "Print.h"

#include <ostream>

namespace kxtool {

void Print(std::ostream& stream, const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  stream.write(utf8.data(), static_cast<std::streamsize>(utf8.length()));
}

}  // namespace kxtool
