/*
 * Builds short texts character by character and keeps no state between calls; Ranges words its
 * numbers with Decimal.
 */
#include "files/Numbers.h"
#include <kxzizizirolib.h>

namespace kxtool {

wxString Numbers::WithoutSpace(const wxString& text) {
  wxString result;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (!NumberText::IsSpace(*c)) result += *c;
  }
  return result;
}

// The digits are written backwards from the end of the buffer, so the result needs no reversing;
// the loop runs once even for 0, which gives "0". Decimal(7, 3) gives "007", and the padding stops
// at 32 characters, the size of the buffer.
wxString Numbers::Decimal(unsigned long number, size_t width) {
  wchar_t digits[32];
  wchar_t* const end = digits + sizeof digits / sizeof digits[0];
  wchar_t* first = end;
  do {
    *--first = static_cast<wchar_t>(L'0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (static_cast<size_t>(end - first) < width && first > digits) {
    *--first = L'0';
  }
  return wxString(first, static_cast<size_t>(end - first));
}

wxString Numbers::Quote(const wxString& text) {
  wxString result = L"\"";
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (*c == '\n') {
      result += L"\\n";
    } else if (*c == '\r') {
      result += L"\\r";
    } else if (*c == '\t') {
      result += L"\\t";
    } else if (*c == '"' || *c == '\\') {
      result += '\\';
      result += *c;
    } else {
      result += *c;
    }
  }
  return result + L"\"";
}

wxString Numbers::Ranges(const std::set<unsigned long>& numbers) {
  wxString text;
  for (auto n = numbers.begin(); n != numbers.end();) {
    unsigned long last = *n;
    auto next = n;
    while (++next != numbers.end() && *next == last + 1) last = *next;
    if (!text.empty()) text += ", ";
    text += Decimal(*n);
    // From {1, 4, 5, 6} the second run has n at 4 and last at 6, a difference of 2, and becomes
    // "4-6"; {4, 5} stays "4, 5".
    if (last - *n >= 2) {
      text += "-" + Decimal(last);
    } else if (last != *n) {
      text += ", " + Decimal(last);
    }
    n = next;
  }
  return text;
}

}  // namespace kxtool
