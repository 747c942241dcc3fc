// kxtool diff's output: the changes grouped by area with a closing count per
// area, as text or as JSON.
#ifndef KXTOOL_DIFFREPORT_H
#define KXTOOL_DIFFREPORT_H

#include <vector>

#include <wx/string.h>

#include "model/ModelDiff.h"

namespace kxtool {

class DiffReport {
 public:
  // One side of the comparison: the directory and the configuration number.
  struct Set {
    wxString directory;
    unsigned long number = 0;
    // What kxtool check reports of the set as warnings: what its loads
    // skipped or discarded, and what it means otherwise than it looks.
    // The report names the command that lists them; -1 when not checked.
    int warnings = -1;
  };

  // The changes in the order ModelDiff gives them, which keeps the areas
  // together.
  static wxString Text(const Set& before, const Set& after,
                       const std::vector<ModelDiff::Change>& changes);
  static wxString Json(const Set& before, const Set& after,
                       const std::vector<ModelDiff::Change>& changes);
};

}  // namespace kxtool

#endif  // KXTOOL_DIFFREPORT_H
