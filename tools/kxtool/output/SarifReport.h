// kxtool check's result as a SARIF 2.1.0 log, for CI systems that mark
// findings on the lines of a change: one run, a rule for every finding
// code, one result per finding with its notes as related locations. Files
// are given relative to the checked directory (the base id CHECKDIR).
#ifndef KXTOOL_SARIFREPORT_H
#define KXTOOL_SARIFREPORT_H

#include <string>

#include <wx/string.h>

#include "check/Checker.h"

namespace kxtool {

class SarifReport {
 public:
  // version: kxtool's, as --version gives it.
  static std::string Log(const wxString& directory, const CheckResult& result,
                         const wxString& version);
};

}  // namespace kxtool

#endif  // KXTOOL_SARIFREPORT_H
