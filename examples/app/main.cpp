// A small operator application: the usual start sequence on a configuration
// share, then the transmission chains watched through an event handler on
// every radio network, and a reload to another configuration number from
// inside that handler while events are still queued. Here the
// control-system client is the library's stand-in, so the program itself
// plays the control system (SetInfo, SetGpi) and checks that the platform
// state it reads back follows, before and after the reload.
//
//   kxz_app SHARE LOCAL_DIR [NUMBER [RELOAD]]
//
// LOCAL_DIR is made when it does not exist: a download writes only the
// local copies, into a directory that the application provides.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include <wx/app.h>
#include <wx/init.h>

#include <kxzizizirolib.h>

namespace {

const char* Side(bool side) { return side ? "P" : "Q"; }

void Show(const kxRadioPlatform* platform) {
  std::printf("platform %lu: online side %s, main %s, DCS input %lu\n",
              platform->GetId(), Side(platform->GetOnlineSide()),
              platform->IsOnlineMainOnline() ? "on air" : "reserve",
              platform->GetOnlineDCSInput());
}

// The radio network that holds the platform, for the change lines; false
// when no network of the model holds it. Only compares pointers, so it may
// be asked of any pointer.
bool FindNetworkOf(const kxRadioPlatform* platform, unsigned long* network) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      if (p->second != platform) continue;
      *network = n->first;
      return true;
    }
  }
  return false;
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
void ShowChange(wxEventType type, unsigned long network,
                const kxRadioPlatform* platform) {
  std::printf("network %lu platform %lu: ", network, platform->GetId());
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
// read through the platform's queries. A reload the operator asked for
// starts from here, at the next event, as one started by a menu command or
// a timer would.
class ChainWatcher : public wxEvtHandler {
 public:
  ChainWatcher() {
    // The event types are plain wxEventType values, so Connect (not Bind).
    for (wxEventType type : {wxEVT_RP_ALARM, wxEVT_RP_DCS, wxEVT_RP_TXS}) {
      Connect(type, wxCommandEventHandler(ChainWatcher::OnChange));
    }
  }
  int events = 0;
  int strays = 0;     // events of a platform that is not in the model
  bool show = false;  // print each event as it is handled
  bool (*reload)(ChainWatcher*) = nullptr;  // run once, at the next event
  bool reloaded = false;

 private:
  void OnChange(wxCommandEvent& event) {
    ++events;
    const kxRadioPlatform* platform =
        static_cast<const kxRadioPlatform*>(event.GetClientData());
    unsigned long network = 0;
    if (!FindNetworkOf(platform, &network)) {
      ++strays;
      return;
    }
    if (show) {
      const wxEventType type = event.GetEventType();
      const char* kind = type == wxEVT_RP_ALARM ? "alarm"
                         : type == wxEVT_RP_DCS ? "dcs"
                                                : "txs";
      std::printf("  %-5s ", kind);
      ShowChange(type, network, platform);
    }
    if (reload) {
      // Every platform, and this event's, is destroyed in there: nothing of
      // the model held before may be used after it.
      bool (*run)(ChainWatcher*) = reload;
      reload = nullptr;
      reloaded = run(this);
    }
  }
};

// Delivers what the client queued for the platforms, and what they posted
// in turn; an application's event loop does this on its own.
void DeliverEvents() {
  for (int round = 0; round < 3; ++round) {
    wxAppConsole::GetInstance()->ProcessPendingEvents();
  }
}

// The control system reports side P's main transmitter off air (on
// reserve) and input on side P's DCS, each delivered before the next.
void ReportReserveAndInput(CSIClient* client, const kxRadioPlatform& platform,
                           long input) {
  client->SetInfo(platform.GetAlarmDevice(true), platform.GetMainReserveSlot(),
                  1);
  DeliverEvents();
  client->SetInfo(platform.GetDCSDevice(true), platform.GetDCSInputSlot(true),
                  input);
  DeliverEvents();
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

// The local directory as the application keeps it: made when missing.
// False, with the system's reason said, when it cannot be made.
bool MakeLocalDirectory(const char* dir) {
  std::error_code error;
  if (std::filesystem::is_directory(dir, error)) return true;
  if (std::filesystem::create_directories(dir, error)) return true;
  std::fprintf(stderr, "kxz_app: cannot make the local directory %s: %s\n", dir,
               error ? error.message().c_str() : "it exists as something else");
  return false;
}

const char kUsage[] =
    "usage: kxz_app SHARE LOCAL_DIR [NUMBER [RELOAD]]\n"
    "Downloads and loads the switching, MCR and chains configuration NUMBER\n"
    "(default 1) from SHARE into LOCAL_DIR (made when missing), watches the\n"
    "transmission chains, plays the control system on them, then reloads\n"
    "all three files as configuration RELOAD (default 2) from inside its\n"
    "event handler and checks the chains again.\n"
    "Exit status: 0 every step and check ok, 1 one failed, 2 a wrong\n"
    "command line.\n";

// A configuration number: decimal digits only, that fit in 32 bits. The
// strict reading of the files would also take a sign ("-1" as 4294967295)
// and leading white space, which on a command line is a slip, not a number.
bool ReadNumber(const char* what, const char* text, unsigned long* number) {
  if (*text >= '0' && *text <= '9' &&
      NumberText::ReadStrict(wxString::FromUTF8(text), number))
    return true;
  std::fprintf(stderr, "kxz_app: %s \"%s\" is not a configuration number\n%s",
               what, text, kUsage);
  return false;
}

// Downloads and loads the three files of number in their order, each step
// on its line; true when all six worked.
bool DownloadAndLoad(unsigned long number) {
  Configuration* switching = Configuration::Get();
  McrConfiguration* mcr = McrConfiguration::Get();
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  DownloadReasons reasons;
  // Switching first: the MCR file is checked against it while it loads.
  bool ok = reasons.Step("switching download",
                         switching->DownloadConfiguration(number));
  ok = Step("switching load", switching->LoadConfiguration(number)) && ok;
  ok = reasons.Step("MCR download", mcr->DownloadConfiguration(number)) && ok;
  ok = Step("MCR load", mcr->LoadConfiguration(number)) && ok;
  ok = reasons.Step("chains download", chains->DownloadConfiguration(number)) &&
       ok;
  ok = Step("chains load", chains->LoadConfiguration(number)) && ok;
  return ok;
}

void ShowModels() {
  Configuration* switching = Configuration::Get();
  McrConfiguration* mcr = McrConfiguration::Get();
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
}

// Hands the handler to every radio network: each platform registers its
// slots and GPIs and the client reports their current values at once.
void WatchAll(wxEvtHandler* handler) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    n->second->SetPlatformsHandler(handler);
  }
}

void ShowPlatforms() {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      std::printf("  network %lu ", n->first);
      Show(p->second);
    }
  }
}

// The first platform of the first radio network, fetched anew from the
// model each time; null when there is none.
const kxRadioPlatform* FirstPlatform() {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  if (chains->GetRadioNetworksBegin() == chains->GetRadioNetworksEnd()) {
    return nullptr;
  }
  const kxRadioNetwork* network = chains->GetRadioNetworksBegin()->second;
  if (network->GetPlatformsBegin() == network->GetPlatformsEnd()) {
    return nullptr;
  }
  return network->GetPlatformsBegin()->second;
}

// The radio networks and platforms with their alarm devices, as
// "1:1@22 1:2@22": what tells two chains files apart.
std::string ChainsOutline() {
  std::string outline;
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      outline += std::to_string(n->first) + ":" + std::to_string(p->first) +
                 "@" + std::to_string(p->second->GetAlarmDevice(true)) + " ";
    }
  }
  return outline;
}

unsigned long reload_number = 2;

// The reload, from inside the handler: the three files of the other number,
// then the chains watched again. Every Switch*, Platform*, kxRadioPlatform*
// and iterator held before is gone.
bool Reload(ChainWatcher* watcher) {
  std::printf("reload to configuration %lu, from inside the handler:\n",
              reload_number);
  const bool ok = DownloadAndLoad(reload_number);
  WatchAll(watcher);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 ||
                   std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc < 3 || argc > 5) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  unsigned long number = 1;
  if (argc > 3 && !ReadNumber("NUMBER", argv[3], &number)) return 2;
  if (argc > 4 && !ReadNumber("RELOAD", argv[4], &reload_number)) return 2;

  // Where the master copies are, and (a setting of the control-system
  // client) where the local copies go.
  ConfigServer::SetShareDirectory(argv[1]);
  if (!MakeLocalDirectory(argv[2])) return 1;
  GetClient()->SetConfigPath(argv[2]);

  if (!DownloadAndLoad(number)) return 1;
  ShowModels();

  ChainWatcher watcher;
  WatchAll(&watcher);
  DeliverEvents();
  std::printf("first values: %d events\n", watcher.events);
  ShowPlatforms();
  const kxRadioPlatform* platform = FirstPlatform();
  if (!platform) {
    Step("a radio platform", false);
    return 1;
  }

  // The control system reports: side P's main transmitter off air, a DCS
  // input, and shelf P in local control.
  std::printf("changes:\n");
  watcher.show = true;
  CSIClient* client = GetClient();
  ReportReserveAndInput(client, *platform, 7);
  const kxRadioPlatform::txshelf& shelf = platform->GetTxShelf(true);
  client->SetGpi(shelf.driver[0], shelf.local_gpi[0], true);
  DeliverEvents();

  bool ok = Step("main P on reserve", !platform->IsMainOnline(true));
  ok = Step("DCS P input 7", platform->GetDCSInput(true) == 7) && ok;
  ok = Step("shelf P local",
            shelf.driver[0] == 0 || platform->IsTxShelfLocal(true, false)) &&
       ok;
  ok = Step("events handled", watcher.events > 0) && ok;

  // The operator picks another configuration while the control system keeps
  // reporting: the first of these changes reaches the handler and starts the
  // reload, and the others, queued for platforms the reload destroys, are
  // never handled.
  watcher.show = false;
  watcher.reload = Reload;
  const std::string before = ChainsOutline();
  client->SetInfo(platform->GetAlarmDevice(true),
                  platform->GetMainReserveSlot(), 0);
  client->SetInfo(platform->GetDCSDevice(true), platform->GetDCSInputSlot(true),
                  8);
  client->SetGpi(shelf.driver[0], shelf.local_gpi[0], false);
  DeliverEvents();
  // platform and shelf belonged to the old model: fetch everything again.
  platform = FirstPlatform();
  ok = Step("reloaded", watcher.reloaded) && ok;
  if (!watcher.reloaded || !platform) return 1;
  ok = Step("other chains",
            number == reload_number || ChainsOutline() != before) &&
       ok;
  ShowModels();
  std::printf("first values after the reload: %d events in all\n",
              watcher.events);
  ShowPlatforms();

  std::printf("changes after the reload:\n");
  watcher.show = true;
  ReportReserveAndInput(client, *platform, 9);
  ok = Step("main P on reserve", !platform->IsMainOnline(true)) && ok;
  ok = Step("DCS P input 9", platform->GetDCSInput(true) == 9) && ok;
  ok = Step("no stray events", watcher.strays == 0) && ok;

  // Stop watching before the handler goes; the models empty at exit anyway.
  WatchAll(nullptr);
  TxChainConfiguration::Get()->Clear();
  return ok ? 0 : 1;
}
