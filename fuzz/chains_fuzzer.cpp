// The transmission-chain loader: the input is the local chains file of
// configuration 1. After the load every network and platform is walked and
// every query called; then every platform gets a handler, the stand-in
// client reports a value for each slot and GPI the platforms name, and the
// posted events are checked, before and after the registrations end.
#include <stddef.h>
#include <stdint.h>

#include <map>
#include <set>
#include <string>

#include <wx/app.h>
#include <wx/event.h>

#include "FuzzSupport.h"
#include "csi/CSIClient.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioEvents.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

using kxzfuzz::Note;

namespace {

// The input reaches the loader only through this name: WriteLocal stores the bytes under it in the
// scratch directory, while LoadConfiguration(1) gets just the number, so name and number must be
// changed together.
const wxString kFile = "kxziziziro_chains_001.xml";

// Counts the platform events by platform, checking each as it comes.
class Handler : public wxEvtHandler {
 public:
  Handler() {
    for (wxEventType type : {wxEVT_RP_ALARM, wxEVT_RP_DCS, wxEVT_RP_TXS}) {
      Connect(type, wxCommandEventHandler(Handler::OnPlatform));
    }
    for (wxEventType type : {wxEVT_RP_ROUTER, wxEVT_RP_NWS}) {
      Connect(type, wxCommandEventHandler(Handler::OnNeverPosted));
    }
  }

  std::set<const kxRadioPlatform*> platforms;  // of the model
  std::map<const kxRadioPlatform*, int> alarms;
  size_t events = 0;

 private:
  void OnPlatform(wxCommandEvent& event) {
    ++events;
    const kxRadioPlatform* from =
        static_cast<const kxRadioPlatform*>(event.GetClientData());
    // Only the address is compared and the platform is not read, so an event that outlives its
    // platform fails here rather than touching freed memory.
    KXZ_FUZZ_CHECK(platforms.count(from) == 1, "event from no platform");
    KXZ_FUZZ_CHECK(event.GetId() == 0, "");
    if (event.GetEventType() == wxEVT_RP_ALARM) ++alarms[from];
  }
  void OnNeverPosted(wxCommandEvent&) { kxzfuzz::Fail("router or NWS event"); }
};

// Posted events wait in wx's queue and no event loop is started here, so the events of a step are
// seen only after a call of this.
void Pump() {
  // A client event posts a platform event, which needs a second round.
  for (int round = 0; round < 3; ++round) {
    wxAppConsole::GetInstance()->ProcessPendingEvents();
  }
}

// Returns a driver:local_gpi pair for both values of g. The other two GPIs are left out of the
// text because they follow from the local one: 7 demands 8 and 9, and 4294967295 wraps in 32 bits
// to demand 0 and 1.
wxString Shelf(const kxRadioPlatform::txshelf& s) {
  wxString text;
  for (int g = 0; g < 2; ++g) {
    // A shelf the file does not describe keeps all its numbers at 0.
    const bool unset = s.driver[g] == 0 && s.local_gpi[g] == 0 &&
                       s.remote_gpi[g] == 0 && s.forced_gpi[g] == 0;
    KXZ_FUZZ_CHECK(
        unset ||
            (s.remote_gpi[g] == static_cast<uint32_t>(s.local_gpi[g] + 1) &&
             s.forced_gpi[g] == static_cast<uint32_t>(s.local_gpi[g] + 2)),
        wxString::Format("%lu %lu %lu", s.local_gpi[g], s.remote_gpi[g],
                         s.forced_gpi[g]));
    // The states must still be false here, which relies on Walk running before SetHandlers and
    // Report. The same goes for the state checks in Bcd and Dcs.
    KXZ_FUZZ_CHECK(!s.local[g] && !s.remote[g] && !s.forced[g], "");
    text << wxString::Format(" %lu:%lu", s.driver[g], s.local_gpi[g]);
  }
  return text;
}

wxString Bcd(const kxRadioPlatform::bcd_co& b) {
  KXZ_FUZZ_CHECK(
      !b.preferred_to_q && !b.selected_to_q && !b.forced_to_p && !b.forced_to_q,
      "");
  return wxString::Format(" %lu:%lu %lu:%lu,%lu,%lu", b.revertive_driver,
                          b.q_selected_gpi, b.command_driver, b.prefer_q_gpi,
                          b.force_p_gpi, b.force_q_gpi);
}

wxString Dcs(const kxRadioPlatform::dcs& d) {
  KXZ_FUZZ_CHECK(
      d.input == 0 && d.trigger == 0 && d.countdown == 0 && d.ecd == 0, "");
  return wxString::Format(" %lu:%lu,%lu,%lu,%lu", d.driver, d.input_slot,
                          d.trigger_slot, d.countdown_slot, d.ecd_slot);
}

// Every query; only the configured values go into the fingerprint, since
// the state ones depend on the client.
void Query(const kxRadioPlatform* p, std::string* out) {
  // The sum has no meaning; it just uses the results, so that the state getters run for both sides
  // and both shelf commands.
  unsigned long sum = 0;
  for (bool side : {true, false}) {
    sum += p->IsMainOnline(side) + p->GetDCSInput(side) +
           p->GetDCSTrigger(side) + p->GetDCSCountdown(side) +
           p->GetDCSECD(side) + p->GetDCSDevice(side) +
           p->GetDCSInputSlot(side) + p->GetTxCommandDevice(side) +
           p->GetTxCommandBase(side) + p->GetBCDCommandDevice(side) +
           p->GetBCDSlotPreferB(side) + p->GetBCDSlotForceA(side) +
           p->GetBCDSlotForceB(side) + p->IsBCDSelectedToQ(side) +
           p->IsBCDPreferedToQ(side) + p->IsBCDForcedToP(side) +
           p->IsBCDForcedToQ(side);
    for (bool command : {true, false}) {
      sum += p->IsTxShelfLocal(side, command) +
             p->IsTxShelfRemote(side, command) +
             p->IsTxShelfForced(side, command);
    }
    KXZ_FUZZ_CHECK(p->GetDCSDevice(side) == p->GetDcs(side).driver, "");
    KXZ_FUZZ_CHECK(p->GetDCSInputSlot(side) == p->GetDcs(side).input_slot, "");
  }
  sum += p->GetOnlineSide() + p->IsOnlineMainOnline() + p->GetOnlineDCSInput() +
         p->GetOnlineDCSTrigger() + p->GetOnlineDCSCountdown() +
         p->GetOnlineDCSECD();
  (void)sum;
  // After a report the states may be set, so the caller then passes null and leaves here, before
  // Shelf, Bcd and Dcs, which insist on unset states.
  if (!out) return;
  wxString mon;
  for (bool first : {true, false}) {
    mon << wxString::Format(" %lu,%lu,%lu,%lu,%lu,%lu,%lu,%lu",
                            p->GetMonRouter(first), p->GetMonPre(first),
                            p->GetMonDist(first), p->GetMonPost(first),
                            p->GetMonTxShelf(first), p->GetMonCoder(first),
                            p->GetMonDecoder(first), p->GetMonCheck(first));
  }
  mon << " \"" << p->GetMonRouterDriver() << "\",\"" << p->GetMonPreDriver()
      << "\",\"" << p->GetMonDistDriver() << "\",\"" << p->GetMonPostDriver()
      << "\",\"" << p->GetMonTxShelfDriver() << "\",\""
      << p->GetMonCoderDriver() << "\",\"" << p->GetMonDecoderDriver()
      << "\",\"" << p->GetMonCheckDriver() << "\"";
  Note(out, wxString::Format("  platform %lu alarm %lu/%lu nws %lu mr %lu",
                             p->GetId(), p->GetAlarmDevice(true),
                             p->GetAlarmDevice(false), p->GetNwsDevice(),
                             p->GetMainReserveSlot()) +
                " dcs" + Dcs(p->GetDcs(true)) + Dcs(p->GetDcs(false)) +
                " shelf" + Shelf(p->GetTxShelf(true)) +
                Shelf(p->GetTxShelf(false)) + " bcd" + Bcd(p->GetBCD(true)) +
                Bcd(p->GetBCD(false)) + " mon" + mon);
}

// Gives one line per network, each followed by a line for each of its platforms, in map order. No
// networks give an empty string, which is how the caller sees that a failed load left nothing
// behind.
std::string Walk(const TxChainConfiguration* config) {
  std::string out;
  for (TxChainConfiguration::RadioNetworkMap::const_iterator n =
           config->GetRadioNetworksBegin();
       n != config->GetRadioNetworksEnd(); ++n) {
    const kxRadioNetwork* network = n->second;
    KXZ_FUZZ_CHECK(config->FindRadioNetwork(n->first) == n, "");
    Note(&out, wxString::Format("network %lu \"%s\" split=%d", n->first,
                                network->GetLabel(), network->IsSplit()));
    for (kxRadioNetwork::PlatformMap::const_iterator p =
             network->GetPlatformsBegin();
         p != network->GetPlatformsEnd(); ++p) {
      KXZ_FUZZ_CHECK(p->second->GetId() == p->first, "");
      KXZ_FUZZ_CHECK(network->FindPlatform(p->first) == p, "");
      Query(p->second, &out);
    }
  }
  return out;
}

// What the client reports: one value for every slot and GPI a platform
// names, on each of its devices.
void Report(const TxChainConfiguration* config, long value) {
  // The main/reserve slots get value and the DCS slots value + 1. With 10 that is 10 and 11, the
  // shelf GPIs are on and q_selected_gpi is off; with 3 it is 3 and 4, and both GPI states are
  // reversed.
  CSIClient* client = GetClient();
  for (TxChainConfiguration::RadioNetworkMap::const_iterator n =
           config->GetRadioNetworksBegin();
       n != config->GetRadioNetworksEnd(); ++n) {
    for (kxRadioNetwork::PlatformMap::const_iterator it =
             n->second->GetPlatformsBegin();
         it != n->second->GetPlatformsEnd(); ++it) {
      const kxRadioPlatform* p = it->second;
      for (bool side : {true, false}) {
        client->SetInfo(p->GetAlarmDevice(side), p->GetMainReserveSlot(),
                        value);
        const kxRadioPlatform::dcs& d = p->GetDcs(side);
        for (unsigned long slot :
             {d.input_slot, d.trigger_slot, d.countdown_slot, d.ecd_slot}) {
          client->SetInfo(d.driver, slot, value + 1);
        }
        const kxRadioPlatform::txshelf& s = p->GetTxShelf(side);
        for (int g = 0; g < 2; ++g) {
          for (unsigned long gpi :
               {s.local_gpi[g], s.remote_gpi[g], s.forced_gpi[g]}) {
            client->SetGpi(s.driver[g], gpi, value % 2 == 0);
          }
        }
        const kxRadioPlatform::bcd_co& b = p->GetBCD(side);
        // Comparing with 0 rather than 1 matters for negative values: -1 % 2 is -1 in C++, so the
        // report of -1 still counts as odd and turns this GPI on and the shelf ones off.
        client->SetGpi(b.revertive_driver, b.q_selected_gpi, value % 2 != 0);
        for (unsigned long gpi :
             {b.prefer_q_gpi, b.force_p_gpi, b.force_q_gpi}) {
          client->SetGpi(b.command_driver, gpi, true);
        }
      }
    }
  }
}

// Only networks present at the time of the call are reached, so this has to follow the load. Null
// takes the handler away again.
void SetHandlers(TxChainConfiguration* config, wxEvtHandler* handler) {
  for (TxChainConfiguration::RadioNetworkMap::const_iterator n =
           config->GetRadioNetworksBegin();
       n != config->GetRadioNetworksEnd(); ++n) {
    n->second->SetPlatformsHandler(handler);
    n->second->SetPlatformHandler("any", handler);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kxzfuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The configuration object lives on from one input to the next, so each run starts with a reset;
  // otherwise a result could depend on earlier inputs and not be repeatable.
  kxzfuzz::Reset();
  const wxString path = kxzfuzz::WriteLocal(kFile, data, size);
  TxChainConfiguration* config = TxChainConfiguration::Get();

  const bool loaded = config->LoadConfiguration(1);
  const std::string quiet = Walk(config);
  if (!loaded) KXZ_FUZZ_CHECK(quiet.empty(), "");
  // A second load of the same file adds nothing: every id is taken.
  KXZ_FUZZ_CHECK(config->LoadConfiguration(1) == loaded, "");
  KXZ_FUZZ_CHECK(Walk(config) == quiet, "second load changed the model");

  // The model must be empty again: with every id taken, the observed load would add nothing and
  // the comparison would only see the first load's model.
  config->Clear();
  kxzfuzz::CheckObservedLoad(
      path, loaded, quiet, [&] { return config->LoadConfiguration(1); },
      [&] { return Walk(config); });

  // This object ends with the function while config lives on, so by then the platforms must be
  // gone or have no handler; the last Clear sees to that.
  Handler handler;
  for (TxChainConfiguration::RadioNetworkMap::const_iterator n =
           config->GetRadioNetworksBegin();
       n != config->GetRadioNetworksEnd(); ++n) {
    for (kxRadioNetwork::PlatformMap::const_iterator p =
             n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      // The set has to be filled before SetHandlers, because an event from a platform that is not
      // in it ends the run.
      handler.platforms.insert(p->second);
    }
  }
  SetHandlers(config, &handler);
  Pump();
  // The first poll reports the main/reserve slot of both alarm devices.
  for (const kxRadioPlatform* p : handler.platforms) {
    // Indexing adds a count of 0 for a platform that sent no alarm, so a missing event fails the
    // check too.
    KXZ_FUZZ_CHECK(handler.alarms[p] > 0, wxString::Format("%lu", p->GetId()));
  }
  Report(config, static_cast<long>(size));
  Pump();
  Report(config, -1);
  Pump();
  for (const kxRadioPlatform* p : handler.platforms) Query(p, nullptr);

  // Without a handler the platforms hear nothing more, and post nothing.
  SetHandlers(config, nullptr);
  // Events still queued when the handler was taken away are let through first, so that they are
  // not counted against the report that follows.
  Pump();
  const size_t heard = handler.events;
  // Slots that last had -1 and 0 now get 3 and 4, so a platform that still listened would have a
  // change to tell.
  Report(config, 3);
  Pump();
  KXZ_FUZZ_CHECK(handler.events == heard, "event after the handler went");

  // Registrations end with the platforms.
  SetHandlers(config, &handler);
  // Whatever this queues is still waiting when Clear removes the platforms. The Pump after that
  // delivers it, and with the set emptied OnPlatform fails on any platform event that still
  // arrives.
  Report(config, 5);
  config->Clear();
  handler.platforms.clear();
  Pump();
  KXZ_FUZZ_CHECK(
      config->GetRadioNetworksBegin() == config->GetRadioNetworksEnd(), "");
  return 0;
}
