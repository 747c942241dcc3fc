// Reloading the chains while their events are queued on the application's
// handler: every way a platform goes, from outside the event loop and from
// inside the handler, with the application's own events and those of a
// platform that lives on queued between them.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "CountingLog.h"
#include "LibraryState.h"
#include "RadioTestSupport.h"
#include "TestFiles.h"
#include "csi/CSIClient.h"
#include "txchain/PendingEvents.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace {

// Network 1 has two platforms on one main/reserve slot of the shared alarm
// devices, so one alarm change posts an event for each; network 2 has one.
const char kChains[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<chains>
<txrouter alarm_p="40" alarm_q="41">
<network id="1">
<platform id="1"><mr_selected index="1"/>
  <dcs_p driver="101"><input>1</input></dcs_p></platform>
<platform id="2"><mr_selected index="1"/></platform>
</network>
<network id="2">
<platform id="3"><mr_selected index="2"/>
  <dcs_p driver="103"><input>1</input></dcs_p></platform>
</network>
</txrouter>
</chains>
)";

// The platform the application made itself, outside the chains model: no
// reload destroys it.
const char kSurvivor[] =
    R"(<platform id="9"><mr_selected index="5"/></platform>)";

enum class Reload {
  NONE,
  CLEAR,
  DOWNLOAD,
  FAILED_DOWNLOAD,
  CLEAR_AND_LOAD,
  CLEAR_AND_FAILED_LOAD,
  DOWNLOAD_AND_LOAD,
};
enum class Where { OUTSIDE, IN_APP_EVENT, IN_PLATFORM_EVENT };
enum class Change {
  NONE,
  NETWORK_TO_OTHER,
  NETWORK_TO_NULL,
  SURVIVOR_TO_OTHER,
  SURVIVOR_TO_NULL,
};
// The application's whole loop, or only its handlers' own queues.
enum class Loop { APP, HANDLERS };

struct Case {
  const char* name;
  Reload reload;
  Where where;
  Change change;  // halfway through the queueing, on network 1 or survivor
  Loop loop;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.name;
}

const wxEventType kAppEvent = wxNewEventType();

// Records what it handles as "a2" for the application's event 2 and as
// "n1p2 ALARM" for an alarm event of platform 2 of network 1 ("s" is the
// survivor, "gone" a platform that no longer exists), reading each
// platform's state through its queries as an application does. It starts
// the reload when it handles the trigger.
class Watcher : public wxEvtHandler {
 public:
  Watcher(const kxRadioPlatform* survivor, std::function<void()> reload)
      : survivor_(survivor), reload_(std::move(reload)) {
    for (wxEventType type : {wxEVT_RP_ALARM, wxEVT_RP_DCS, wxEVT_RP_TXS}) {
      Connect(type, wxCommandEventHandler(Watcher::OnPlatform));
    }
    Connect(kAppEvent, wxCommandEventHandler(Watcher::OnApp));
  }

  // The next event handled as trigger starts the reload.
  void Arm(const std::string& trigger) { trigger_ = trigger; }

  std::vector<std::string> seen;
  bool handled_event_cut_loose = false;

 private:
  void OnPlatform(wxCommandEvent& event) {
    const kxRadioPlatform* platform =
        static_cast<const kxRadioPlatform*>(event.GetClientData());
    const std::string name = Name(platform);
    if (name != "gone") {
      platform->GetOnlineSide();
      platform->IsOnlineMainOnline();
      platform->GetOnlineDCSInput();
    }
    const wxEventType type = event.GetEventType();
    const bool reloaded = Seen(name + (type == wxEVT_RP_ALARM ? " ALARM"
                                       : type == wxEVT_RP_DCS ? " DCS"
                                                              : " TXS"));
    if (reloaded) handled_event_cut_loose = event.GetClientData() == nullptr;
  }

  void OnApp(wxCommandEvent& event) {
    Seen("a" + std::to_string(event.GetInt()));
  }

  // True when it started the reload.
  bool Seen(const std::string& what) {
    seen.push_back(what);
    if (what != trigger_) return false;
    trigger_.clear();
    reload_();
    return true;
  }

  std::string Name(const kxRadioPlatform* platform) const {
    if (platform == survivor_) return "s";
    const TxChainConfiguration* chains = TxChainConfiguration::Get();
    for (auto n = chains->GetRadioNetworksBegin();
         n != chains->GetRadioNetworksEnd(); ++n) {
      for (auto p = n->second->GetPlatformsBegin();
           p != n->second->GetPlatformsEnd(); ++p) {
        if (p->second == platform) {
          return "n" + std::to_string(n->first) + "p" +
                 std::to_string(p->first);
        }
      }
    }
    return "gone";
  }

  const kxRadioPlatform* survivor_;
  std::string trigger_;
  std::function<void()> reload_;
};

class ReloadWhileWatchedTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    dirs_.reset(new ConfigDirs);
    dirs_->share.Write("kxziziziro_chains_001.xml", kChains);
    ASSERT_TRUE(Chains()->DownloadConfiguration(1));
    ASSERT_TRUE(Chains()->LoadConfiguration(1));
    survivor_ = MakePlatform(kSurvivor, 60, 61);
  }

  void TearDown() override {
    survivor_.reset();
    LibraryState::Reset();
    ProcessPendingEvents();
    dirs_.reset();
  }

  static TxChainConfiguration* Chains() { return TxChainConfiguration::Get(); }

  static kxRadioNetwork* Network(unsigned long id) {
    return Chains()->FindRadioNetwork(id)->second;
  }

  static void Reloads(Reload reload) {
    switch (reload) {
      case Reload::NONE: break;
      case Reload::CLEAR: Chains()->Clear(); break;
      case Reload::DOWNLOAD: Chains()->DownloadConfiguration(1); break;
      case Reload::FAILED_DOWNLOAD: Chains()->DownloadConfiguration(5); break;
      case Reload::CLEAR_AND_LOAD:
        Chains()->Clear();
        Chains()->LoadConfiguration(1);
        break;
      case Reload::CLEAR_AND_FAILED_LOAD:
        Chains()->Clear();
        Chains()->LoadConfiguration(5);
        break;
      case Reload::DOWNLOAD_AND_LOAD:
        Chains()->DownloadConfiguration(1);
        Chains()->LoadConfiguration(1);
        break;
    }
  }

  std::unique_ptr<ConfigDirs> dirs_;
  std::unique_ptr<kxRadioPlatform> survivor_;
};

// What one handler is expected to see, in order: chains entries are those
// of the platforms that the reload destroys.
struct Expected {
  struct Entry {
    std::string what;
    bool chains;
  };
  std::vector<Entry> entries;
  bool triggered = false;
  size_t reload_at = 0;  // entries from here on come after the reload

  void Add(const std::string& what, bool chains, const std::string& trigger) {
    entries.push_back({what, chains});
    if (what == trigger && !triggered) {
      triggered = true;
      reload_at = entries.size();
    }
  }

  // Without the chains entries from reload_at on.
  std::vector<std::string> After(bool reloads) const {
    std::vector<std::string> kept;
    for (size_t n = 0; n < entries.size(); ++n) {
      if (reloads && entries[n].chains && n >= reload_at) continue;
      kept.push_back(entries[n].what);
    }
    return kept;
  }
};

void Drain(Watcher* handler) {
  while (kxz::PendingEvents::Count(handler) > 0) {
    handler->ProcessPendingEvents();
  }
}

TEST_P(ReloadWhileWatchedTest, TheHandlerSeesOnlyWhatLiveObjectsQueued) {
  const Case& c = GetParam();
  CountingLog log;
  static int asserts;
  asserts = 0;
  // The application's loop asserts and retries for ever on a handler that
  // it lists with nothing queued: stop it rather than hang.
  const wxAssertHandler_t previous_asserts =
      wxSetAssertHandler([](const wxString&, int, const wxString&,
                            const wxString&, const wxString& message) {
        if (++asserts < 100) return;
        std::fprintf(stderr, "wx asserts without end: %s\n",
                     static_cast<const char*>(message.utf8_str()));
        std::abort();
      });

  const std::string trigger = c.where == Where::IN_APP_EVENT ? "a2"
                              : c.where == Where::IN_PLATFORM_EVENT
                                  ? "n1p2 ALARM"
                                  : "";
  const Reload reload = c.reload;
  Watcher main(survivor_.get(), [reload] { Reloads(reload); });
  Watcher other(survivor_.get(), [] {});
  Network(1)->SetPlatformsHandler(&main);
  Network(2)->SetPlatformsHandler(&main);
  survivor_->SetHandler(&main);
  ProcessPendingEvents();  // the poll answers
  main.seen.clear();
  main.Arm(trigger);

  Expected expected[2];  // main, other
  Watcher* network_handler = &main;
  Watcher* survivor_handler = &main;
  auto index = [&](Watcher* h) { return h == &main ? 0 : 1; };
  int app_events = 0;
  auto app = [&] {
    wxCommandEvent event(kAppEvent);
    event.SetInt(++app_events);
    main.AddPendingEvent(event);
    expected[0].Add("a" + std::to_string(app_events), false, trigger);
  };
  // The client's event, delivered to the platforms that watch the device.
  auto tell = [&](std::vector<kxRadioPlatform*> platforms, Watcher* handler,
                  const std::string& kind, unsigned long device,
                  unsigned long slot, const std::vector<std::string>& names) {
    wxNIEvent event(wxEVT_NI_INFO);
    event.SetDevice(device);
    event.SetSlot(slot);
    event.SetDataAsInteger(1);
    for (size_t n = 0; n < platforms.size(); ++n) {
      platforms[n]->ProcessEvent(event);
      if (!handler) continue;
      // Only the main handler holds the trigger.
      expected[index(handler)].Add(names[n] + " " + kind, names[n] != "s",
                                   handler == &main ? trigger : "");
    }
  };
  kxRadioPlatform* p1 = Network(1)->FindPlatform(1)->second;
  kxRadioPlatform* p2 = Network(1)->FindPlatform(2)->second;
  kxRadioPlatform* p3 = Network(2)->FindPlatform(3)->second;
  kxRadioPlatform* s = survivor_.get();

  app();
  tell({p1, p2}, network_handler, "ALARM", 40, 1, {"n1p1", "n1p2"});
  tell({s}, survivor_handler, "ALARM", 60, 5, {"s"});
  tell({p3}, &main, "DCS", 103, 1, {"n2p3"});
  app();
  switch (c.change) {
    case Change::NONE: break;
    case Change::NETWORK_TO_OTHER:
      network_handler = &other;
      Network(1)->SetPlatformsHandler(&other);
      break;
    case Change::NETWORK_TO_NULL:
      network_handler = nullptr;
      Network(1)->SetPlatformsHandler(nullptr);
      break;
    case Change::SURVIVOR_TO_OTHER:
      survivor_handler = &other;
      survivor_->SetHandler(&other);
      break;
    case Change::SURVIVOR_TO_NULL:
      survivor_handler = nullptr;
      survivor_->SetHandler(nullptr);
      break;
  }
  tell({p1, p2}, network_handler, "ALARM", 41, 1, {"n1p1", "n1p2"});
  tell({s}, survivor_handler, "ALARM", 61, 5, {"s"});
  app();
  tell({p1}, network_handler, "DCS", 101, 1, {"n1p1"});
  tell({s}, survivor_handler, "ALARM", 60, 5, {"s"});
  app();

  if (c.where == Where::OUTSIDE) Reloads(c.reload);
  if (c.loop == Loop::APP) {
    ProcessPendingEvents();
    // The survivor's poll answers reach its new handler last: the client
    // delivers them once the handlers queued before it are done.
    if (c.change == Change::SURVIVOR_TO_OTHER) {
      for (int n = 0; n < 4; ++n) expected[1].Add("s ALARM", false, "");
    }
  } else {
    Drain(&main);
    Drain(&other);
  }

  const bool reloads = c.reload != Reload::NONE;
  EXPECT_EQ(expected[0].After(reloads), main.seen);
  EXPECT_EQ(expected[1].After(reloads), other.seen);
  EXPECT_EQ(0u, kxz::PendingEvents::Count(&main));
  EXPECT_EQ(0u, kxz::PendingEvents::Count(&other));
  if (c.where == Where::IN_PLATFORM_EVENT) {
    EXPECT_TRUE(main.handled_event_cut_loose);
  }
  wxSetAssertHandler(previous_asserts);
  EXPECT_EQ(0, asserts);
  EXPECT_EQ(0, log.messages);
}

const Case kCases[] = {
    {"NothingGoes", Reload::NONE, Where::OUTSIDE, Change::NONE, Loop::APP},
    {"NothingGoesSurvivorMoved", Reload::NONE, Where::OUTSIDE,
     Change::SURVIVOR_TO_OTHER, Loop::APP},
    {"NothingGoesNetworkUnwatched", Reload::NONE, Where::OUTSIDE,
     Change::NETWORK_TO_NULL, Loop::HANDLERS},
    {"Clear", Reload::CLEAR, Where::OUTSIDE, Change::NONE, Loop::APP},
    {"ClearHandlersOnly", Reload::CLEAR, Where::OUTSIDE, Change::NONE,
     Loop::HANDLERS},
    {"Download", Reload::DOWNLOAD, Where::OUTSIDE, Change::NETWORK_TO_OTHER,
     Loop::APP},
    {"FailedDownload", Reload::FAILED_DOWNLOAD, Where::OUTSIDE,
     Change::SURVIVOR_TO_NULL, Loop::APP},
    {"ClearAndLoad", Reload::CLEAR_AND_LOAD, Where::OUTSIDE,
     Change::NETWORK_TO_OTHER, Loop::APP},
    {"ClearAndLoadInAppEvent", Reload::CLEAR_AND_LOAD, Where::IN_APP_EVENT,
     Change::NONE, Loop::APP},
    {"ClearAndFailedLoadInAppEvent", Reload::CLEAR_AND_FAILED_LOAD,
     Where::IN_APP_EVENT, Change::SURVIVOR_TO_NULL, Loop::HANDLERS},
    {"DownloadAndLoadInAppEvent", Reload::DOWNLOAD_AND_LOAD,
     Where::IN_APP_EVENT, Change::NETWORK_TO_OTHER, Loop::APP},
    {"ClearAndLoadInPlatformEvent", Reload::CLEAR_AND_LOAD,
     Where::IN_PLATFORM_EVENT, Change::SURVIVOR_TO_OTHER, Loop::APP},
    {"ClearInPlatformEvent", Reload::CLEAR, Where::IN_PLATFORM_EVENT,
     Change::NETWORK_TO_NULL, Loop::HANDLERS},
    {"DownloadAndLoadInPlatformEvent", Reload::DOWNLOAD_AND_LOAD,
     Where::IN_PLATFORM_EVENT, Change::NETWORK_TO_OTHER, Loop::APP},
};

INSTANTIATE_TEST_SUITE_P(Ways, ReloadWhileWatchedTest,
                         ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
