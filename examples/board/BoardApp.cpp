#include "BoardApp.h"

#include <cstdio>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <kxzizizirolib.h>

#include "BoardFrame.h"
#include "ConfigurationLoad.h"
#include "StartSources.h"

// main() makes the application object itself, with the options it read, so
// wx's own factory and main are not wanted; this is the rest of what
// wxIMPLEMENT_APP would give.
BoardApp& wxGetApp() { return *static_cast<BoardApp*>(wxApp::GetInstance()); }

BoardApp::BoardApp(const BoardOptions& options, const Scenario& scenario,
                   int* failure)
    : options_(options), scenario_(scenario), failure_(failure) {}

bool BoardApp::OnInit() {
  // wxApp::OnInit is passed over: it would read the command line again,
  // which main() has read before the display was opened.
  // main() sent log messages to standard error; an operator gets them in
  // wx's dialogs from now on. Nobody closes a log dialog in an unattended
  // run, though, and an open one would keep the board alive past
  // --quit-after, so that run keeps standard error.
  if (!options_.Unattended()) delete wxLog::SetActiveTarget(nullptr);
  wxImage::AddHandler(new wxPNGHandler);

  ConfigServer::SetShareDirectory(options_.share);
  // The local copies go to a directory of this run's own, as the client of
  // a workstation would keep them.
  local_dir_ = wxFileName::GetTempDir() + wxFileName::GetPathSeparator() +
               wxString::Format("kxz-board-%lu", wxGetProcessId());
  if (!wxFileName::Mkdir(local_dir_, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
    Fail("cannot make the local configuration directory " + local_dir_);
    local_dir_.clear();
    return false;
  }
  GetClient()->SetConfigPath(local_dir_);

  const ConfigurationLoad load = Load(options_.configuration);
  FailLoad(load);
  if (!load.HasSwitching()) {
    // OnExit does not run after a failed start.
    RemoveLocalCopies();
    return false;
  }
  BoardFrame* frame = new BoardFrame(options_, load, scenario_);
  frame->Show();
  return true;
}

ConfigurationLoad BoardApp::Load(unsigned long n) {
  ConfigurationLoad load(n);
  if (load.HasSwitching()) StartSources::Put();
  return load;
}

bool BoardApp::FailLoad(const ConfigurationLoad& load) {
  for (const wxString& reason : load.Failures()) Fail(reason);
  return load.Failed();
}

int BoardApp::OnExit() {
  // Platforms end their registrations as they go.
  TxChainConfiguration::Get()->Clear();
  McrConfiguration::Get()->Clear();
  Configuration::Get()->Clear();
  RemoveLocalCopies();
  return wxApp::OnExit();
}

void BoardApp::RemoveLocalCopies() {
  if (local_dir_.empty()) return;
  wxFileName::Rmdir(local_dir_, wxPATH_RMDIR_RECURSIVE);
  local_dir_.clear();
}

void BoardApp::Fail(const wxString& reason) {
  *failure_ = kExitFailed;
  std::fprintf(stderr, "kxz_board: %s\n",
               static_cast<const char*>(reason.utf8_str()));
  // An unattended run has nobody to close a dialog.
  if (!options_.Unattended()) {
    wxMessageBox(reason, "kxzizizirolib board", wxOK | wxICON_ERROR);
  }
}
