/*
 * Turns the argument list into an Options value or a message for the user. Parse settles help and
 * version first, then looks up the command, sorts the remaining arguments into options and
 * positional ones, and finally checks the positional ones against what the command takes. The
 * helpers above it recognise words and numbers.
 */
#include "cli/Options.h"

#include <stdint.h>

namespace kxtool {

namespace {

// CommandOf searches this list only, so help and version are not found by it; Parse handles them
// before the lookup. A new command needs an entry here, a name in CommandName and a mention in
// kCommandNames.
const Options::Command kCommands[] = {
    Options::CHECK,  Options::SHOW,   Options::DIFF, Options::MONITOR,
    Options::DIGEST, Options::SCHEMA, Options::LSP};
const char kCommandNames[] =
    "check, show, diff, monitor, digest, schema and lsp";
// In the order of the Format enum, because Parse uses the index as the enum value.
const char* const kFormatNames[] = {"text", "json", "gcc", "sarif"};

Options::Command CommandOf(const wxString& word) {
  for (Options::Command command : kCommands) {
    if (word == Options::CommandName(command)) return command;
  }
  return Options::NONE;
}

// Accepts decimal digits only, so a sign or a space fails. On failure number keeps its old value.
bool ReadNumber(const wxString& text, unsigned long* number) {
  // Ten digits are enough for 4294967295 and keep the sum far below the limit of 64 bits, so the
  // range test after the loop sees the true value. Longer text is refused even if it only has
  // leading zeros.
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

// -n N, -nN, --number N, --number=N; for diff also --old-number and
// --new-number in both forms. Points has and number at the option's fields.
bool NumberOption(const wxString& arg, Options::Command command,
                  Options* options, bool** has, unsigned long** number) {
  const wxString name = arg.BeforeFirst('=');
  // The prefix test also takes forms such as -nabc; the text after -n is judged later by
  // ReadNumber. It does not match --number, whose second character is a dash.
  if (arg.StartsWith("-n") || name == "--number") {
    *has = &options->has_number;
    *number = &options->number;
  } else if (command == Options::DIFF && name == "--old-number") {
    *has = &options->has_old_number;
    *number = &options->old_number;
  } else if (command == Options::DIFF && name == "--new-number") {
    *has = &options->has_new_number;
    *number = &options->new_number;
  } else {
    return false;
  }
  return true;
}

// Returns false so that a caller can set the message and leave in one statement.
bool Fail(wxString* error, const wxString& message) {
  *error = message;
  return false;
}

}  // namespace

// CommandOf compares words with these names, so they are what the user types as well as what
// messages show. NONE gives an empty string.
const char* Options::CommandName(Command command) {
  switch (command) {
    case CHECK: return "check";
    case SHOW: return "show";
    case DIFF: return "diff";
    case MONITOR: return "monitor";
    case DIGEST: return "digest";
    case SCHEMA: return "schema";
    case LSP: return "lsp";
    case HELP: return "help";
    case VERSION: return "version";
    case NONE: break;
  }
  return "";
}

// Starts from default options, so nothing of an earlier parse remains. When it returns false,
// options may be partly filled.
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
        return Fail(error, "no help on \"" + args[1] + "\": the commands are " +
                               kCommandNames);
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
    return Fail(error, "unknown command \"" + first + "\"; the commands are " +
                           kCommandNames + " (see \"kxtool --help\")");
  }
  const Command command = options->command;
  const wxString name = CommandName(command);

  std::vector<wxString> positional;
  bool options_end = false;
  bool* has = nullptr;
  unsigned long* number = nullptr;
  for (size_t i = 1; i < args.size(); ++i) {
    const wxString& arg = args[i];
    // Whatever follows digest could be a PIN, so it is never read as one.
    const bool help = arg == "--help" || arg == "-h";
    // A lone dash and everything after -- count as positional. For digest everything but a help
    // option does too, so it ends in the refusal below, whose message does not repeat the
    // argument.
    if (options_end || arg == "-" || !arg.StartsWith("-") ||
        (command == DIGEST && !help)) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
    } else if (help) {
      // Help wins at once: later arguments are not looked at, and the positional ones are not
      // counted.
      options->command = HELP;
      options->help_on = command;
      return true;
    } else if (arg == "--json" &&
               (command == CHECK || command == SHOW || command == DIFF)) {
      // json and format are set together here and under --format, so the last option wins: --json
      // --format=gcc ends with GCC and json false.
      options->json = true;
      options->format = JSON;
    } else if (command == CHECK &&
               (arg == "--format" || arg.StartsWith("--format="))) {
      wxString value = arg.AfterFirst('=');
      if (arg == "--format") {
        if (i + 1 >= args.size()) {
          return Fail(error, "--format needs one of text, json, gcc and sarif");
        }
        // Advancing i consumes the value, so the loop does not read it again as an argument of its
        // own.
        value = args[++i];
      }
      bool known = false;
      for (int format = TEXT; format <= SARIF; ++format) {
        if (value == kFormatNames[format]) {
          options->format = static_cast<Format>(format);
          known = true;
        }
      }
      if (!known) {
        return Fail(error, "unknown format \"" + value +
                               "\"; the formats are text, json, gcc and sarif");
      }
      // Schema and lsp take no number, so for them -n falls through to the unknown option message.
      // NumberOption sets has and number only when it returns true, and they are used only in this
      // branch.
      options->json = options->format == JSON;
    } else if (command != SCHEMA && command != LSP &&
               NumberOption(arg, command, options, &has, &number)) {
      wxString value;
      // Three forms lead to the value: --number=7 takes the text after the sign, -n 7 and --number
      // 7 take the next argument, and -n7 takes what follows the first two characters.
      if (arg.StartsWith("--") && arg.Find('=') != wxNOT_FOUND) {
        value = arg.AfterFirst('=');
      } else if (arg == "-n" || arg.StartsWith("--")) {
        if (i + 1 >= args.size()) {
          return Fail(error, arg + " needs a configuration number");
        }
        value = args[++i];
      } else {
        value = arg.Mid(2);
      }
      // The has flag is set only after the number has been read, so it never marks a number that
      // failed to parse.
      if (!ReadNumber(value, number)) {
        return Fail(error, "the configuration number \"" + value +
                               "\" is not a whole number from 0 to "
                               "4294967295");
      }
      *has = true;
    } else {
      return Fail(error, "unknown option \"" + arg + "\" for " + name +
                             " (see \"kxtool " + name + " --help\")");
    }
  }

  if (command == DIGEST) {
    if (!positional.empty()) {
      return Fail(error,
                  "digest takes no arguments: it reads the PIN from "
                  "standard input, so that the PIN never shows in "
                  "the process list or the shell history");
    }
    return true;
  }
  if (command == LSP) {
    if (!positional.empty()) {
      return Fail(error,
                  "lsp takes no arguments: an editor starts it and speaks to "
                  "it on standard input and output");
    }
    return true;
  }
  if (command == SCHEMA) {
    // Tries each kind by its name and leaves options->file at the one that matches. Any count of
    // arguments other than one runs through the loop to the error.
    for (int kind = 0; kind < kFileKinds; ++kind) {
      options->file = static_cast<FileKind>(kind);
      if (positional.size() == 1 &&
          positional[0] == ConfigDirectory::KindName(options->file)) {
        return true;
      }
    }
    return Fail(error,
                "schema takes one of switching, mcr and chains "
                "(usage: kxtool schema switching|mcr|chains)");
  }
  // Only check, show, diff and monitor get this far, the others having returned above.
  const size_t wanted = command == MONITOR || command == DIFF ? 2 : 1;
  const char* usage =
      command == MONITOR ? "DIR [-n N] SCENARIO"
      : command == DIFF
          ? "OLD NEW [-n N | --old-number N --new-number M] [--json]"
      : command == CHECK ? "DIR [-n N] [--format text|json|gcc|sarif]"
                         : "DIR [-n N] [--json]";
  if (positional.size() != wanted) {
    return Fail(error, wxString::Format(
                           "%s takes %s; found %lu argument%s (usage: "
                           "kxtool %s %s)",
                           name,
                           command == MONITOR ? "a directory and a scenario"
                           : command == DIFF  ? "two directories"
                                              : "one directory",
                           static_cast<unsigned long>(positional.size()),
                           positional.size() == 1 ? "" : "s", name, usage));
  }
  // Tested after the loop, so the order of the options does not matter. Either of --old-number and
  // --new-number may stand alone.
  if (options->has_number &&
      (options->has_old_number || options->has_new_number)) {
    return Fail(error,
                "-n gives both numbers; it cannot go with "
                "--old-number or --new-number");
  }
  // The count was checked above, so the second element exists for monitor and diff.
  options->directory = positional[0];
  if (command == MONITOR) options->scenario = positional[1];
  if (command == DIFF) options->new_directory = positional[1];
  return true;
}

}  // namespace kxtool
