// The board application: reads the command line, downloads and loads the
// switching, MCR and chain configurations from the share, and opens the
// board's window.
#ifndef KXZ_BOARD_BOARDAPP_H
#define KXZ_BOARD_BOARDAPP_H

#include <wx/app.h>

#include "BoardOptions.h"

class BoardApp : public wxApp {
 public:
  BoardApp();

  bool OnInit() override;
  // The event loop's result, or 1 once Fail was called.
  int OnRun() override;
  int OnExit() override;
  void OnInitCmdLine(wxCmdLineParser& parser) override;
  bool OnCmdLineParsed(wxCmdLineParser& parser) override;

  // Tells the reason on standard error (and in a dialog when an operator is
  // watching) and makes the board exit with 1.
  void Fail(const wxString& reason);

 private:
  // False when the switching configuration, without which there is no
  // board, cannot be had; a missing MCR or chain file leaves its panel empty.
  bool LoadConfigurations(wxString* summary);
  // The directory of this run's local copies goes with the run.
  void RemoveLocalCopies();

  BoardOptions options_;
  wxString local_dir_;
  bool failed_;
};

wxDECLARE_APP(BoardApp);

#endif  // KXZ_BOARD_BOARDAPP_H
