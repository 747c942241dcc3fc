// kxtool diff: the changes between the trees of two loaded models, as the
// operators would see them, area by area and ordered by key.
#ifndef KXTOOL_MODELDIFF_H
#define KXTOOL_MODELDIFF_H

#include <vector>

#include <wx/string.h>

#include "check/Finding.h"

namespace kxtool {

class ModelNode;

class ModelDiff {
 public:
  struct Change {
    enum Kind { ADDED, REMOVED, CHANGED };
    Kind kind;
    wxString file;     // the kind of file: "switching", "mcr", "chains"
    wxString area;     // "networks"; the file's kind for the file itself
    wxString subject;  // network 1 platform 2 "Goteborg" switch B
    wxString what;     // CHANGED: the value's label, "slot"
    wxString before;   // CHANGED: the values as an operator reads them
    wxString after;
    // The elements from the area down to the thing, in NEW's tree (OLD's
    // for a removal); they point into the trees compared.
    std::vector<const ModelNode*> path;
    // CHANGED: the value compared, NEW's when NEW has it.
    const ModelNode* value = nullptr;
    // What NEW's loader passed over that touches the thing.
    std::vector<Finding> notes;
  };

  // Both trees come from ModelTree::Build; the configuration numbers and
  // the file names do not count.
  static std::vector<Change> Compare(const ModelNode& before,
                                     const ModelNode& after);
  static const char* KindName(Change::Kind kind);  // "added", ...
  static char KindMark(Change::Kind kind);         // '+', '-', '~'
};

}  // namespace kxtool

#endif  // KXTOOL_MODELDIFF_H
