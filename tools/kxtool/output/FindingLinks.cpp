/*
 * Builds the link that explains a finding code, from a README address fixed at compile time.
 */
#include "output/FindingLinks.h"

#ifndef KXTOOL_README_URL
#define KXTOOL_README_URL "file:///usr/local/share/doc/kxzizizirolib/README.md"
#endif

namespace kxtool {

wxString FindingLinks::Readme() { return KXTOOL_README_URL; }

wxString FindingLinks::For(const wxString& code) {
  return Readme() + "#code-" + code;
}

}  // namespace kxtool
