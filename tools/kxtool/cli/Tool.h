// kxtool's commands: reads the command line, runs the command and returns
// the exit status. Output goes to the given streams, so tests can read it.
#ifndef KXTOOL_TOOL_H
#define KXTOOL_TOOL_H

#include <iosfwd>
#include <vector>

#include <wx/string.h>

#include "check/Finding.h"
#include "cli/Options.h"
#include "model/ModelTree.h"

namespace kxtool {

class ConfigDirectory;

// Uses the library's singletons and the stand-in client; one command at a
// time, on the thread that owns the console application object.
class Tool {
 public:
  // lsp reads its messages from in (standard input when none is given).
  Tool(std::ostream& out, std::ostream& err);
  Tool(std::istream& in, std::ostream& out, std::ostream& err);

  // args without the program name. 0, 1 or 2, as --help explains.
  int Run(const std::vector<wxString>& args);

 private:
  int Check(const Options& options);
  int Show(const Options& options);
  int Diff(const Options& options);
  int Monitor(const Options& options);
  int Digest();

  // The directory must exist; false after an error message otherwise.
  bool OpenDirectory(const ConfigDirectory& directory);
  // A file of a set given for check's directory stands for its set: the
  // file's directory and the number its name gives. False after an error
  // message when -n asks for another number.
  bool SetOfFile(Options* options);
  // The -n number, or the only configuration of the directory.
  bool ChooseNumber(const Options& options, const ConfigDirectory& directory,
                    unsigned long* number);
  bool ChooseNumber(bool has_number, unsigned long given,
                    const ConfigDirectory& directory, unsigned long* number);
  // The configuration's files and which of them are there; false when
  // none is.
  static bool Locate(const ConfigDirectory& directory, unsigned long number,
                     ModelTree::Files* files);
  // Loads the configuration as the library does; false after an error
  // message when no file of it is there or one is not XML.
  bool Load(const ConfigDirectory& directory, unsigned long number,
            ModelTree::Files* files);
  // The tree of the configuration just loaded, for diff.
  ModelNode Tree(unsigned long number, const ModelTree::Files& files);
  // Prints the error on standard error and, when JSON was asked for, a
  // check report whose one finding is the error on standard output; returns
  // the exit status of an unusable file or argument.
  int Fail(const Finding& error);
  int Fail(const wxString& message);  // an error of the arguments

  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  bool json_ = false;
  wxString directory_;  // the command's directory, for the JSON report
};

}  // namespace kxtool

#endif  // KXTOOL_TOOL_H
