// kxz_board: reads the command line before wx opens the display, so that
// --help and bad arguments need none, then runs the board.
#include <cstdio>

#include <wx/app.h>
#include <wx/log.h>

#include "BoardApp.h"
#include "BoardOptions.h"
#include "Scenario.h"

int main(int argc, char** argv) {
  BoardOptions options;
  switch (options.Parse(argc, argv)) {
    case BoardOptions::HELP: return 0;
    case BoardOptions::BAD: return BoardApp::kExitUsage;
    case BoardOptions::RUN: break;
  }
  Scenario scenario;
  if (!options.scenario.empty() && !scenario.Load(options.scenario)) {
    const wxString reason =
        scenario.GetErrorLine()
            ? wxString::Format("%s:%d: %s", options.scenario,
                               scenario.GetErrorLine(), scenario.GetError())
            : scenario.GetError();
    std::fprintf(stderr, "kxz_board: %s\n",
                 static_cast<const char*>(reason.utf8_str()));
    return BoardApp::kExitUsage;
  }

  // Until the display is open, a log message goes to standard error: wx's
  // own log would show it in a dialog, which needs the display.
  wxLog::SetActiveTarget(new wxLogStderr);
  int failure = 0;
  wxApp::SetInstance(new BoardApp(options, scenario, &failure));
  const int result = wxEntry(argc, argv);
  if (failure) return failure;
  // wx gives -1 when it cannot open the display, after saying so itself.
  return result == 0 ? 0 : BoardApp::kExitFailed;
}
