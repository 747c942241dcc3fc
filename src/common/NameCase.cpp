/*
 * Both comparisons and Lower share one fold, so they agree on which characters match.
 */
#include "common/NameCase.h"

#include "common/TextUnits.h"

using kxz::TextUnits;

namespace {

// 'Q' (81) becomes 81 + 32 = 113, 'q'; 'É' lies outside the range and stays.
unsigned Fold(unsigned c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

}  // namespace

bool NameCase::Equal(const wxString& a, const wxString& b) {
  // Equal lengths let j advance with i without an end test of its own.
  if (a.length() != b.length()) return false;
  TextUnits::Iterator j = TextUnits::Begin(b);
  const TextUnits::Iterator end = TextUnits::End(a);
  for (TextUnits::Iterator i = TextUnits::Begin(a); i != end; ++i, ++j) {
    if (Fold(TextUnits::Value(*i)) != Fold(TextUnits::Value(*j))) return false;
  }
  return true;
}

bool NameCase::Equal(const wxString& written, const char* name) {
  return TextUnits::Matches(written, name, Fold);
}

wxString NameCase::Lower(const wxString& text) {
  wxString lower;
  lower.reserve(text.length());
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    lower += wxUniChar(Fold((*it).GetValue()));
  }
  return lower;
}
