#include "ConfigurationLoad.h"

#include <iterator>

#include <wx/filename.h>

#include <kxzizizirolib.h>

#include "check.h"
#include "files.h"

namespace {

// A download says only whether it worked, and a load only whether it did;
// the load observer hears why a download failed and which file nested too
// deep.
class LoadReasons : public LoadObserver {
 public:
  LoadReasons() : previous_(LoadObserver::Install(this)) {}
  ~LoadReasons() override { LoadObserver::Install(previous_); }
  void OnSkip(const Skip& skip) override {
    if (skip.reason == NESTED_TOO_DEEP) {
      too_deep_ = wxString::Format(
          "line %d nests deeper than the library reads", skip.line);
    }
  }
  void OnDownloadFailed(const DownloadFailure& failure) override {
    download_ = Describe(failure);
    missing_ = failure.reason == MASTER_MISSING;
  }
  // The last failed download found no master copy at all.
  bool Missing() const { return missing_; }
  // What was heard since the last Take.
  wxString TakeDownload() { return Take(&download_); }
  wxString TakeTooDeep() { return Take(&too_deep_); }

 private:
  static wxString Take(wxString* text) {
    wxString taken;
    taken.swap(*text);
    return taken;
  }

  LoadObserver* previous_;
  wxString download_;
  bool missing_ = false;
  wxString too_deep_;
};

}  // namespace

wxString ConfigurationLoad::LoadFailure(const wxString& what,
                                        const wxString& name,
                                        const wxString& too_deep) {
  // The local copy holds the master's bytes; the operator knows the
  // master's name.
  kxtool::Finding finding;
  finding.file =
      ConfigServer::GetShareDirectory() + wxFileName::GetPathSeparator() + name;
  finding.severity = kxtool::Finding::ERROR;
  kxtool::XmlFile file;
  const wxString local =
      GetClient()->GetConfigPath() + wxFileName::GetPathSeparator() + name;
  if (!file.Load(local)) {
    finding.code = file.ErrorCode() ? file.ErrorCode() : "not-xml";
    finding.line = file.ErrorLine();
    finding.message = file.Error() + "; the library loads nothing of it";
  } else {
    finding.code = "not-loaded";
    finding.message = too_deep.empty()
                          ? wxString("the library loads nothing of it")
                          : too_deep + "; the library loads nothing of it";
  }
  return "the " + what + " configuration did not load: " + finding.Format();
}

void ConfigurationLoad::ClearOthers() {
  // Without switching there is no board: nothing of an earlier load may be
  // shown beside the empty switching model.
  McrConfiguration::Get()->Clear();
  TxChainConfiguration::Get()->Clear();
}

void ConfigurationLoad::PartNotDownloaded(const wxString& absent_note,
                                          const wxString& what, unsigned long n,
                                          const wxString& why, bool missing) {
  summary_ += absent_note;
  if (!missing) {
    failures_.push_back("cannot download " + what +
                        wxString::Format(" configuration %lu: ", n) + why);
  }
}

ConfigurationLoad::ConfigurationLoad(unsigned long n) : has_switching_(false) {
  using kxtool::ConfigDirectory;
  LoadReasons reasons;
  // Switching first: the MCR load accepts only its sources and networks.
  Configuration* config = Configuration::Get();
  if (!config->DownloadConfiguration(n)) {
    failures_.push_back(
        wxString::Format("cannot download switching configuration %lu: ", n) +
        reasons.TakeDownload());
    summary_ = wxString::Format("Configuration %lu: not downloaded", n);
    ClearOthers();
    return;
  }
  if (!config->LoadConfiguration(n)) {
    failures_.push_back(LoadFailure(
        "switching", ConfigDirectory::FileName(kxtool::SWITCHING, n),
        reasons.TakeTooDeep()));
    summary_ = wxString::Format("Configuration %lu: did not load", n);
    ClearOthers();
    return;
  }
  has_switching_ = true;
  summary_ = wxString::Format("Configuration %lu: %zu networks", n,
                              config->GetNumberOfNetworks());

  // A file the share does not hold is a part left out; any other failure
  // is one.
  McrConfiguration* mcr = McrConfiguration::Get();
  if (!mcr->DownloadConfiguration(n)) {
    const wxString why = reasons.TakeDownload();
    PartNotDownloaded(", no MCR panel file", "MCR", n, why, reasons.Missing());
  } else if (mcr->LoadConfiguration(n)) {
    summary_ += wxString::Format(
        ", %zu MCR pages",
        static_cast<size_t>(
            std::distance(mcr->GetSourcePageBegin(), mcr->GetSourcePageEnd())));
  } else {
    summary_ += ", MCR panel file not loaded";
    failures_.push_back(LoadFailure("MCR",
                                    ConfigDirectory::FileName(kxtool::MCR, n),
                                    reasons.TakeTooDeep()));
  }

  TxChainConfiguration* chains = TxChainConfiguration::Get();
  if (!chains->DownloadConfiguration(n)) {
    const wxString why = reasons.TakeDownload();
    PartNotDownloaded(", no chains file", "chains", n, why, reasons.Missing());
  } else if (chains->LoadConfiguration(n)) {
    summary_ += wxString::Format(
        ", %zu chain networks",
        static_cast<size_t>(std::distance(chains->GetRadioNetworksBegin(),
                                          chains->GetRadioNetworksEnd())));
  } else {
    summary_ += ", chains file not loaded";
    failures_.push_back(
        LoadFailure("chains", ConfigDirectory::FileName(kxtool::CHAINS, n),
                    reasons.TakeTooDeep()));
  }
}
