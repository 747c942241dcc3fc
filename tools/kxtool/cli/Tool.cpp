/*
 * Runs one kxtool command per call of Run and turns its outcome into the exit status. Run parses
 * the arguments, sets json_ and directory_, which Fail later reads for its JSON report, and hands
 * over to one method per command. The commands that work on a directory pass it through
 * OpenDirectory, a choice of number and a load; these helpers report their own errors through
 * Fail, so their callers just return kUnusable. Loads fill the library's singletons, which hold
 * one configuration at a time, so whatever is wanted from one set must be taken before the next is
 * loaded.
 */
#include "cli/Tool.h"

#include <clocale>
#include <iostream>
#include <ostream>
#include <set>
#include <string>

#include <wx/filename.h>

#include "Scenario.h"
#include "check.h"
#include "cli/HelpText.h"
#include "cli/Terminal.h"
#include "csi/CSIClient.h"
#include "files.h"
#include "lsp/LspServer.h"
#include "mcr/McrConfiguration.h"
#include "model.h"
#include "monitor.h"
#include "output.h"
#include "schema.h"
#include "switching/Configuration.h"
#include "switching/md5.h"
#include "txchain/TxChainConfiguration.h"

#ifndef KXTOOL_VERSION
// Must be a string literal when the build defines it, because Run joins it to its neighbours by
// literal concatenation.
#define KXTOOL_VERSION "unknown"
#endif

namespace kxtool {

namespace {

// The exit status for input that cannot be used. Fail returns it, and so do callers of a helper
// that has already printed its error and returned false.
const int kUnusable = 2;

// The set gives its numbers in ascending order and without duplicates, so {12, 3, 7} reads "3, 7,
// 12". An empty set gives empty text.
wxString NumberList(const std::set<unsigned long>& numbers) {
  wxString text;
  for (unsigned long number : numbers) {
    if (!text.empty()) text += ", ";
    text += wxString::Format("%lu", number);
  }
  return text;
}

// A line of 0 stands for no line, and Fail then leaves it out of the message.
Finding Error(const char* code, const wxString& file, int line,
              const wxString& message) {
  Finding finding;
  finding.file = file;
  finding.line = line;
  finding.severity = Finding::ERROR;
  finding.code = code;
  finding.message = message;
  return finding;
}

// The error for a file the library would refuse; false when the file reads.
bool Unreadable(const wxString& path, Finding* error) {
  XmlFile file;
  if (file.Load(path)) return false;
  *error = Error(file.ErrorCode(), path, file.ErrorLine(), file.Error());
  return true;
}

Finding NoFileOf(const ConfigDirectory& directory, unsigned long number) {
  return Error("no-configuration", directory.Path(), 0,
               wxString::Format("no file of configuration %lu", number));
}

Finding NoConfigurationFiles(const ConfigDirectory& directory) {
  return Error("no-configuration", directory.Path(), 0,
               "no configuration files (kxziziziro_NNN.xml, "
               "kxziziziro_mcr_NNN.xml, kxziziziro_chains_NNN.xml)");
}

// Whether the arguments ask check, show or diff for JSON, also when they do
// not make a command.
bool AsksForJson(const std::vector<wxString>& args) {
  // Scans the raw words because it serves the case where Options::Parse has failed. Only the first
  // word is taken as the command, so "--json check" does not count.
  if (args.empty() ||
      (args[0] != "check" && args[0] != "show" && args[0] != "diff")) {
    return false;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    // Words after "--" are operands, so a directory named "--json" does not turn JSON on.
    if (args[i] == "--") break;
    // The bound on i + 1 keeps a trailing "--format" without a value from reading past the end.
    if (args[i] == "--json" || args[i] == "--format=json" ||
        (args[i] == "--format" && i + 1 < args.size() &&
         args[i + 1] == "json")) {
      return true;
    }
  }
  return false;
}

}  // namespace

Tool::Tool(std::ostream& out, std::ostream& err) : Tool(std::cin, out, err) {}

Tool::Tool(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err) {}

int Tool::Fail(const wxString& message) {
  return Fail(Error("usage", wxString(), 0, message));
}

int Tool::Fail(const Finding& error) {
  wxString where = error.file;
  if (error.line > 0) where += wxString::Format(":%d", error.line);
  Print(err_, "kxtool: error: " + (where.empty() ? wxString() : where + ": ") +
                  error.message + "\n");
  if (json_) {
    CheckResult result;
    result.findings.push_back(error);
    Print(out_, CheckReport::Json(directory_, result));
  }
  return kUnusable;
}

int Tool::Run(const std::vector<wxString>& args) {
  Options options;
  wxString error;
  // A Tool can run several commands, so the state of the previous one is dropped before the parse
  // can fail and Fail read it.
  json_ = false;
  directory_.clear();
  if (!Options::Parse(args, &options, &error)) {
    // The parsed options are not used after a failed parse. The words themselves tell whether a
    // JSON report is due, and that report then carries an empty directory.
    json_ = AsksForJson(args);
    return Fail(error);
  }
  json_ = options.json;
  directory_ = options.directory;
  switch (options.command) {
    case Options::HELP: Print(out_, HelpText::For(options.help_on)); return 0;
    case Options::VERSION: Print(out_, "kxtool " KXTOOL_VERSION "\n"); return 0;
    case Options::CHECK: return Check(options);
    case Options::SHOW: return Show(options);
    case Options::DIFF: return Diff(options);
    case Options::MONITOR: return Monitor(options);
    case Options::DIGEST: return Digest();
    case Options::SCHEMA:
      Print(out_, SchemaWriter::Xsd(options.file));
      return 0;
    case Options::LSP: {
      LspServer server(in_, out_, err_);
      return server.Run();
    }
    // Leaves the switch for the usage error below, since the other cases all return.
    case Options::NONE: break;
  }
  return Fail("no command given; try \"kxtool --help\"");
}

// Opens nothing, but tells a file from a missing path so that the message fits. Check calls
// SetOfFile first, so there a file gets this far only when its name is not that of a configuration
// file.
bool Tool::OpenDirectory(const ConfigDirectory& directory) {
  if (directory.Exists()) return true;
  if (wxFileName::FileExists(directory.Path())) {
    Fail(Error("not-a-directory", directory.Path(), 0,
               "is a file, not a directory; give the directory that holds "
               "the configuration files"));
  } else {
    Fail(Error("no-directory", directory.Path(), 0, "no such directory"));
  }
  return false;
}

// At most one kind can accept a name, so the order of the loop does not matter. A path that is no
// file, or a file with another name, leaves the options as they are and returns true;
// OpenDirectory then judges the path.
bool Tool::SetOfFile(Options* options) {
  if (!wxFileName::FileExists(options->directory)) return true;
  const wxFileName file(options->directory);
  for (int kind = 0; kind < kFileKinds; ++kind) {
    unsigned long number = 0;
    if (!ConfigDirectory::NumberOf(file.GetFullName(),
                                   static_cast<FileKind>(kind), &number)) {
      continue;
    }
    // A -n that agrees with the file's own number is accepted; only a different one is an error.
    if (options->has_number && options->number != number) {
      Fail(Error("usage", options->directory, 0,
                 wxString::Format("is a file of configuration %lu, not %lu; "
                                  "give its directory to check another",
                                  number, options->number)));
      return false;
    }
    // The directory as the user wrote it, whose separators are kept.
    const wxString directory = options->directory.Left(
        options->directory.length() - file.GetFullName().length());
    // "sets/kxziziziro_mcr_007.xml" has 27 characters and its name 22, which leaves "sets/" and
    // number 7. A bare file name leaves nothing, which means the current directory and is written
    // as ".".
    options->directory = directory.empty() ? wxString(".") : directory;
    options->has_number = true;
    options->number = number;
    return true;
  }
  return true;
}

bool Tool::ChooseNumber(const Options& options,
                        const ConfigDirectory& directory,
                        unsigned long* number) {
  return ChooseNumber(options.has_number, options.number, directory, number);
}

// A given number is taken without a look at the directory, so callers still have to find out
// whether it has files. Without one the directory must hold exactly one number, however many of
// the three files that number has. With 1 and 7 present the error reads "holds configurations 1,
// 7; choose one with -n".
bool Tool::ChooseNumber(bool has_number, unsigned long given,
                        const ConfigDirectory& directory,
                        unsigned long* number) {
  if (has_number) {
    *number = given;
    return true;
  }
  const std::set<unsigned long> numbers = directory.Numbers();
  if (numbers.size() == 1) {
    *number = *numbers.begin();
    return true;
  }
  if (numbers.empty()) {
    Fail(NoConfigurationFiles(directory));
  } else {
    Fail(Error("several-configurations", directory.Path(), 0,
               "holds configurations " + NumberList(numbers) +
                   "; choose one with -n"));
  }
  return false;
}

int Tool::Check(const Options& given) {
  // A copy, because SetOfFile may replace the directory and the number.
  Options options = given;
  if (!SetOfFile(&options)) return kUnusable;
  // Set again after SetOfFile, so that a later error report names the directory and not the file
  // given for it.
  directory_ = options.directory;
  const ConfigDirectory directory(options.directory);
  if (!OpenDirectory(directory)) return kUnusable;
  std::set<unsigned long> numbers;
  if (options.has_number) {
    numbers.insert(options.number);
  } else {
    numbers = directory.Numbers();
    if (numbers.empty()) return Fail(NoConfigurationFiles(directory));
  }
  const Checker checker(directory);
  CheckResult result;
  // All numbers add to the same result, in ascending order, so one report and one exit status
  // cover the whole directory.
  for (unsigned long number : numbers) checker.Check(number, &result);
  switch (options.format) {
    case Options::TEXT: Print(out_, CheckReport::Text(result)); break;
    case Options::JSON:
      Print(out_, CheckReport::Json(directory.Path(), result));
      break;
    case Options::GCC: Print(out_, CheckReport::Gcc(result)); break;
    case Options::SARIF:
      PrintUtf8(out_,
                SarifReport::Log(directory.Path(), result, KXTOOL_VERSION));
      break;
  }
  return result.ExitStatus();
}

// Load has to succeed before anything is printed: the printer is handed only the number and the
// files' paths and presence, not a model.
int Tool::Show(const Options& options) {
  const ConfigDirectory directory(options.directory);
  if (!OpenDirectory(directory)) return kUnusable;
  unsigned long number = 0;
  if (!ChooseNumber(options, directory, &number)) return kUnusable;
  ModelPrinter::Files files;
  if (!Load(directory, number, &files)) return kUnusable;
  if (options.json) {
    ModelPrinter::Json(number, files, out_);
  } else {
    ModelPrinter::Text(number, files, out_);
  }
  return 0;
}

// Fills in all three entries, also for absent files, so a path is there for each kind. One file
// present is enough for true.
bool Tool::Locate(const ConfigDirectory& directory, unsigned long number,
                  ModelTree::Files* files) {
  bool any = false;
  for (int kind = 0; kind < kFileKinds; ++kind) {
    const FileKind k = static_cast<FileKind>(kind);
    files->path[kind] = directory.FilePath(k, number);
    files->present[kind] = directory.HasFile(k, number);
    any = any || files->present[kind];
  }
  return any;
}

bool Tool::Load(const ConfigDirectory& directory, unsigned long number,
                ModelTree::Files* files) {
  if (!Locate(directory, number, files)) {
    Fail(NoFileOf(directory, number));
    return false;
  }
  // The loaders are given only a number, so the client has to know the directory before the first
  // of them runs.
  GetClient()->SetConfigPath(directory.Path());
  bool loaded[kFileKinds];
  loaded[SWITCHING] = Configuration::Get()->LoadConfiguration(number);
  loaded[MCR] = McrConfiguration::Get()->LoadConfiguration(number);
  // The configuration is a singleton, so chains from an earlier load are dropped before this one.
  TxChainConfiguration::Get()->Clear();
  loaded[CHAINS] = TxChainConfiguration::Get()->LoadConfiguration(number);
  // Only a load that failed is parsed again, for the line and the reason:
  // a second parse of every file would cost as much as the loads.
  for (int kind = 0; kind < kFileKinds; ++kind) {
    // An absent file is no error here, since Locate has seen at least one other. A file whose load
    // failed but which parses as XML does not stop the command either; only one that XmlFile
    // refuses does.
    Finding error;
    if (files->present[kind] && !loaded[kind] &&
        Unreadable(files->path[kind], &error)) {
      Fail(error);
      return false;
    }
  }
  return true;
}

ModelNode Tool::Tree(unsigned long number, const ModelTree::Files& files) {
  // The loaded configuration keeps the colour each source class had when
  // it was first loaded, so a class that a set re-colours would not show.
  // A configuration of its own gives the colours of the set's own classes,
  // as an application started on the set shows them.
  Configuration palette;
  // This load also goes by number alone, so the client's path must still be that of the set: call
  // Tree right after the set's load and before another directory is loaded. Without a switching
  // file the palette stays as constructed.
  if (files.present[SWITCHING]) palette.LoadConfiguration(number);
  return ModelTree::Build(number, files, &palette, false);
}

// Returns 0 when the models agree, 1 when they differ and 2 when either set cannot be used. Both
// directories and both numbers are settled before anything is loaded.
int Tool::Diff(const Options& options) {
  const ConfigDirectory old_directory(options.directory);
  const ConfigDirectory new_directory(options.new_directory);
  if (!OpenDirectory(old_directory) || !OpenDirectory(new_directory)) {
    return kUnusable;
  }
  DiffReport::Set sets[2];
  sets[0].directory = old_directory.Path();
  sets[1].directory = new_directory.Path();
  // A number for both sides wins over one given for a single side, and a side with neither falls
  // back on the only configuration of its directory. With has_number and 7, both sides compare
  // configuration 7.
  if (!ChooseNumber(options.has_number || options.has_old_number,
                    options.has_number ? options.number : options.old_number,
                    old_directory, &sets[0].number) ||
      !ChooseNumber(options.has_number || options.has_new_number,
                    options.has_number ? options.number : options.new_number,
                    new_directory, &sets[1].number)) {
    return kUnusable;
  }
  ModelTree::Files files[2];
  if (!Load(old_directory, sets[0].number, &files[0])) return kUnusable;
  // The tree is built now because loading NEW replaces the models in the singletons that it is
  // built from.
  const ModelNode before = Tree(sets[0].number, files[0]);
  // NEW is loaded by its check, which leaves its models loaded as Load
  // does: the summary tells of the check's warnings, and the status stays
  // that of the models' comparison.
  if (!Locate(new_directory, sets[1].number, &files[1])) {
    return Fail(NoFileOf(new_directory, sets[1].number));
  }
  // Collected during the check and used only after the comparison, when ChangeNotes::Attach gets
  // them together with the changes.
  std::vector<LoadObserver::Skip> skips;
  CheckResult checked;
  Checker(new_directory).Check(sets[1].number, &checked, &skips);
  // The first error ends the command and is the only one reported; warnings are merely counted.
  for (const Finding& finding : checked.findings) {
    if (finding.severity == Finding::ERROR) return Fail(finding);
  }
  sets[1].warnings = checked.Count(Finding::WARNING);
  const ModelNode after = Tree(sets[1].number, files[1]);
  std::vector<ModelDiff::Change> changes = ModelDiff::Compare(before, after);
  ChangeNotes::Attach(files[1], skips, &changes);
  Print(out_, options.json ? DiffReport::Json(sets[0], sets[1], changes)
                           : DiffReport::Text(sets[0], sets[1], changes));
  return changes.empty() ? 0 : 1;
}

// Needs only the chains file, so the other two kinds are neither required nor loaded. Standard
// output stays empty until the chains and the scenario have both been read, so a failure leaves no
// half-played output.
int Tool::Monitor(const Options& options) {
  const ConfigDirectory directory(options.directory);
  if (!OpenDirectory(directory)) return kUnusable;
  unsigned long number = 0;
  if (!ChooseNumber(options, directory, &number)) return kUnusable;
  const wxString path = directory.FilePath(CHAINS, number);
  if (!directory.HasFile(CHAINS, number)) {
    return Fail(Error(
        "missing-file", path, 0,
        wxString::Format("no chains file for configuration %lu", number)));
  }
  // The file is read again, for the reason, only when the load fails.
  GetClient()->SetConfigPath(directory.Path());
  TxChainConfiguration::Get()->Clear();
  Finding error;
  if (!TxChainConfiguration::Get()->LoadConfiguration(number) &&
      Unreadable(path, &error)) {
    return Fail(error);
  }

  Scenario scenario;
  if (!scenario.Load(options.scenario)) {
    if (scenario.GetErrorLine() == 0) return Fail(scenario.GetError());
    Print(err_, options.scenario +
                    wxString::Format(":%d: error: ", scenario.GetErrorLine()) +
                    scenario.GetError() + "; nothing was played\n");
    return kUnusable;
  }

  Print(out_, "chains  " + path + "\nscenario  " + options.scenario + "\n");
  // Qualified, because inside a member of Tool the plain name Monitor finds the method.
  kxtool::Monitor monitor(out_);
  monitor.Play(scenario);
  return 0;
}

int Tool::Digest() {
  const bool terminal = Terminal::InputIsTerminal();
  // The prompt goes to the error stream, so that standard output holds nothing but the digest, and
  // is left out when the input is piped. It has no line end, hence the flush before waiting for
  // input.
  if (terminal) {
    Print(err_, "PIN: ");
    err_.flush();
  }
  std::string line;
  if (!Terminal::ReadLineWithoutEcho(&line)) {
    return Fail("no PIN on standard input");
  }
  if (line.empty()) return Fail("the PIN is empty");
  // The library digests a PIN in the multibyte encoding of the C locale;
  // the PIN comes in the terminal's, which the environment names.
  std::setlocale(LC_CTYPE, "");
  const wxString pin(line.c_str(), wxConvLibc);
  // The line was not empty, so an empty string here means that the conversion failed.
  if (pin.empty()) {
    return Fail("the PIN is not text in the encoding of the current locale");
  }
  md5 digest;
  Print(out_, digest.md5Hash(pin) + "\n");
  return 0;
}

}  // namespace kxtool
