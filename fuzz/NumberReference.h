// An independent reading of the two number conversions, for the fuzz targets
// to compare the library with: the C library's strtoull does the digits, and
// only the 32-bit rules are written out here.
#ifndef KXZ_FUZZ_NUMBERREFERENCE_H
#define KXZ_FUZZ_NUMBERREFERENCE_H

#include <errno.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include <wx/string.h>

namespace kxzfuzz {

struct ReferenceNumber {
  bool strict_ok;
  uint32_t strict_value;  // meaningful when strict_ok
  uint32_t lenient;
};

inline ReferenceNumber ReadReference(const wxString& text) {
  // Only ASCII white space, signs and digits mean anything, so every other
  // character (NUL included, which would end a C string) acts as "x".
  std::string ascii;
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    const wxUniChar::value_type c = (*it).GetValue();
    ascii.push_back(c > 0 && c < 0x80 ? static_cast<char>(c) : 'x');
  }
  size_t at = ascii.find_first_not_of(" \t\n\v\f\r");
  if (at == std::string::npos) at = ascii.size();
  bool negative = false;
  if (at < ascii.size() && (ascii[at] == '+' || ascii[at] == '-')) {
    negative = ascii[at] == '-';
    ++at;
  }
  ReferenceNumber r = {false, 0, 0};
  // strtoull would take a second sign or more white space; neither counts.
  if (at >= ascii.size() || ascii[at] < '0' || ascii[at] > '9') return r;
  const char* digits = ascii.c_str() + at;
  char* end = nullptr;
  errno = 0;
  const unsigned long long magnitude = strtoull(digits, &end, 10);
  const bool overflow = errno == ERANGE || magnitude > 0xFFFFFFFFull;
  const uint32_t value =
      negative ? static_cast<uint32_t>(0u - static_cast<uint32_t>(magnitude))
               : static_cast<uint32_t>(magnitude);
  r.strict_ok = !overflow && *end == '\0';
  r.strict_value = value;
  r.lenient = overflow ? 0xFFFFFFFFu : value;
  return r;
}

}  // namespace kxzfuzz

#endif  // KXZ_FUZZ_NUMBERREFERENCE_H
