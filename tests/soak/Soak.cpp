// A long random run of what an operator application does while it watches
// the transmission chains: the control system changes slots and GPIs (also
// of devices that several platforms share), the event loop runs in part or
// in full, networks change handlers, the application replaces its handler,
// and the configurations are reloaded from outside the loop and from inside
// the handler. The handler reads the platform of every event through the
// queries, so an event that outlived its platform is a read of freed memory
// (which the sanitizer build reports) and, before that, a platform that is
// not in the model (which this program reports).
//
//   kxz_soak SHARE LOCAL_DIR ROUNDS SEED [--flat-heap]
//
// It prints the rounds, the reloads and the events read, and the live heap
// (glibc's allocator statistics) after 1,000 rounds and at the end, both
// taken in the same state: configuration 1 loaded and watched, every event
// handled. --flat-heap fails the run when the second is more than 1 % above
// the first.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>

#include "common/ConfigServer.h"
#include "csi/CSIClient.h"
#include "mcr/McrConfiguration.h"
#include "switching/Configuration.h"
#include "txchain/PendingEvents.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioEvents.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace {

const wxEventType kAppEvent = wxNewEventType();

// What the control system can change: a slot (information) or a GPI of a
// device that a live platform watches.
struct Target {
  bool gpi;
  unsigned long device;
  unsigned long number;
};

class Soak;

// The application's handler. Its own events carry a number that counts up
// by one per handler, so a lost or reordered one shows.
class Watcher : public wxEvtHandler {
 public:
  explicit Watcher(Soak* soak);
  void QueueOwn(int command);
  bool AllOwnHandled() const { return handled_ == queued_; }

 private:
  void OnPlatform(wxCommandEvent& event);
  void OnApp(wxCommandEvent& event);

  Soak* soak_;
  long queued_ = 0;
  long handled_ = 0;
};

enum Command { NOTHING, RELOAD };

class Soak {
 public:
  Soak(unsigned long seed) : random_(seed) {}

  void Run(long rounds, bool flat_heap);
  bool Failed() const { return failed_; }

  // From the handlers.
  void Read(const kxRadioPlatform* platform);
  void Fail(const char* what) {
    if (!failed_) std::fprintf(stderr, "kxz_soak: %s\n", what);
    failed_ = true;
  }
  bool TakeInsideReload() {
    const bool armed = reload_inside_;
    reload_inside_ = false;
    return armed;
  }
  void ReloadAtRandom();
  void ReloadInside() {
    ++inside_reloads_;
    ReloadAtRandom();
  }

 private:
  unsigned long Draw(unsigned long below) {
    return std::uniform_int_distribution<unsigned long>(0, below - 1)(random_);
  }
  void Round();
  void Reload(int kind, unsigned long number);
  void WatchAll(wxEvtHandler* handler);
  void Survey();
  void RunLoop() { wxAppConsole::GetInstance()->ProcessPendingEvents(); }
  void RunPart(Watcher* handler, unsigned long events);
  void ReplaceHandlers();
  size_t Quiesce();

  std::mt19937 random_;
  std::unique_ptr<Watcher> current_;
  std::unique_ptr<Watcher> spare_;
  std::unordered_set<const kxRadioPlatform*> live_;
  std::vector<Target> targets_;
  std::vector<kxRadioNetwork*> networks_;
  bool reload_inside_ = false;
  bool failed_ = false;
  long events_read_ = 0;
  long reloads_ = 0;
  long inside_reloads_ = 0;
  unsigned long checksum_ = 0;
};

Watcher::Watcher(Soak* soak) : soak_(soak) {
  for (wxEventType type : {wxEVT_RP_ALARM, wxEVT_RP_DCS, wxEVT_RP_TXS}) {
    Connect(type, wxCommandEventHandler(Watcher::OnPlatform));
  }
  Connect(kAppEvent, wxCommandEventHandler(Watcher::OnApp));
}

void Watcher::QueueOwn(int command) {
  wxCommandEvent event(kAppEvent);
  event.SetInt(command);
  event.SetExtraLong(++queued_);
  AddPendingEvent(event);
}

void Watcher::OnPlatform(wxCommandEvent& event) {
  soak_->Read(static_cast<const kxRadioPlatform*>(event.GetClientData()));
  if (soak_->TakeInsideReload()) soak_->ReloadInside();
}

void Watcher::OnApp(wxCommandEvent& event) {
  if (event.GetExtraLong() != ++handled_) {
    soak_->Fail("the application's own events were lost or reordered");
  }
  if (event.GetInt() == RELOAD) soak_->ReloadInside();
}

void Soak::Read(const kxRadioPlatform* platform) {
  ++events_read_;
  if (live_.count(platform) == 0) {
    Fail("an event of a platform that is not in the model");
    return;
  }
  const bool side = platform->GetOnlineSide();
  checksum_ +=
      side + platform->IsOnlineMainOnline() + platform->GetOnlineDCSInput() +
      platform->GetOnlineDCSTrigger() + platform->GetOnlineDCSCountdown() +
      platform->GetOnlineDCSECD() + platform->IsTxShelfLocal(side, false) +
      platform->IsTxShelfRemote(!side, true) +
      platform->IsTxShelfForced(side, false) +
      platform->IsBCDSelectedToQ(true) + platform->IsBCDForcedToQ(side);
}

// The kinds of reload: 0 Clear of the chains, 1 their download, 2 Clear and
// load, 3 download and load, 4 the switching download and load, 5 the MCR
// download and load. Number 9 is in no share: its download and load fail.
void Soak::Reload(int kind, unsigned long number) {
  ++reloads_;
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  switch (kind) {
    case 0: chains->Clear(); break;
    case 1: chains->DownloadConfiguration(number); break;
    case 2:
      chains->Clear();
      chains->LoadConfiguration(number);
      break;
    case 3:
      chains->DownloadConfiguration(number);
      chains->LoadConfiguration(number);
      break;
    case 4:
      Configuration::Get()->DownloadConfiguration(number);
      Configuration::Get()->LoadConfiguration(number);
      break;
    default:
      McrConfiguration::Get()->DownloadConfiguration(number);
      McrConfiguration::Get()->LoadConfiguration(number);
      break;
  }
  // What the application held before is stale: it fetches the networks
  // again.
  Survey();
  // The client logs every call, and a run of reloads inside one round would
  // grow the log's capacity: that is the stand-in's memory, not ours.
  GetClient()->ClearCalls();
}

// A reload of any kind, after which the application mostly watches the
// chains again.
void Soak::ReloadAtRandom() {
  static const unsigned long kNumbers[] = {1, 2, 2, 9};
  const int kind = static_cast<int>(Draw(6));
  Reload(kind, kNumbers[Draw(4)]);
  if (kind < 4 && Draw(4) != 0) WatchAll(current_.get());
}

void Soak::WatchAll(wxEvtHandler* handler) {
  for (kxRadioNetwork* network : networks_) {
    network->SetPlatformsHandler(handler);
  }
}

void Soak::Survey() {
  live_.clear();
  targets_.clear();
  networks_.clear();
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    networks_.push_back(n->second);
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      const kxRadioPlatform* platform = p->second;
      live_.insert(platform);
      const unsigned long mr = platform->GetMainReserveSlot();
      for (bool side : {true, false}) {
        targets_.push_back({false, platform->GetAlarmDevice(side), mr});
        const kxRadioPlatform::dcs& dcs = platform->GetDcs(side);
        if (dcs.driver != 0) {
          targets_.push_back({false, dcs.driver, dcs.input_slot});
          targets_.push_back({false, dcs.driver, dcs.countdown_slot});
        }
        const kxRadioPlatform::txshelf& shelf = platform->GetTxShelf(side);
        for (int group = 0; group < 2; ++group) {
          if (shelf.driver[group] == 0) continue;
          targets_.push_back(
              {true, shelf.driver[group], shelf.local_gpi[group]});
          targets_.push_back(
              {true, shelf.driver[group], shelf.forced_gpi[group]});
        }
        const kxRadioPlatform::bcd_co& bcd = platform->GetBCD(side);
        if (bcd.revertive_driver != 0) {
          targets_.push_back({true, bcd.revertive_driver, bcd.q_selected_gpi});
        }
        if (bcd.command_driver != 0) {
          targets_.push_back({true, bcd.command_driver, bcd.force_q_gpi});
        }
      }
    }
  }
}

void Soak::RunPart(Watcher* handler, unsigned long events) {
  for (; events > 0 && kxz::PendingEvents::Count(handler) > 0; --events) {
    handler->ProcessPendingEvents();
  }
}

// The old handlers go with whatever is still queued on them, which wx
// destroys with them.
void Soak::ReplaceHandlers() {
  std::unique_ptr<Watcher> replacement(new Watcher(this));
  WatchAll(replacement.get());
  current_ = std::move(replacement);
  spare_.reset(new Watcher(this));
}

void Soak::Round() {
  GetClient()->ClearCalls();  // the client's call log would only grow
  const unsigned long draw = Draw(100);
  if (draw < 55) {
    if (targets_.empty()) return;
    const Target& t = targets_[Draw(targets_.size())];
    if (t.gpi) {
      GetClient()->SetGpi(t.device, t.number, Draw(2) != 0);
    } else {
      GetClient()->SetInfo(t.device, t.number, static_cast<long>(Draw(4)));
    }
  } else if (draw < 65) {
    current_->QueueOwn(NOTHING);
  } else if (draw < 75) {
    // One draw per statement: the order in which a call's arguments are
    // worked out differs between compilers, and the run must not.
    Watcher* handler = Draw(4) != 0 ? current_.get() : spare_.get();
    RunPart(handler, 1 + Draw(8));
  } else if (draw < 83) {
    RunLoop();
  } else if (draw < 90) {
    if (networks_.empty()) return;
    wxEvtHandler* const handlers[] = {current_.get(), spare_.get(), nullptr};
    kxRadioNetwork* network = networks_[Draw(networks_.size())];
    network->SetPlatformsHandler(handlers[Draw(3)]);
  } else if (draw < 92) {
    ReplaceHandlers();
  } else if (draw < 95) {
    ReloadAtRandom();
  } else if (draw < 97) {
    reload_inside_ = true;  // at the next platform event handled
  } else {
    current_->QueueOwn(RELOAD);  // a command of the application's
  }
}

// The state both heap figures are taken in: configuration 1 loaded and
// watched by the current handler, every event handled.
size_t Soak::Quiesce() {
  RunLoop();
  reload_inside_ = false;
  Reload(4, 1);
  Reload(5, 1);
  Reload(3, 1);
  WatchAll(current_.get());
  RunLoop();
  GetClient()->ClearCalls();
  return mallinfo2().uordblks;
}

void Soak::Run(long rounds, bool flat_heap) {
  current_.reset(new Watcher(this));
  spare_.reset(new Watcher(this));
  // The stand-in client's memory is brought to its marks before the first
  // figure, so that the figures show the library's: it keeps the last value
  // of every slot and GPI ever set, so both configurations' get one; and its
  // queue of undelivered events keeps the room of its longest run, so it
  // queues more at once than the rounds ever do (at most 32 rounds of
  // changes and reloads between two full runs of the loop).
  for (unsigned long number : {2ul, 1ul}) {
    Reload(3, number);
    WatchAll(current_.get());
    for (int pass = 0; pass < 100; ++pass) {
      for (const Target& t : targets_) {
        if (t.gpi) {
          GetClient()->SetGpi(t.device, t.number, false);
        } else {
          GetClient()->SetInfo(t.device, t.number, 0);
        }
      }
    }
    RunLoop();
  }
  Reload(4, 1);
  Reload(5, 1);
  Reload(3, 1);
  WatchAll(current_.get());
  const long first_at = rounds < 1000 ? rounds : 1000;
  size_t first = 0;
  long loop_run = 0;
  for (long round = 1; round <= rounds && !failed_; ++round) {
    Round();
    // An application's loop runs often: at most 32 rounds pass without a
    // full run, so the longest queues are reached early and memory that
    // follows them (the client's queue) is at its mark by the first figure.
    if (round - loop_run >= 32) {
      RunLoop();
      loop_run = round;
    }
    if (round == first_at) first = Quiesce();
  }
  const size_t last = Quiesce();
  if (!current_->AllOwnHandled() || !spare_->AllOwnHandled()) {
    Fail("the application's own events were not all handled");
  }
  const double growth = first == 0 ? 0.0 : (double(last) - first) * 100 / first;
  std::printf(
      "soak: %ld rounds, %ld reloads (%ld from inside the handler), %ld "
      "events read (checksum %lu)\n",
      rounds, reloads_, inside_reloads_, events_read_, checksum_);
  if (first == 0) {
    // The sanitizers' allocator keeps its own books, which glibc's
    // statistics do not see.
    std::printf("soak: no live heap figures from this allocator\n");
  } else {
    std::printf(
        "soak: live heap after %ld rounds %zu bytes, after %ld rounds %zu "
        "bytes (%+.3f %%)\n",
        first_at, first, rounds, last, growth);
  }
  if (flat_heap && growth > 1.0) Fail("the live heap grew by more than 1 %");
  current_.reset();
  spare_.reset();
  TxChainConfiguration::Get()->Clear();
  McrConfiguration::Get()->Clear();
  Configuration::Get()->Clear();
}

}  // namespace

int main(int argc, char** argv) {
  const bool flat_heap = argc == 6 && std::string(argv[5]) == "--flat-heap";
  if (argc != 5 && !flat_heap) {
    std::fprintf(stderr,
                 "usage: kxz_soak SHARE LOCAL_DIR ROUNDS SEED [--flat-heap]\n");
    return 2;
  }
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  ConfigServer::SetShareDirectory(argv[1]);
  if (!wxFileName::DirExists(argv[2]) &&
      !wxFileName::Mkdir(argv[2], wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
    return 1;
  }
  GetClient()->SetConfigPath(argv[2]);
  const long rounds = std::strtol(argv[3], nullptr, 10);
  const unsigned long seed = std::strtoul(argv[4], nullptr, 10);
  std::printf("soak: seed %lu\n", seed);
  Soak soak(seed);
  soak.Run(rounds, flat_heap);
  return soak.Failed() ? 1 : 0;
}
