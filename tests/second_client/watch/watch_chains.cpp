// An application of kxzizizirolib built against second_csi: it loads the
// chains of configuration 1 from SHARE and watches every radio network
// through second_csi's events, in three rounds:
//   1. the values in the feed when monitoring starts arrive as poll answers;
//   2. changes appended to the feed arrive as events;
//   3. with the handlers cleared, changes reach no platform.
// After each round every platform's decoded state must be what the feed
// said. second_csi is set up through SECOND_CSI_CONFIG (the local directory)
// and SECOND_CSI_FEED, as its header says.
// Usage: watch_chains SHARE
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/init.h>

#include <kxzizizirolib.h>
#include <second_csi/second_csi.h>

namespace {

typedef kxRadioPlatform::txshelf Shelf;
typedef kxRadioPlatform::bcd_co ChangeOver;

// What the feed says in each round: information contents by device and
// slot, GPI states by number.
unsigned long Content(int round, unsigned long device, unsigned long slot) {
  return round == 1 ? device * 100 + slot : round == 2 ? 0 : 9;
}
bool State(int round, unsigned long gpi) {
  return round == 1 ? gpi % 2 == 1 : round == 2 ? gpi % 2 == 0 : true;
}

void ForEachPlatform(const std::function<void(const kxRadioPlatform&)>& f) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      f(*p->second);
    }
  }
}

void SetHandlers(wxEvtHandler* handler) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    n->second->SetPlatformsHandler(handler);
  }
}

// Calls each slot (info) and GPI (gpi) that a platform watches, with its
// device.
void ForEachWatched(
    const kxRadioPlatform& p,
    const std::function<void(unsigned long, unsigned long)>& info,
    const std::function<void(unsigned long, unsigned long)>& gpi) {
  for (bool side : {true, false}) {
    info(p.GetAlarmDevice(side), p.GetMainReserveSlot());
    const kxRadioPlatform::dcs& dcs = p.GetDcs(side);
    if (dcs.driver != 0) {
      for (unsigned long slot : {dcs.input_slot, dcs.trigger_slot,
                                 dcs.countdown_slot, dcs.ecd_slot}) {
        info(dcs.driver, slot);
      }
    }
    const Shelf& shelf = p.GetTxShelf(side);
    for (int group = 0; group < 2; ++group) {
      if (shelf.driver[group] == 0) continue;
      for (unsigned long number :
           {shelf.local_gpi[group], shelf.remote_gpi[group],
            shelf.forced_gpi[group]}) {
        gpi(shelf.driver[group], number);
      }
    }
    const ChangeOver& bcd = p.GetBCD(side);
    if (bcd.revertive_driver != 0)
      gpi(bcd.revertive_driver, bcd.q_selected_gpi);
    if (bcd.command_driver != 0) {
      for (unsigned long number :
           {bcd.prefer_q_gpi, bcd.force_p_gpi, bcd.force_q_gpi}) {
        gpi(bcd.command_driver, number);
      }
    }
  }
}

// The first difference between a platform's state and the round's, or "".
std::string Difference(const kxRadioPlatform& p, int round) {
  char text[160] = "";
  auto differs = [&](const char* what, unsigned long got,
                     unsigned long expected) {
    if (*text || got == expected) return;
    std::snprintf(text, sizeof text, "platform %lu: %s is %lu, not %lu",
                  p.GetId(), what, got, expected);
  };
  for (bool side : {true, false}) {
    differs(
        side ? "main P online" : "main Q online", p.IsMainOnline(side),
        Content(round, p.GetAlarmDevice(side), p.GetMainReserveSlot()) == 0);
    const kxRadioPlatform::dcs& dcs = p.GetDcs(side);
    if (dcs.driver != 0) {
      differs("DCS input", dcs.input,
              Content(round, dcs.driver, dcs.input_slot));
      differs("DCS trigger", dcs.trigger,
              Content(round, dcs.driver, dcs.trigger_slot));
      differs("DCS countdown", dcs.countdown,
              Content(round, dcs.driver, dcs.countdown_slot));
      differs("DCS ECD", dcs.ecd, Content(round, dcs.driver, dcs.ecd_slot));
    }
    const Shelf& shelf = p.GetTxShelf(side);
    for (int group = 0; group < 2; ++group) {
      if (shelf.driver[group] == 0) continue;
      differs("shelf local", shelf.local[group],
              State(round, shelf.local_gpi[group]));
      differs("shelf remote", shelf.remote[group],
              State(round, shelf.remote_gpi[group]));
      differs("shelf forced", shelf.forced[group],
              State(round, shelf.forced_gpi[group]));
    }
    const ChangeOver& bcd = p.GetBCD(side);
    if (bcd.revertive_driver != 0) {
      differs("BCD selected to Q", bcd.selected_to_q,
              State(round, bcd.q_selected_gpi));
    }
    if (bcd.command_driver != 0) {
      differs("BCD preferred to Q", bcd.preferred_to_q,
              State(round, bcd.prefer_q_gpi));
      differs("BCD forced to P", bcd.forced_to_p,
              State(round, bcd.force_p_gpi));
      differs("BCD forced to Q", bcd.forced_to_q,
              State(round, bcd.force_q_gpi));
    }
  }
  return text;
}

std::string FirstDifference(int round) {
  std::string found;
  ForEachPlatform([&](const kxRadioPlatform& p) {
    if (found.empty()) found = Difference(p, round);
  });
  return found;
}

// Counts the platform events posted to the application.
class Watcher : public wxEvtHandler {
 public:
  Watcher() {
    for (wxEventType type : {wxEVT_RP_ALARM, wxEVT_RP_DCS, wxEVT_RP_TXS}) {
      Connect(wxID_ANY, wxID_ANY, type,
              wxCommandEventHandler(Watcher::OnPlatform));
    }
  }
  int events = 0;

 private:
  void OnPlatform(wxCommandEvent&) { ++events; }
};

// Registered with the client for a device no platform has: its event says
// that the transport has read every line written before it.
const int kMarkerDevice = 999999;

class Marker : public wxEvtHandler {
 public:
  Marker() {
    Connect(wxID_ANY, wxID_ANY, wxEVT_NI_INFO,
            wxEventHandler(Marker::OnMarker));
    GetClient()->Register(this, kMarkerDevice, 0, 0x7fffffff, false);
  }
  ~Marker() override { GetClient()->Unregister(this, 0, 0, 0); }
  int seen = 0;

 private:
  void OnMarker(wxEvent&) { ++seen; }
};

// Appends a round's values (and a marker) to the feed.
void WriteRound(const char* feed, int round, int marker) {
  std::ofstream out(feed, std::ios::app);
  ForEachPlatform([&](const kxRadioPlatform& p) {
    ForEachWatched(
        p,
        [&](unsigned long device, unsigned long slot) {
          out << "info " << device << ' ' << slot << ' '
              << static_cast<int>(Content(round, device, slot)) << '\n';
        },
        [&](unsigned long device, unsigned long gpi) {
          out << "gpi " << device << ' ' << gpi << ' ' << State(round, gpi)
              << '\n';
        });
  });
  out << "info " << kMarkerDevice << ' ' << marker << " 0\n";
}

// Processes pending events until done() or ten seconds have passed.
bool DeliverUntil(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool Check(const char* what, bool ok, const std::string& why = "") {
  std::printf("%-38s %s%s%s\n", what, ok ? "ok" : "FAILED",
              why.empty() ? "" : ": ", why.c_str());
  return ok;
}

// Waits for every platform to hold the round's state.
bool Decoded(const char* what, int round) {
  DeliverUntil([round] { return FirstDifference(round).empty(); });
  const std::string difference = FirstDifference(round);
  return Check(what, difference.empty(), difference);
}

}  // namespace

int main(int argc, char** argv) {
  const char* feed = getenv("SECOND_CSI_FEED");
  if (argc != 2 || !feed || !*feed) {
    std::fprintf(stderr, "usage: SECOND_CSI_FEED=FILE watch_chains SHARE\n");
    return 2;
  }
  wxInitializer wx;
  if (!wx.IsOk()) return 1;

  ConfigServer::SetShareDirectory(argv[1]);
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  bool ok = Check("chains download", chains->DownloadConfiguration(1));
  ok = Check("chains load", chains->LoadConfiguration(1)) && ok;
  int platforms = 0;
  ForEachPlatform([&](const kxRadioPlatform&) { ++platforms; });
  ok = Check("radio platforms", platforms > 0) && ok;
  if (!ok) return 1;

  Marker marker;
  Watcher watcher;
  WriteRound(feed, 1, 1);
  ok = Check("round 1 read by the transport",
             DeliverUntil([&] { return marker.seen == 1; }));
  SetHandlers(&watcher);
  ok = Decoded("round 1 decoded from the poll answers", 1) && ok;
  const int polled = watcher.events;

  WriteRound(feed, 2, 2);
  ok = Decoded("round 2 decoded from the changes", 2) && ok;
  ok = Check("round 2 posted platform events", watcher.events > polled) && ok;

  // What round 2 still had queued is handled first; without a handler the
  // platforms post nothing more.
  SetHandlers(nullptr);
  for (int pass = 0; pass < 3; ++pass) {
    wxAppConsole::GetInstance()->ProcessPendingEvents();
  }
  const int before = watcher.events;
  WriteRound(feed, 3, 3);
  ok = Check("round 3 read by the transport",
             DeliverUntil([&] { return marker.seen == 3; })) &&
       ok;
  wxAppConsole::GetInstance()->ProcessPendingEvents();
  const std::string difference = FirstDifference(2);
  ok = Check("round 3 reached no platform",
             watcher.events == before && difference.empty(), difference) &&
       ok;
  std::printf("%d platforms, %d platform events: %s\n", platforms,
              watcher.events, ok ? "ok" : "FAILED");
  return ok ? 0 : 1;
}
