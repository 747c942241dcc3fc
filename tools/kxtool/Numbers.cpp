#include "Numbers.h"

#include <stdint.h>

namespace kxtool {

namespace {

bool IsSpace(wxUniChar c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }

// strtoul's reading in base 10 on a 32-bit unsigned long: where the digits
// end, whether any were read, and whether the value fitted.
struct Reading {
  uint32_t value = 0;
  bool digits = false;
  bool overflow = false;
  wxString rest;
};

Reading Read(const wxString& text) {
  Reading reading;
  wxString::const_iterator c = text.begin();
  while (c != text.end() && IsSpace(*c)) ++c;
  bool negative = false;
  if (c != text.end() && (*c == '+' || *c == '-')) {
    negative = *c == '-';
    ++c;
  }
  uint64_t value = 0;
  for (; c != text.end() && IsDigit(*c); ++c) {
    reading.digits = true;
    if (value <= 0xffffffffu) {
      value = value * 10 + static_cast<uint64_t>(*c - '0');
    }
  }
  if (!reading.digits) {
    reading.rest = text;
    return reading;
  }
  reading.overflow = value > 0xffffffffu;
  const uint32_t magnitude =
      reading.overflow ? 0xffffffffu : static_cast<uint32_t>(value);
  reading.value = negative && !reading.overflow ? 0 - magnitude : magnitude;
  reading.rest = wxString(c, text.end());
  return reading;
}

}  // namespace

bool Numbers::ReadStrict(const wxString& text, unsigned long* value) {
  const Reading reading = Read(text);
  if (!reading.digits || reading.overflow || !reading.rest.empty()) {
    return false;
  }
  *value = reading.value;
  return true;
}

unsigned long Numbers::ReadLenient(const wxString& text, wxString* rest,
                                   bool* overflow) {
  const Reading reading = Read(text);
  if (rest) *rest = reading.rest;
  if (overflow) *overflow = reading.overflow;
  return reading.value;
}

bool Numbers::IsBlank(const wxString& text) {
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (!IsSpace(*c)) return false;
  }
  return true;
}

wxString Numbers::WithoutSpace(const wxString& text) {
  wxString result;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (!IsSpace(*c)) result += *c;
  }
  return result;
}

wxString Numbers::Quote(const wxString& text) {
  wxString result = "\"";
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (*c == '\n') {
      result += "\\n";
    } else if (*c == '\r') {
      result += "\\r";
    } else if (*c == '\t') {
      result += "\\t";
    } else if (*c == '"' || *c == '\\') {
      result += '\\';
      result += *c;
    } else {
      result += *c;
    }
  }
  return result + "\"";
}

}  // namespace kxtool
