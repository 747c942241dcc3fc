/*
 * Turns the command line's words into an Options value, or into one error message. The first word
 * selects help, version or a command; the later words are sorted into options and positional
 * arguments, and only after that loop are the positionals checked against what the command takes.
 * A bad option is therefore reported before a wrong argument count. A help option ends the parse
 * at once, so words after it are not checked.
 */
#include "Options.h"

#include <stdint.h>

namespace kxtool {

namespace {

// HELP and VERSION are left out, so CommandOf does not find them and "help version" is refused.
const Options::Command kCommands[] = {Options::CHECK, Options::SHOW,
                                      Options::MONITOR, Options::DIGEST,
                                      Options::SCHEMA};
// Messages print this list, so it must stay in step with kCommands.
const char kCommandNames[] = "check, show, monitor, digest and schema";

Options::Command CommandOf(const wxString& word) {
  for (Options::Command command : kCommands) {
    if (word == Options::CommandName(command)) return command;
  }
  return Options::NONE;
}

// Accepts digits only: no sign, white space or empty text. *number is written only on success.
bool ReadNumber(const wxString& text, unsigned long* number) {
  // Ten digits hold 4294967295, and no ten-digit value can overflow the 64-bit sum. "4294967296"
  // passes here but fails the range test below.
  if (text.empty() || text.length() > 10) return false;
  uint64_t value = 0;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(*c - '0');
  }
  if (value > 0xffffffffu) return false;
  *number = static_cast<unsigned long>(value);
  return true;
}

// Returns false so that a caller can set the message and leave in one statement.
bool Fail(wxString* error, const wxString& message) {
  *error = message;
  return false;
}

}  // namespace

const char* Options::CommandName(Command command) {
  switch (command) {
    case CHECK: return "check";
    case SHOW: return "show";
    case MONITOR: return "monitor";
    case DIGEST: return "digest";
    case SCHEMA: return "schema";
    case HELP: return "help";
    case VERSION: return "version";
    case NONE: break;
  }
  return "";
}

// Starts from default options, so nothing of an earlier parse remains. After a failure *options
// may be partly filled; use it only when this returns true.
bool Options::Parse(const std::vector<wxString>& args, Options* options,
                    wxString* error) {
  *options = Options();
  if (args.empty()) {
    return Fail(error, "no command given; try \"kxtool --help\"");
  }
  const wxString& first = args[0];
  if (first == "--help" || first == "-h" || first == "help") {
    options->command = HELP;
    if (args.size() > 1) {
      options->help_on = CommandOf(args[1]);
      if (options->help_on == NONE) {
        return Fail(error, "no help on \"" + args[1] +
                               "\": the commands are " + kCommandNames);
      }
    }
    return true;
  }
  if (first == "--version") {
    options->command = VERSION;
    return true;
  }
  options->command = CommandOf(first);
  if (options->command == NONE) {
    return Fail(error, "unknown command \"" + first +
                           "\"; the commands are " + kCommandNames +
                           " (see \"kxtool --help\")");
  }
  const Command command = options->command;
  const wxString name = CommandName(command);

  std::vector<wxString> positional;
  bool options_end = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const wxString& arg = args[i];
    // Whatever follows digest could be a PIN, so it is never read as one.
    const bool help = arg == "--help" || arg == "-h";
    // A lone "-" is positional, as is everything after "--". For digest every word but a help
    // option lands here, even "--", and is refused after the loop without being repeated in the
    // message.
    if (options_end || arg == "-" || !arg.StartsWith("-") ||
        (command == DIGEST && !help)) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
    } else if (help) {
      options->command = HELP;
      options->help_on = command;
      return true;
    } else if (arg == "--json" && (command == CHECK || command == SHOW)) {
      options->json = true;
    } else if (command != SCHEMA &&
               (arg == "-n" || arg == "--number" || arg.StartsWith("-n") ||
                arg.StartsWith("--number="))) {
      wxString value;
      if (arg == "-n" || arg == "--number") {
        if (i + 1 >= args.size()) {
          return Fail(error, arg + " needs a configuration number");
        }
        // The next word is taken whatever it looks like, so "-n --json" fails as a bad number.
        value = args[++i];
      } else if (!arg.StartsWith("--number=", &value)) {
        // The attached form: "-n12" leaves "12", while "-n=12" leaves "=12", which ReadNumber
        // refuses.
        value = arg.Mid(2);
      }
      if (!ReadNumber(value, &options->number)) {
        return Fail(error, "the configuration number \"" + value +
                               "\" is not a whole number from 0 to "
                               "4294967295");
      }
      options->has_number = true;
    } else {
      return Fail(error, "unknown option \"" + arg + "\" for " + name +
                             " (see \"kxtool " + name + " --help\")");
    }
  }

  if (command == DIGEST) {
    if (!positional.empty()) {
      return Fail(error, "digest takes no arguments: it reads the PIN from "
                         "standard input, so that the PIN never shows in "
                         "the process list or the shell history");
    }
    return true;
  }
  if (command == SCHEMA) {
    // options->file doubles as the loop's candidate, so on a match it already holds the answer.
    for (int kind = 0; kind < kFileKinds; ++kind) {
      options->file = static_cast<FileKind>(kind);
      if (positional.size() == 1 &&
          positional[0] == ConfigDirectory::KindName(options->file)) {
        return true;
      }
    }
    return Fail(error, "schema takes one of switching, mcr and chains "
                       "(usage: kxtool schema switching|mcr|chains)");
  }
  const size_t wanted = command == MONITOR ? 2 : 1;
  const char* usage =
      command == MONITOR ? "DIR [-n N] SCENARIO" : "DIR [-n N] [--json]";
  if (positional.size() != wanted) {
    return Fail(error, wxString::Format(
                           "%s takes %s; found %lu argument%s (usage: "
                           "kxtool %s %s)",
                           name,
                           command == MONITOR ? "a directory and a scenario"
                                              : "one directory",
                           static_cast<unsigned long>(positional.size()),
                           positional.size() == 1 ? "" : "s", name, usage));
  }
  options->directory = positional[0];
  if (command == MONITOR) options->scenario = positional[1];
  return true;
}

}  // namespace kxtool
