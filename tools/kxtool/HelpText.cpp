/*
 * Holds the help texts as constants, one for the tool and one for each command, and picks one by
 * command. Nothing is formatted on the way: the literals are what the user reads, so line breaks,
 * indents and columns are set by hand. The texts promise options, output forms and exit statuses
 * that other code carries out, so a change of behaviour there needs a change of wording here.
 */
#include "HelpText.h"

namespace kxtool {

namespace {

// Adjacent literals join into one string, so each printed line needs its own \n; without it two
// lines run together. The descriptions start in a common column, two spaces after the longest
// command form, that of diff. A longer form means moving the column for all commands. The exit
// statuses are summed up here and told in full in each command's text, so both places have to
// agree.
const char kOverview[] =
    "usage: kxtool COMMAND [ARGUMENTS]\n"
    "\n"
    "Checks, shows and exercises a set of kxzizizirolib configuration files\n"
    "(kxziziziro_NNN.xml, kxziziziro_mcr_NNN.xml, kxziziziro_chains_NNN.xml)\n"
    "in a local configuration directory, through the library itself.\n"
    "\n"
    "commands:\n"
    "  check DIR [-n N] [--json]     report what the library skips, and what\n"
    "                                loads but is almost surely wrong\n"
    "  show DIR [-n N] [--json]      print the loaded model as a tree\n"
    "  diff OLD NEW [-n N] [--json]  what changes for the operators when\n"
    "                                NEW replaces OLD\n"
    "  monitor DIR [-n N] SCENARIO   watch the chains through the stand-in\n"
    "                                client while a scenario plays\n"
    "  digest                        print the PIN digest that\n"
    "                                Network::SetPin expects\n"
    "\n"
    "\"kxtool COMMAND --help\" tells more about each command.\n"
    "\n"
    "exit status: 0 done (check: no warnings; diff: no changes), 1 check\n"
    "found warnings or diff found changes,\n"
    "2 a file or an argument could not be used.\n";

// The line forms described here are those that Finding::Format builds, so the two have to change
// together. Users may filter on CODE, which makes renaming a code a break for them. The exit
// status follows the severities: notes leave it at 0, warnings give 1, errors 2. A set that lacks
// just its chains file, with nothing else to report, therefore still ends with 0. Leaving out -n
// means all numbers here, while the other commands that take it want a single one.
const char kCheck[] =
    "usage: kxtool check DIR [-n N] [--json]\n"
    "\n"
    "Loads the three files of configuration N from DIR exactly as the library\n"
    "does (switching, then MCR, then chains) and reports every element or\n"
    "value it skips, and what loads but is almost surely wrong: a list item\n"
    "lost to white space, an attribute or element name that differs from a\n"
    "known one in case only, a switch hidden from FindSwitch by an earlier\n"
    "switch of the same index, a slot base that wraps, a group position\n"
    "without a platform, MCR sources, favourites and buttons that name\n"
    "nothing, chain devices that collide between roles, numbers with text\n"
    "after them or a minus sign (which wraps them round 2^32), class and page\n"
    "colours that are not #rrggbb.\n"
    "\n"
    "Each finding is one line, FILE:LINE: SEVERITY: MESSAGE [CODE]; a\n"
    "finding about two places (a duplicate, a device of two roles) adds a\n"
    "line FILE:LINE: note: MESSAGE at the other one. A summary line ends the\n"
    "report. CODE is stable, for filters.\n"
    "\n"
    "options:\n"
    "  -n N, --number N   the configuration number (default: every number\n"
    "                     that a file in DIR is named after)\n"
    "  --json             the same findings as one JSON document; when the\n"
    "                     check cannot run, a document whose one finding is\n"
    "                     the error\n"
    "\n"
    "A configuration whose three files are all missing is an error; a single\n"
    "missing file is a note, and that part of the configuration stays empty.\n"
    "When the switching file is missing or unreadable, the MCR file's "
    "sources,\n"
    "networks and buttons are not checked (a note says so).\n"
    "\n"
    "exit status: 0 no warnings (notes allowed), 1 warnings, 2 a file cannot\n"
    "be read as XML, no configuration was found, or the arguments are wrong.\n";

// Show works on one configuration, so a directory with kxziziziro_001.xml and
// kxziziziro_mcr_002.xml already needs -n: its files are named after two numbers. There is no exit
// status 1, since show does not judge what it prints. With --json a script may receive either of
// two kinds of document, the model or a check report, and exit status 2 tells it that it got the
// report.
const char kShow[] =
    "usage: kxtool show DIR [-n N] [--json]\n"
    "\n"
    "Loads configuration N from DIR and prints the model the library made of\n"
    "it, as an indented tree: networks with their platforms, switches (index\n"
    "and slot) and groups; sources with name, class and colour; workstations\n"
    "and the crash platform; MCR platform sources, favourites and pages as\n"
    "grids; radio networks and platforms with their devices.\n"
    "\n"
    "options:\n"
    "  -n N, --number N   the configuration number; may be left out when DIR\n"
    "                     holds files of one configuration only\n"
    "  --json             the model as one JSON document; when it cannot be\n"
    "                     shown, a check report whose one finding is the\n"
    "                     error\n"
    "\n"
    "A missing file shows as such. exit status: 0 shown, 2 a file cannot be\n"
    "read as XML, no configuration was found, or the arguments are wrong.\n";

// Where a literal ends without \n, as in the usage line and the first sample line, the next one
// continues the same printed line. The samples follow the layout of DiffReport::Text, set two
// spaces further in: the area on its own line, then mark, subject, what changed and both values.
// In the first sample the subject ends at "switch B", what changed is "slot", and the values are
// 1120 and 1130. A new layout there makes these samples wrong.
const char kDiff[] =
    "usage: kxtool diff OLD NEW [-n N | --old-number N --new-number M]"
    " [--json]\n"
    "\n"
    "Loads configuration N of the directory OLD, then that of NEW, each\n"
    "exactly as the library does (switching, then MCR, then chains), and\n"
    "compares the two models, not the files: what an operator sees change\n"
    "when NEW goes live. Element order, case of element names, white space,\n"
    "comments and elements the library skips make no difference.\n"
    "\n"
    "Compared: networks, platforms and switches (slot, index, whether the\n"
    "switch lookup holds the switch for its index), groups; sources (name,\n"
    "class, colour, monitors, exclusions); workstations, their source\n"
    "platforms, the master workstations, the crash platform; MCR platform\n"
    "sources, favourites and page buttons (by row and column, named by the\n"
    "source they route); radio networks and platforms with every device,\n"
    "slot and GPI.\n"
    "\n"
    "One line per change, grouped by area and ordered by key: + added,\n"
    "- removed, ~ changed. Under a change, what NEW's loader skipped or\n"
    "discarded in or around the thing, as FILE:LINE (as kxtool check says\n"
    "it). A summary counts the changes per area. From \"kxtool diff\n"
    "examples/share examples/changed\" (the README shows all of it):\n"
    "\n"
    "  networks\n"
    "    ~ network 1 platform 2 \"Goteborg Brudaremossen\" switch B: slot"
    " 1120 -> 1130\n"
    "  sources\n"
    "    ~ source 10 \"OB van 2\": name \"OB van\" -> \"OB van 2\"\n"
    "\n"
    "options:\n"
    "  -n N, --number N   the configuration number of both; may be left out\n"
    "                     when each directory holds files of one\n"
    "                     configuration only\n"
    "  --old-number N, --new-number M\n"
    "                     a number for each side (the same directory with\n"
    "                     two numbers compares two configurations of it)\n"
    "  --json             the same changes as one JSON document; when a\n"
    "                     set cannot be loaded, a check report whose one\n"
    "                     finding is the error\n"
    "\n"
    "exit status: 0 the models are the same, 1 they differ, 2 a set cannot\n"
    "be loaded (no such directory or configuration, a file that is not XML)\n"
    "or the arguments are wrong.\n";

// The grammar of the scenario is documented here for users: info and gpi take three operands, wait
// takes none. Because changes are queued, steps between two waits are delivered together and share
// one report. A scenario of info, wait, gpi is reported on three times: after the first poll,
// after its own wait and after the wait added at the end. Of the three configuration files only
// the chains file is named as loaded, so the switching and MCR files have no part in the exit
// status.
const char kMonitor[] =
    "usage: kxtool monitor DIR [-n N] SCENARIO\n"
    "\n"
    "Loads the chains file of configuration N from DIR, hands a recorder to\n"
    "every radio network (so every platform registers with the stand-in\n"
    "control-system client and is polled), then plays SCENARIO, a text file\n"
    "with one step a line:\n"
    "\n"
    "  info DEVICE SLOT VALUE   an information slot takes a value\n"
    "  gpi DEVICE GPI on|off    a GPI changes state\n"
    "  wait                     deliver what the changes set going\n"
    "  # ...                    a comment; blank lines are skipped\n"
    "\n"
    "Changes are queued, as with the real client, until a wait. After the\n"
    "first poll and after each wait kxtool prints the events the platforms\n"
    "posted and a status table of the platforms that posted them: main or\n"
    "reserve per side, DCS input/trigger/countdown/ECD per side, the state of\n"
    "each shelf's status GPIs (local, remote, forced), the BCD flags and the\n"
    "online side. Steps after the last wait get one at the end. A change of\n"
    "a device, slot or GPI that no platform registered says so under its\n"
    "line, since it posts no event.\n"
    "\n"
    "The whole scenario is read first: a malformed line stops kxtool before\n"
    "anything is played, with SCENARIO:LINE and what is wrong.\n"
    "\n"
    "options:\n"
    "  -n N, --number N   the configuration number; may be left out when DIR\n"
    "                     holds files of one configuration only\n"
    "\n"
    "exit status: 0 played, 2 the chains file or the scenario cannot be used,\n"
    "or the arguments are wrong.\n";

// The escapes in the sample command are for C++: the user reads '%s\n' and "$PIN". The text
// contains a percent sign, so it has to be printed as data and not used as a format string. The
// remark on the locale matters because MD5 works on bytes: an accented letter is one byte in
// Latin-1 and two in UTF-8, which gives two different digests for the same PIN.
const char kDigest[] =
    "usage: kxtool digest\n"
    "\n"
    "Reads a PIN from standard input (one line; the line ending is not part\n"
    "of it) and prints the text that Network::SetPin expects: the lowercase\n"
    "hexadecimal MD5 digest that Network::CheckPin compares a typed PIN with.\n"
    "On a terminal the PIN is not echoed. The PIN is never taken from the\n"
    "command line, where the process list and the shell history would keep\n"
    "it. A PIN of ASCII characters gives the same digest everywhere; other\n"
    "characters are converted with the current locale, as the library does.\n"
    "\n"
    "  printf '%s\\n' \"$PIN\" | kxtool digest\n"
    "\n"
    "exit status: 0 printed, 2 no PIN was read (end of input or an empty\n"
    "line), or arguments were given.\n";

}  // namespace

// The default covers NONE and also any command without a case, so a newly added command shows the
// general text until it gets its own constant and case here. The literals turn into a wxString on
// return. They are plain ASCII, which converts alike in the usual locales; other characters would
// depend on the locale at run time.
wxString HelpText::For(Options::Command command) {
  switch (command) {
    case Options::CHECK: return kCheck;
    case Options::SHOW: return kShow;
    case Options::DIFF: return kDiff;
    case Options::MONITOR: return kMonitor;
    case Options::DIGEST: return kDigest;
    default: break;
  }
  return kOverview;
}

}  // namespace kxtool
