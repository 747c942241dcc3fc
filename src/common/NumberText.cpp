#include "common/NumberText.h"

#include <cstdint>

#include "common/TextUnits.h"

namespace {

const uint64_t kMax32 = 0xFFFFFFFFu;

// The one reading both conversions share: strtoul's grammar in base 10,
// computed in 32 bits so that LP64 and ILP32 agree.
struct Reading {
  bool digits = false;    // at least one digit was read
  bool overflow = false;  // the magnitude does not fit in 32 bits
  bool minus = false;     // a minus sign stands before the digits
  size_t rest = 0;        // where the text after the digits starts
  uint32_t value = 0;     // the value, negated modulo 2^32 after a minus
};

using kxz::TextUnits;

Reading Read(const wxString& text) {
  Reading r;
  const TextUnits::Iterator begin = TextUnits::Begin(text);
  const TextUnits::Iterator end = TextUnits::End(text);
  TextUnits::Iterator it = begin;
  while (it != end && NumberText::IsSpace(wxUniChar(TextUnits::Value(*it))))
    ++it;
  bool negative = false;
  if (it != end &&
      (TextUnits::Value(*it) == '-' || TextUnits::Value(*it) == '+')) {
    negative = TextUnits::Value(*it) == '-';
    ++it;
  }
  uint64_t magnitude = 0;
  for (; it != end; ++it) {
    const unsigned c = TextUnits::Value(*it);
    if (c < '0' || c > '9') break;
    r.digits = true;
    if (!r.overflow) {
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > kMax32) r.overflow = true;
    }
  }
  r.rest = r.digits ? static_cast<size_t>(it - begin) : 0;
  uint32_t value = static_cast<uint32_t>(magnitude);
  r.value = negative ? static_cast<uint32_t>(0u - value) : value;
  r.minus = negative;
  return r;
}

}  // namespace

bool NumberText::ReadStrict(const wxString& text, unsigned long* value) {
  const Reading r = Read(text);
  if (!r.digits || r.rest != text.length() || r.overflow) return false;
  *value = r.value;
  return true;
}

unsigned long NumberText::ReadLenient(const wxString& text) {
  return ReadLenient(text, nullptr, nullptr);
}

unsigned long NumberText::ReadLenient(const wxString& text, wxString* rest,
                                      bool* overflow) {
  const Reading r = Read(text);
  if (rest) *rest = text.substr(r.rest);
  if (overflow) *overflow = r.overflow;
  if (!r.digits) return 0;
  if (r.overflow) return static_cast<unsigned long>(kMax32);
  return r.value;
}

bool NumberText::IsBlank(const wxString& text) {
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    if (!IsSpace(*it)) return false;
  }
  return true;
}

bool NumberText::HasMinus(const wxString& text) {
  const Reading r = Read(text);
  return r.digits && r.minus;
}
