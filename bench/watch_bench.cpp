// Watching every radio platform of the chains: SetPlatformsHandler on every
// network and the delivery of the first poll's answers, up to the platform
// events the application's handler receives. Per platform, one watch of
// scale 100 against ten of scale 10: the stand-in client must not grow
// dearer with the registrations it holds.
#include <benchmark/benchmark.h>

#include <chrono>

#include <wx/app.h>
#include <wx/event.h>

#include "BenchSet.h"
#include "PairedTiming.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioEvents.h"
#include "txchain/kxRadioNetwork.h"

namespace {

class Application : public wxEvtHandler {
 public:
  Application() {
    Bind(wxEVT_RP_ALARM, &Application::Count, this);
    Bind(wxEVT_RP_DCS, &Application::Count, this);
    Bind(wxEVT_RP_TXS, &Application::Count, this);
  }
  long received = 0;

 private:
  void Count(wxEvent&) { ++received; }
};

void SetHandler(wxEvtHandler* handler) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto it = chains->GetRadioNetworksBegin();
       it != chains->GetRadioNetworksEnd(); ++it) {
    it->second->SetPlatformsHandler(handler);
  }
}

// Loads the chains of scale and watches them `times` times, each watch
// ended before the next; returns the seconds of the watches alone and adds
// the platform events received to *received. The load and the ends of the
// watches are not timed.
double Watch(unsigned scale, int times, long* received) {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  chains->Clear();
  if (!chains->LoadConfiguration(scale)) return 0;
  Application application;
  double seconds = 0;
  for (int i = 0; i < times; ++i) {
    const auto start = std::chrono::steady_clock::now();
    SetHandler(&application);
    // The client's answers, then the platform events they caused.
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    wxAppConsole::GetInstance()->ProcessPendingEvents();
    const auto end = std::chrono::steady_clock::now();
    seconds += std::chrono::duration<double>(end - start).count();
    SetHandler(nullptr);
    wxAppConsole::GetInstance()->ProcessPendingEvents();
  }
  chains->Clear();
  *received += application.received;
  return seconds;
}

void WatchGrowth(benchmark::State& state) {
  const unsigned large = BenchSet::kLarge;
  const unsigned small = large / 10;
  long largeEvents = 0;
  long smallEvents = 0;
  Watch(large, 1, &largeEvents);
  Watch(small, 10, &smallEvents);
  if (BenchSet::Counts(large).radioPlatforms !=
          10 * BenchSet::Counts(small).radioPlatforms ||
      largeEvents == 0 || largeEvents != smallEvents) {
    state.SkipWithError("the watched sets do not scale by ten");
    return;
  }
  long received = 0;
  PairedTiming::RunTimed(
      state, 1, [&] { return Watch(large, 1, &received); },
      [&] { return Watch(small, 10, &received); });
  state.counters["platforms"] =
      static_cast<double>(BenchSet::Counts(large).radioPlatforms);
}

BENCHMARK(WatchGrowth)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
