// The command line of kxtool: a command, its directory and configuration
// number, and its switches.
#ifndef KXTOOL_OPTIONS_H
#define KXTOOL_OPTIONS_H

#include <vector>

#include <wx/string.h>

#include "files/ConfigDirectory.h"

namespace kxtool {

struct Options {
  enum Command {
    NONE,
    HELP,
    VERSION,
    CHECK,
    SHOW,
    DIFF,
    MONITOR,
    DIGEST,
    SCHEMA,
    LSP
  };
  // How check prints its findings (--format); --json is JSON.
  enum Format { TEXT, JSON, GCC, SARIF };

  Command command = NONE;
  Command help_on = NONE;  // HELP: the command asked about, or NONE
  wxString directory;
  bool has_number = false;
  unsigned long number = 0;
  bool json = false;
  Format format = TEXT;
  wxString scenario;
  FileKind file = SWITCHING;  // SCHEMA: the file it describes
  // diff: NEW's directory (directory is OLD's), and a number for one side
  // only (--old-number, --new-number), which -n cannot go with.
  wxString new_directory;
  bool has_old_number = false;
  unsigned long old_number = 0;
  bool has_new_number = false;
  unsigned long new_number = 0;

  // Reads the arguments after the program name. False, with a message that
  // names the argument at fault, when they do not make a command.
  static bool Parse(const std::vector<wxString>& args, Options* options,
                    wxString* error);

  static const char* CommandName(Command command);
};

}  // namespace kxtool

#endif  // KXTOOL_OPTIONS_H
