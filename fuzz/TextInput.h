// Turns fuzz bytes into a wxString in one of three ways chosen by the first
// byte, so that every code point (not only what UTF-8 decodes to) reaches
// the code under test.
#ifndef KXZ_FUZZ_TEXTINPUT_H
#define KXZ_FUZZ_TEXTINPUT_H

#include <stddef.h>
#include <stdint.h>

#include <wx/string.h>

namespace kxzfuzz {

inline wxString TextFromBytes(const uint8_t* data, size_t size) {
  if (size == 0) return wxString();
  const uint8_t mode = data[0] % 3;
  ++data;
  --size;
  const char* bytes = reinterpret_cast<const char*>(data);
  if (mode == 0) return wxString(bytes, wxConvISO8859_1, size);
  if (mode == 1) return wxString::FromUTF8(bytes, size);
  // Little-endian 16-bit code units, surrogates replaced: wide digits,
  // spaces and signs of other scripts.
  wxString text;
  for (size_t i = 0; i + 1 < size; i += 2) {
    wxUniChar::value_type c = data[i] | (data[i + 1] << 8);
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    text += wxUniChar(c);
  }
  return text;
}

}  // namespace kxzfuzz

#endif  // KXZ_FUZZ_TEXTINPUT_H
