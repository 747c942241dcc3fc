// How kxtool check prints its result: compiler-style lines and a summary,
// or the same as JSON for CI pipelines.
#ifndef KXTOOL_CHECKREPORT_H
#define KXTOOL_CHECKREPORT_H

#include <wx/string.h>

#include "check/Checker.h"
#include "output/JsonWriter.h"

namespace kxtool {

class CheckReport {
 public:
  // One line per finding, then the summary line.
  static wxString Text(const CheckResult& result);
  // The findings alone, as GCC writes diagnostics (FILE:LINE:1: SEVERITY:
  // MESSAGE [CODE]), for editors and CI matchers that read compiler output.
  static wxString Gcc(const CheckResult& result);
  // "3 files of configuration 1 checked: 2 warnings, 1 note".
  static wxString Summary(const CheckResult& result);
  static wxString Json(const wxString& directory, const CheckResult& result);
  // One finding as an object of that document; diff's notes use it too.
  static void WriteFinding(JsonWriter* json, const Finding& finding);
};

}  // namespace kxtool

#endif  // KXTOOL_CHECKREPORT_H
