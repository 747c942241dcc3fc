// The text of kxtool --help and of each command's --help.
#ifndef KXTOOL_HELPTEXT_H
#define KXTOOL_HELPTEXT_H

#include <wx/string.h>

#include "cli/Options.h"

namespace kxtool {

class HelpText {
 public:
  // NONE gives the overview of all commands.
  static wxString For(Options::Command command);
};

}  // namespace kxtool

#endif  // KXTOOL_HELPTEXT_H
