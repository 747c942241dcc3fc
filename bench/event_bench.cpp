// One client event through kxRadioPlatform::OnTarnEvent up to the posted
// wxEVT_RP_* event, beside a bare AddPendingEvent of a wxCommandEvent on the
// same handler, the floor of any post: what the platform builds, without the
// decoding.
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/event.h>

#include "PairedTiming.h"
#include "csi/CSIClient.h"
#include "csi/wxNIEvent.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioEvents.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace {

// Events posted per timed batch. The handler's queue is drained after each
// batch, outside the timing, so it never grows past this; the decoding and
// the bare posts drain the same way.
const int kBatch = 256;

void Drain() { wxAppConsole::GetInstance()->ProcessPendingEvents(); }

// A platform of the generated chains with both sides configured, watched
// by a handler of its own; the poll answers are delivered and drained
// before the timing.
class WatchedPlatform {
 public:
  WatchedPlatform() {
    TxChainConfiguration* chains = TxChainConfiguration::Get();
    chains->Clear();
    if (!chains->LoadConfiguration(1)) return;
    TxChainConfiguration::RadioNetworkMap::const_iterator network =
        chains->GetRadioNetworksBegin();
    if (network == chains->GetRadioNetworksEnd()) return;
    kxRadioNetwork::PlatformMap::const_iterator first =
        network->second->GetPlatformsBegin();
    if (first == network->second->GetPlatformsEnd()) return;
    handler_.Bind(wxEVT_RP_ALARM, &WatchedPlatform::Count, this);
    handler_.Bind(wxEVT_RP_DCS, &WatchedPlatform::Count, this);
    handler_.Bind(wxEVT_RP_TXS, &WatchedPlatform::Count, this);
    platform_ = first->second;
    platform_->SetHandler(&handler_);
    Drain();
    Drain();
    GetClient()->ClearCalls();
    delivered_ = 0;
  }
  ~WatchedPlatform() {
    if (platform_) platform_->SetHandler(nullptr);
    Drain();
    TxChainConfiguration::Get()->Clear();
    GetClient()->ClearCalls();
  }

  kxRadioPlatform* Platform() const { return platform_; }
  wxEvtHandler& Handler() { return handler_; }
  // Platform events that reached the handler.
  long Delivered() const { return delivered_; }

 private:
  // The platform's event types are plain wxEventType values, so Bind hands
  // over a wxEvent; the platform posts wxCommandEvent.
  void Count(wxEvent& event) {
    if (static_cast<wxCommandEvent&>(event).GetClientData() == platform_)
      ++delivered_;
  }

  wxEvtHandler handler_;
  kxRadioPlatform* platform_ = nullptr;
  long delivered_ = 0;
};

// Checks, before the timing, that one call of post reaches the handler.
template <typename Post>
bool PostsOne(WatchedPlatform& watched, Post post) {
  if (!watched.Platform()) return false;
  const long before = watched.Delivered();
  post();
  Drain();
  return watched.Delivered() == before + 1;
}

// Against the floor: a bare post of the event that the platform builds.
template <typename Post>
void TimeAgainstBarePost(benchmark::State& state, WatchedPlatform& watched,
                         Post decode) {
  kxRadioPlatform* platform = watched.Platform();
  wxEvtHandler& handler = watched.Handler();
  const auto bare = [&] {
    wxCommandEvent posted(wxEVT_RP_DCS, 0);
    posted.SetClientData(platform);
    handler.AddPendingEvent(posted);
  };
  if (!PostsOne(watched, decode) || !PostsOne(watched, bare)) {
    state.SkipWithError("the event does not reach the handler");
    return;
  }
  PairedTiming::Run(state, kBatch, decode, bare, Drain);
}

// The information event that takes the longest road through the decoding:
// the DCS Q device is the fourth device tested and the ECD slot the fourth
// slot.
void InfoEventDecodeAndPost(benchmark::State& state) {
  WatchedPlatform watched;
  kxRadioPlatform* platform = watched.Platform();
  wxNIEvent event(wxEVT_NI_INFO);
  if (platform) {
    event.SetDevice(platform->GetDcs(false).driver);
    event.SetSlot(platform->GetDcs(false).ecd_slot);
    event.SetDataAsInteger(17);
  }
  TimeAgainstBarePost(state, watched, [&] { platform->OnTarnEvent(event); });
}

// The GPI event with the longest road: BCD Q is the last device tested and
// its Q-selected GPI the last GPI.
void GpiEventDecodeAndPost(benchmark::State& state) {
  WatchedPlatform watched;
  kxRadioPlatform* platform = watched.Platform();
  wxNIEvent event(wxEVT_NI_GPI);
  if (platform) {
    event.SetDevice(platform->GetBCD(false).revertive_driver);
    event.SetIndex(platform->GetBCD(false).q_selected_gpi);
    event.SetGPIOn(true);
  }
  TimeAgainstBarePost(state, watched, [&] { platform->OnTarnEvent(event); });
}

BENCHMARK(InfoEventDecodeAndPost)->UseManualTime();
BENCHMARK(GpiEventDecodeAndPost)->UseManualTime();

}  // namespace
