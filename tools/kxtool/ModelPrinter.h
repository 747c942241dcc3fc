// kxtool show: the loaded model of a configuration, as an indented tree for
// people or as JSON for programs.
#ifndef KXTOOL_MODELPRINTER_H
#define KXTOOL_MODELPRINTER_H

#include <wx/string.h>

#include "ConfigDirectory.h"

namespace kxtool {

// Reads the three configuration singletons as they are loaded now.
class ModelPrinter {
 public:
  // The files the model was loaded from; a file that was not there shows
  // as missing instead of as an empty model.
  struct Files {
    wxString path[kFileKinds];
    bool present[kFileKinds] = {false, false, false};
  };

  static wxString Text(unsigned long number, const Files& files);
  static wxString Json(unsigned long number, const Files& files);
};

}  // namespace kxtool

#endif  // KXTOOL_MODELPRINTER_H
