// The board application: makes the client's local directory, downloads and
// loads the switching, MCR and chain configurations from the share, puts
// the start sources on the switches and opens the board's window. main()
// reads the command line before.
#ifndef KXZ_BOARD_BOARDAPP_H
#define KXZ_BOARD_BOARDAPP_H

#include <wx/app.h>

#include "BoardOptions.h"
#include "Scenario.h"

class ConfigurationLoad;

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
  // Fails with each reason of a load that went wrong; false when there was
  // none.
  bool FailLoad(const ConfigurationLoad& load);
  // Downloads and loads configuration n, then puts the start sources on its
  // switches. Nothing handed out by the models before may be used after.
  ConfigurationLoad Load(unsigned long n);

 private:
  // The directory of this run's local copies goes with the run.
  void RemoveLocalCopies();

  BoardOptions options_;
  Scenario scenario_;
  int* failure_;
  wxString local_dir_;
};

wxDECLARE_APP(BoardApp);

#endif  // KXZ_BOARD_BOARDAPP_H
