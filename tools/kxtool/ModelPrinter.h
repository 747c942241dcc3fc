// kxtool show: the loaded model of a configuration, as an indented tree for
// people or as JSON for programs.
#ifndef KXTOOL_MODELPRINTER_H
#define KXTOOL_MODELPRINTER_H

#include <wx/string.h>

#include "ModelTree.h"

namespace kxtool {

// Reads the three configuration singletons as they are loaded now, through
// the model's tree.
class ModelPrinter {
 public:
  typedef ModelTree::Files Files;

  static wxString Text(unsigned long number, const Files& files);
  static wxString Json(unsigned long number, const Files& files);
};

}  // namespace kxtool

#endif  // KXTOOL_MODELPRINTER_H
