/// \file
/// Element names compared without regard to case, by the ASCII rule alone:
/// 'A' to 'Z' equal 'a' to 'z', and no other character folds, under every
/// locale. Every name of the three formats is ASCII, and no file may lose an
/// element to the locale a program runs in (a Turkish one lowers 'I' to a
/// dotless 'ı'), nor find one whose name only a locale's rules make equal.
/// Exported so that tools match names exactly as the loaders do.
#ifndef KXZ_COMMON_NAMECASE_H
#define KXZ_COMMON_NAMECASE_H

#include <wx/string.h>

#include "common/Export.h"

/// Names compared by the ASCII case rule. Stateless; any thread may call it.
class KXZ_API NameCase {
 public:
  /// Whether a and b are the same name, whatever the case of 'A' to 'Z'.
  static bool Equal(const wxString& a, const wxString& b);
  /// The same against a name of the formats, without making it a wxString;
  /// its bytes stand for the characters U+0000 to U+00FF.
  static bool Equal(const wxString& written, const char* name);

  /// The text with 'A' to 'Z' lowered and every other character as it is.
  static wxString Lower(const wxString& text);
};

#endif  // KXZ_COMMON_NAMECASE_H
