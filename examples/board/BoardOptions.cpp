/*
 * Turns the command line into the board's options before wx is started. The constructor sets the
 * defaults, and Parse overwrites just the options that were given, so an object must be parsed
 * before its values count. Parse answers help first, then checks the numbers, takes over the texts
 * and switches, and last tests the share directory. Its result tells the caller to run, to stop
 * after the help, or to stop after an error that has already been printed.
 */
#include "BoardOptions.h"

#include <cstdio>

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/msgout.h>

#include <kxzizizirolib.h>

// For card, burst and the two times in seconds, 0 means not asked for, which is why Parse accepts
// them from 1 up. Usage repeats the defaults for configuration, panel and step_ms in its text, so
// a change here has to be made there too.
BoardOptions::BoardOptions()
    : configuration(1),
      share(KXZ_BOARD_SAMPLE_SHARE),
      panel("MCR"),
      step_ms(700),
      quit_after_seconds(0),
      network(0),
      card(0),
      burst(0),
      reload_after_seconds(0),
      check_layout(false),
      only_needing_look(false) {}

namespace {

// Uses fputs and not a printf format, so a percent sign in a quoted argument is printed as it
// stands.
void Print(FILE* stream, const wxString& text) {
  std::fputs(static_cast<const char*>(text.utf8_str()), stream);
  std::fflush(stream);
}

// Numbers are read by the library's strict rule, so that they are the same
// 32-bit values on every platform, except that a minus, which that rule
// takes modulo 2^32, is refused; the bounds keep a wxTimer's int of
// milliseconds in range.
bool ReadNumber(const wxCmdLineParser& parser, const char* name,
                unsigned long least, unsigned long most, unsigned long* value,
                wxString* error) {
  // An option that was not given is no error: the result is true and *value keeps its default. On
  // a failure *value is untouched and *error holds the message.
  wxString text;
  if (!parser.Found(name, &text)) return true;
  unsigned long number = 0;
  // Trim changes the string it is called on, so it works on a copy and the message can quote the
  // text as typed. For --step-ms 0 the reading succeeds, but 0 is below the least value 1 and the
  // option is refused.
  if (!NumberText::ReadStrict(text, &number) ||
      wxString(text).Trim(false).StartsWith("-") || number < least ||
      number > most) {
    *error =
        wxString::Format("--%s must be a number from %lu to %lu, not \"%s\"",
                         name, least, most, text);
    return false;
  }
  *value = number;
  return true;
}

}  // namespace

// The ranges are written out by hand here and must follow the bounds that Parse gives to
// ReadNumber.
wxString BoardOptions::Usage() {
  return "Usage: kxz_board [--config N] [--share DIR] [--panel NAME]\n"
         "                 [--network ID] [--card POSITION] [--scenario FILE]\n"
         "                 [--step-ms MS] [--burst CHANGES]\n"
         "                 [--reload-after SECONDS] [--only-needing-look]\n"
         "                 [--screenshot FILE.png] [--quit-after SECONDS]\n"
         "                 [--check-layout]\n"
         "       kxz_board --help\n"
         "\n"
         "The reference operator application of kxzizizirolib: downloads and\n"
         "loads configuration N from the share and shows its networks, MCR\n"
         "page and transmission chains.\n"
         "\n"
         "Options:\n"
         "  --config N            configuration number, 0 to 4294967295 (1)\n"
         "  --share DIR           the directory standing for the server's\n"
         "                        \"Config\" share (the shipped sample)\n"
         "  --panel NAME          the panel whose groups are offered (MCR)\n"
         "  --network ID          the network shown first (the first one)\n"
         "  --card POSITION       open the chain card of that platform of the\n"
         "                        network shown, instead of the overview\n"
         "  --scenario FILE       a kxtool monitor scenario, played up to its\n"
         "                        next wait at every tick\n"
         "  --step-ms MS          time between ticks, 1 to 3600000 (700)\n"
         "  --burst CHANGES       play that many slot changes at once on the\n"
         "                        shown network, 1 to 1000000, and time them\n"
         "  --reload-after SECONDS  reload the configuration once, 1 to 86400\n"
         "  --only-needing-look   start the chains overview with its filter "
         "on\n"
         "  --screenshot FILE     write a PNG of the window as it closes\n"
         "  --quit-after SECONDS  close after 1 to 86400 seconds; log "
         "messages\n"
         "                        go to standard error, never to a dialog\n"
         "  --check-layout        print the clipped labels and the platforms\n"
         "                        visible in the chains overview, then close\n"
         "  -h, --help            print this help and exit\n"
         "\n"
         "Exit statuses:\n"
         "  0  the board was closed, or --help printed this\n"
         "  1  a configuration file did not download or load, the display\n"
         "     cannot be opened, or the screenshot cannot be written\n"
         "  2  bad usage: an unknown option, a number out of range, a --share\n"
         "     that is no directory, a missing or malformed --scenario\n";
}

// The fields may be partly overwritten when this returns BAD, since numbers read before the faulty
// one are already stored.
BoardOptions::Outcome BoardOptions::Parse(int argc, char** argv) {
  wxCmdLineParser parser(argc, argv);
  // The parser checks the options; the help is the board's own text.
  parser.AddSwitch("h", "help", "");
  // The numeric options are declared as plain text too, so that ReadNumber applies its own rule
  // instead of wx's number parsing.
  parser.AddLongOption("config", "");
  parser.AddLongOption("share", "");
  parser.AddLongOption("panel", "");
  parser.AddLongOption("network", "");
  parser.AddLongOption("card", "");
  parser.AddLongOption("scenario", "");
  parser.AddLongOption("step-ms", "");
  parser.AddLongOption("burst", "");
  parser.AddLongOption("reload-after", "");
  parser.AddLongOption("screenshot", "");
  parser.AddLongOption("quit-after", "");
  parser.AddSwitch("", "check-layout", "");
  parser.AddSwitch("", "only-needing-look", "");

  // The parser tells its own errors through wxMessageOutput, which has no
  // target before wx starts; its usage text is not wanted.
  wxMessageOutput* before = wxMessageOutput::Set(new wxMessageOutputStderr);
  // The false keeps wx from printing its usage. Help is declared as an ordinary switch, so the
  // parser returns 0 for it and leaves the answer to the code below.
  const int parsed = parser.Parse(false);
  // Set returns the target it replaces, here the temporary one for standard error, which is
  // deleted while the earlier one is back in place.
  delete wxMessageOutput::Set(before);
  // Comes before the numbers are checked, so --help together with --step-ms 0 still prints the
  // help. An unknown option beside it makes parsed nonzero and ends in BAD.
  if (parsed == 0 && parser.Found("help")) {
    Print(stdout, Usage());
    return HELP;
  }
  wxString error;
  // The chain stops at the first number refused, so error describes that one alone.
  if (parsed == 0 &&
      ReadNumber(parser, "config", 0, 4294967295ul, &configuration, &error) &&
      ReadNumber(parser, "network", 0, 4294967295ul, &network, &error) &&
      ReadNumber(parser, "card", 1, 4294967295ul, &card, &error) &&
      ReadNumber(parser, "step-ms", 1, 3600000, &step_ms, &error) &&
      ReadNumber(parser, "burst", 1, 1000000, &burst, &error) &&
      ReadNumber(parser, "reload-after", 1, 86400, &reload_after_seconds,
                 &error) &&
      ReadNumber(parser, "quit-after", 1, 86400, &quit_after_seconds, &error)) {
    // Found leaves its target alone when the option is absent, so the defaults stay.
    parser.Found("share", &share);
    parser.Found("panel", &panel);
    parser.Found("scenario", &scenario);
    parser.Found("screenshot", &screenshot);
    check_layout = parser.Found("check-layout");
    only_needing_look = parser.Found("only-needing-look");
    // Tested for the default share as well, not just for one given on the command line.
    if (wxDirExists(share)) return RUN;
    error = "--share " + share + " is not a directory";
  }
  // Empty when the parser itself failed, since it has then already told its error; just the usage
  // follows.
  if (!error.empty()) Print(stderr, "kxz_board: " + error + "\n");
  Print(stderr, Usage());
  return BAD;
}
