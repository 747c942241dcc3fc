// kxtool show: the loaded model of a configuration, as an indented tree for
// people or as JSON for programs.
#ifndef KXTOOL_MODELPRINTER_H
#define KXTOOL_MODELPRINTER_H

#include <iosfwd>

#include "model/ModelTree.h"

namespace kxtool {

// Reads the three configuration singletons as they are loaded now, through
// the model's tree, and writes the display to out as UTF-8 while it is
// made, one element of an area at a time.
class ModelPrinter {
 public:
  typedef ModelTree::Files Files;

  static void Text(unsigned long number, const Files& files, std::ostream& out);
  static void Json(unsigned long number, const Files& files, std::ostream& out);
};

}  // namespace kxtool

#endif  // KXTOOL_MODELPRINTER_H
