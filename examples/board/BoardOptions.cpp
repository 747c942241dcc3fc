#include "BoardOptions.h"

#include <climits>

#include <wx/cmdline.h>

BoardOptions::BoardOptions()
    : configuration(1),
      share(KXZ_BOARD_SAMPLE_SHARE),
      panel("MCR"),
      step_ms(700),
      quit_after_seconds(0) {}

void BoardOptions::Describe(wxCmdLineParser& parser) {
  parser.AddLongOption("config", "configuration number to download and load (1)",
                       wxCMD_LINE_VAL_NUMBER);
  parser.AddLongOption("share", "directory of the configuration share "
                       "(the shipped sample)");
  parser.AddLongOption("panel", "panel whose platform groups are offered (MCR)");
  parser.AddLongOption("scenario", "play this kxtool monitor scenario through "
                       "the stand-in client");
  parser.AddLongOption("step-ms", "milliseconds between scenario steps (700)",
                       wxCMD_LINE_VAL_NUMBER);
  parser.AddLongOption("screenshot", "write a PNG of the board when it closes");
  parser.AddLongOption("quit-after", "close the board after this many seconds",
                       wxCMD_LINE_VAL_NUMBER);
}

namespace {

// wxCmdLineParser reads numbers as long; the board wants them unsigned and
// small enough for a wxTimer's int of milliseconds.
bool ReadNumber(const wxCmdLineParser& parser, const char* name, long least,
                long most, unsigned long* value, wxString* error) {
  long number = 0;
  if (!parser.Found(name, &number)) return true;
  if (number < least || number > most) {
    *error = wxString::Format("--%s must be from %ld to %ld", name, least, most);
    return false;
  }
  *value = static_cast<unsigned long>(number);
  return true;
}

}  // namespace

bool BoardOptions::Read(const wxCmdLineParser& parser, wxString* error) {
  if (!ReadNumber(parser, "config", 0, LONG_MAX, &configuration, error) ||
      !ReadNumber(parser, "step-ms", 1, 3600000, &step_ms, error) ||
      !ReadNumber(parser, "quit-after", 1, 86400, &quit_after_seconds, error)) {
    return false;
  }
  parser.Found("share", &share);
  parser.Found("panel", &panel);
  parser.Found("scenario", &scenario);
  parser.Found("screenshot", &screenshot);
  return true;
}
