// A small operator application: the usual start sequence on a configuration
// share, then the transmission chains watched through an event handler on
// every radio network. Here the control-system client is the library's
// stand-in, so the program itself plays the control system (SetInfo,
// SetGpi) and checks that the platform state it reads back follows.
//
//   kxz_app SHARE LOCAL_DIR [NUMBER]
//
// LOCAL_DIR is made when it does not exist: a download writes only the
// local copies, into a directory that the application provides.
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <kxzizizirolib.h>

namespace {

const char* Side(bool side) { return side ? "P" : "Q"; }

void Show(const kxRadioPlatform* platform) {
  std::printf("platform %lu: online side %s, main %s, DCS input %lu\n",
              platform->GetId(), Side(platform->GetOnlineSide()),
              platform->IsOnlineMainOnline() ? "on air" : "reserve",
              platform->GetOnlineDCSInput());
}

// The radio network that holds the platform, for the change lines; 0 when
// none does.
unsigned long NetworkOf(const kxRadioPlatform* platform) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      if (p->second == platform) return n->first;
    }
  }
  return 0;
}

const char* ShelfState(const kxRadioPlatform* platform, bool side) {
  if (platform->IsTxShelfForced(side, false)) return "forced";
  if (platform->IsTxShelfLocal(side, false)) return "local";
  if (platform->IsTxShelfRemote(side, false)) return "remote";
  return "off";
}

// What an event of the kind can have changed, for both sides: an alarm
// event the main/reserve state, a DCS event the DCS slots, a TXS event the
// shelves; then the online side, which any of them may move.
void ShowChange(wxEventType type, const kxRadioPlatform* platform) {
  std::printf("network %lu platform %lu: ", NetworkOf(platform),
              platform->GetId());
  if (type == wxEVT_RP_ALARM) {
    std::printf("main P %s, main Q %s",
                platform->IsMainOnline(true) ? "on air" : "reserve",
                platform->IsMainOnline(false) ? "on air" : "reserve");
  } else if (type == wxEVT_RP_DCS) {
    std::printf("DCS P input %lu, DCS Q input %lu", platform->GetDCSInput(true),
                platform->GetDCSInput(false));
  } else {
    std::printf("shelf P %s, shelf Q %s", ShelfState(platform, true),
                ShelfState(platform, false));
  }
  std::printf("; online side %s\n", Side(platform->GetOnlineSide()));
}

// The application's handler: platforms post an event naming what kind of
// state changed, with the platform as client data; the state itself is
// read through the platform's queries.
class ChainWatcher : public wxEvtHandler {
 public:
  ChainWatcher() {
    // The event types are plain wxEventType values, so Connect (not Bind).
    for (wxEventType type : {wxEVT_RP_ALARM, wxEVT_RP_DCS, wxEVT_RP_TXS}) {
      Connect(type, wxCommandEventHandler(ChainWatcher::OnChange));
    }
  }
  int events = 0;
  bool show = false;  // print each event as it is handled

 private:
  void OnChange(wxCommandEvent& event) {
    ++events;
    if (!show) return;
    const wxEventType type = event.GetEventType();
    const char* kind = type == wxEVT_RP_ALARM ? "alarm"
                       : type == wxEVT_RP_DCS ? "dcs"
                                              : "txs";
    std::printf("  %-5s ", kind);
    ShowChange(type,
               static_cast<const kxRadioPlatform*>(event.GetClientData()));
  }
};

// Delivers what the client queued for the platforms, and what they posted
// in turn; an application's event loop does this on its own.
void DeliverEvents() {
  for (int round = 0; round < 3; ++round) {
    wxAppConsole::GetInstance()->ProcessPendingEvents();
  }
}

bool Step(const char* what, bool ok) {
  std::printf("%-20s %s\n", what, ok ? "ok" : "FAILED");
  return ok;
}

// A download says only whether it worked; the load observer hears why not.
class DownloadReasons : public LoadObserver {
 public:
  DownloadReasons() : previous_(LoadObserver::Install(this)) {}
  ~DownloadReasons() override { LoadObserver::Install(previous_); }
  void OnSkip(const Skip&) override {}
  void OnDownloadFailed(const DownloadFailure& failure) override {
    last_ = Describe(failure);
  }

  bool Step(const char* what, bool ok) {
    if (ok) return ::Step(what, ok);
    std::printf("%-20s FAILED: %s\n", what,
                static_cast<const char*>(last_.utf8_str()));
    return false;
  }

 private:
  LoadObserver* previous_;
  wxString last_;
};

// The local directory as the application keeps it: made when missing. When
// it cannot be made the downloads go on, and each says why it failed.
void MakeLocalDirectory(const wxString& dir) {
  if (wxFileName::DirExists(dir)) return;
  wxLogNull quiet;  // the message below says it once
  if (wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) return;
  std::fprintf(stderr, "kxz_app: cannot make the local directory %s\n",
               static_cast<const char*>(dir.utf8_str()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kxz_app SHARE LOCAL_DIR [NUMBER]\n");
    return 2;
  }
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  const unsigned long number =
      argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1;

  // Where the master copies are, and (a setting of the control-system
  // client) where the local copies go.
  ConfigServer::SetShareDirectory(argv[1]);
  MakeLocalDirectory(argv[2]);
  GetClient()->SetConfigPath(argv[2]);

  // Switching first: the MCR file is checked against it while it loads.
  Configuration* switching = Configuration::Get();
  McrConfiguration* mcr = McrConfiguration::Get();
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  DownloadReasons reasons;
  bool ok = reasons.Step("switching download",
                         switching->DownloadConfiguration(number));
  ok = Step("switching load", switching->LoadConfiguration(number)) && ok;
  ok = reasons.Step("MCR download", mcr->DownloadConfiguration(number)) && ok;
  ok = Step("MCR load", mcr->LoadConfiguration(number)) && ok;
  ok = reasons.Step("chains download", chains->DownloadConfiguration(number)) &&
       ok;
  ok = Step("chains load", chains->LoadConfiguration(number)) && ok;
  if (!ok) return 1;

  std::printf("%zu networks, %ld sources, %ld MCR pages\n",
              switching->GetNumberOfNetworks(),
              static_cast<long>(std::distance(switching->GetSourcesBegin(),
                                              switching->GetSourcesEnd())),
              static_cast<long>(std::distance(mcr->GetSourcePageBegin(),
                                              mcr->GetSourcePageEnd())));
  for (auto n = switching->GetNetworksBegin(); n != switching->GetNetworksEnd();
       ++n) {
    std::printf("network %lu \"%s\": %ld platforms\n", n->first,
                static_cast<const char*>(n->second->GetName().utf8_str()),
                static_cast<long>(std::distance(n->second->GetPlatformsBegin(),
                                                n->second->GetPlatformsEnd())));
  }

  // Watch every radio network: each platform registers its slots and GPIs
  // and the client reports their current values at once.
  ChainWatcher watcher;
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    n->second->SetPlatformsHandler(&watcher);
  }
  DeliverEvents();
  std::printf("first values: %d events\n", watcher.events);
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      std::printf("  network %lu ", n->first);
      Show(p->second);
    }
  }
  if (chains->GetRadioNetworksBegin() == chains->GetRadioNetworksEnd() ||
      chains->GetRadioNetworksBegin()->second->GetPlatformsBegin() ==
          chains->GetRadioNetworksBegin()->second->GetPlatformsEnd()) {
    Step("a radio platform", false);
    return 1;
  }
  const kxRadioPlatform* platform =
      chains->GetRadioNetworksBegin()->second->GetPlatformsBegin()->second;

  // The control system reports: side P's main transmitter off air, a DCS
  // input, and shelf P in local control.
  std::printf("changes:\n");
  watcher.show = true;
  CSIClient* client = GetClient();
  client->SetInfo(platform->GetAlarmDevice(true),
                  platform->GetMainReserveSlot(), 1);
  DeliverEvents();
  client->SetInfo(platform->GetDCSDevice(true), platform->GetDCSInputSlot(true),
                  7);
  DeliverEvents();
  const kxRadioPlatform::txshelf& shelf = platform->GetTxShelf(true);
  client->SetGpi(shelf.driver[0], shelf.local_gpi[0], true);
  DeliverEvents();

  ok = Step("main P on reserve", !platform->IsMainOnline(true));
  ok = Step("DCS P input 7", platform->GetDCSInput(true) == 7) && ok;
  ok = Step("shelf P local",
            shelf.driver[0] == 0 || platform->IsTxShelfLocal(true, false)) &&
       ok;
  ok = Step("events handled", watcher.events > 0) && ok;

  // Stop watching before the handler goes; the models empty at exit anyway.
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    n->second->SetPlatformsHandler(nullptr);
  }
  chains->Clear();
  return ok ? 0 : 1;
}
