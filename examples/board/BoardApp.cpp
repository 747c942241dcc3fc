#include "BoardApp.h"

#include <cstdio>
#include <iterator>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <kxzizizirolib.h>

#include "BoardFrame.h"
#include "StartSources.h"

namespace {

// A download says only whether it worked; the load observer hears why not.
class DownloadReasons : public LoadObserver {
 public:
  DownloadReasons() : previous_(LoadObserver::Install(this)) {}
  ~DownloadReasons() override { LoadObserver::Install(previous_); }
  void OnSkip(const Skip&) override {}
  void OnDownloadFailed(const DownloadFailure& failure) override {
    last_ = Describe(failure);
  }
  const wxString& Last() const { return last_; }

 private:
  LoadObserver* previous_;
  wxString last_;
};

}  // namespace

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
  if (!options_.quit_after_seconds) delete wxLog::SetActiveTarget(nullptr);
  wxImage::AddHandler(new wxPNGHandler);

  wxString summary;
  if (!LoadConfigurations(&summary)) {
    // OnExit does not run after a failed start.
    RemoveLocalCopies();
    return false;
  }
  StartSources::Put();

  BoardFrame* frame = new BoardFrame(options_, summary, scenario_);
  frame->Show();
  return true;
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
  if (options_.quit_after_seconds == 0) {
    wxMessageBox(reason, "kxzizizirolib board", wxOK | wxICON_ERROR);
  }
}

bool BoardApp::LoadConfigurations(wxString* summary) {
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

  // Switching first: the MCR load accepts only its sources and networks.
  const unsigned long n = options_.configuration;
  Configuration* config = Configuration::Get();
  DownloadReasons reasons;
  if (!config->DownloadConfiguration(n)) {
    Fail(wxString::Format("cannot download switching configuration %lu: ", n) +
         reasons.Last());
    return false;
  }
  if (!config->LoadConfiguration(n)) {
    Fail(wxString::Format("cannot load switching configuration %lu from %s", n,
                          ConfigServer::GetShareDirectory()));
    return false;
  }
  *summary = wxString::Format("Configuration %lu: %zu networks", n,
                              config->GetNumberOfNetworks());

  McrConfiguration* mcr = McrConfiguration::Get();
  if (!mcr->DownloadConfiguration(n)) {
    *summary += ", no MCR panel file (" + reasons.Last() + ")";
  } else if (mcr->LoadConfiguration(n)) {
    *summary += wxString::Format(
        ", %zu MCR pages",
        static_cast<size_t>(
            std::distance(mcr->GetSourcePageBegin(), mcr->GetSourcePageEnd())));
  } else {
    *summary += ", no MCR panel file";
  }

  TxChainConfiguration* chains = TxChainConfiguration::Get();
  if (!chains->DownloadConfiguration(n)) {
    *summary += ", no chains file (" + reasons.Last() + ")";
  } else if (chains->LoadConfiguration(n)) {
    *summary += wxString::Format(
        ", %zu chain networks",
        static_cast<size_t>(std::distance(chains->GetRadioNetworksBegin(),
                                          chains->GetRadioNetworksEnd())));
  } else {
    *summary += ", no chains file";
  }
  return true;
}
