/*
 * Writes UTF-8 bytes to a stream by their counted length, without any conversion by the stream's
 * locale.
 */
#include "output/Print.h"

#include <ostream>

namespace kxtool {

void Print(std::ostream& stream, const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  stream.write(utf8.data(), static_cast<std::streamsize>(utf8.length()));
}

void PrintUtf8(std::ostream& stream, const std::string& text) {
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace kxtool
