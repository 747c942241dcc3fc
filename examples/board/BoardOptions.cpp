/*
 * Turns the command line into checked values before the GUI starts. The constructor sets defaults
 * and Parse overwrites only what was given: numbers pass through ReadNumber with their bounds,
 * texts are taken as they are, and the share must be an existing directory. The outcome tells the
 * caller whether to run or whether help or an error has already been printed.
 */
#include "BoardOptions.h"

#include <cstdio>

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/msgout.h>

#include <kxzizizirolib.h>

// The usage texts in Parse repeat these defaults, so the two must be changed together.
BoardOptions::BoardOptions()
    : configuration(1),
      share(KXZ_BOARD_SAMPLE_SHARE),
      panel("MCR"),
      step_ms(700),
      quit_after_seconds(0) {}

namespace {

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
  wxString text;
  // An absent option is no error and leaves *value at its default.
  if (!parser.Found(name, &text)) return true;
  unsigned long number = 0;
  // Without the test for a minus, "--config -1" would become 4294967295, which that option's
  // bounds allow. Trim(false) strips leading blanks, so " -1" is refused too.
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

BoardOptions::Outcome BoardOptions::Parse(int argc, char** argv) {
  wxCmdLineParser parser(argc, argv);
  parser.SetLogo(
      "kxz_board: the reference operator application of kxzizizirolib");
  parser.AddSwitch("h", "help", "show this help and exit",
                   wxCMD_LINE_OPTION_HELP);
  parser.AddLongOption("config",
                       "configuration number to download and load (1)");
  parser.AddLongOption("share",
                       "directory of the configuration share "
                       "(the shipped sample)");
  parser.AddLongOption("panel",
                       "panel whose platform groups are offered (MCR)");
  parser.AddLongOption("scenario",
                       "play this kxtool monitor scenario through "
                       "the stand-in client");
  parser.AddLongOption("step-ms", "milliseconds between scenario steps (700)");
  parser.AddLongOption("screenshot", "write a PNG of the board when it closes");
  parser.AddLongOption("quit-after", "close the board after this many seconds");

  // The parser tells its own errors through wxMessageOutput, which has no
  // target before wx starts.
  wxMessageOutput* before = wxMessageOutput::Set(new wxMessageOutputStderr);
  // Parse gives -1 when help was asked for, 0 when all is well and a positive number for errors.
  // The false keeps it from printing the usage, which is done below.
  const int parsed = parser.Parse(false);
  // Set returns the target it replaces, so this restores the former one and frees the temporary
  // one.
  delete wxMessageOutput::Set(before);
  if (parsed == -1) {
    Print(stdout, parser.GetUsageString());
    return HELP;
  }
  wxString error;
  // The chain stops at the first bad number, so error holds one reason; numbers read before it are
  // already stored.
  if (parsed == 0 &&
      ReadNumber(parser, "config", 0, 4294967295ul, &configuration, &error) &&
      ReadNumber(parser, "step-ms", 1, 3600000, &step_ms, &error) &&
      ReadNumber(parser, "quit-after", 1, 86400, &quit_after_seconds, &error)) {
    // Found leaves its target alone when the option is absent, so the defaults survive.
    parser.Found("share", &share);
    parser.Found("panel", &panel);
    parser.Found("scenario", &scenario);
    parser.Found("screenshot", &screenshot);
    if (wxDirExists(share)) return RUN;
    error = "--share " + share + " is not a directory";
  }
  // error is empty when the parser itself failed, as it has already told the reason.
  if (!error.empty()) Print(stderr, "kxz_board: " + error + "\n");
  Print(stderr, parser.GetUsageString());
  return BAD;
}
