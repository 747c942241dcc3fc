// The board application: downloads and loads the switching, MCR and chain
// configurations from the share, puts the start sources on the switches and
// opens the board's window. main() reads the command line before.
#ifndef KXZ_BOARD_BOARDAPP_H
#define KXZ_BOARD_BOARDAPP_H

#include <wx/app.h>

#include "BoardOptions.h"
#include "Scenario.h"

class BoardApp : public wxApp {
 public:
  // The program's exit statuses besides 0.
  enum {
    kExitFailed = 1,  // a configuration, the display or the screenshot failed
    kExitUsage = 2    // a bad option or argument, an unreadable scenario
  };

  // *failure, which must outlive the application object (wx destroys it in
  // wxEntry), receives kExitFailed once Fail was called.
  BoardApp(const BoardOptions& options, const Scenario& scenario, int* failure);

  bool OnInit() override;
  int OnExit() override;

  // Tells the reason on standard error (and in a dialog when an operator is
  // watching) and makes the board exit with kExitFailed.
  void Fail(const wxString& reason);

 private:
  // False when the switching configuration, without which there is no
  // board, cannot be had; a missing MCR or chain file leaves its panel empty.
  bool LoadConfigurations(wxString* summary);
  // The directory of this run's local copies goes with the run.
  void RemoveLocalCopies();

  BoardOptions options_;
  Scenario scenario_;
  int* failure_;
  wxString local_dir_;
};

wxDECLARE_APP(BoardApp);

#endif  // KXZ_BOARD_BOARDAPP_H
