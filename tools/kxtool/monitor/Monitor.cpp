/*
 * Plays a scenario against the loaded radio platforms and prints, block by block, the events they
 * post and the state they are in afterwards. Play sets the order: Start makes this object the
 * handler of every network, Report delivers what is queued and prints it, and Stop takes the
 * handler back. events_ lasts for one Report, which empties it, lets OnPlatformEvent refill it and
 * then reads it. names_ and watched_ are filled in Start: the first turns an event's platform
 * pointer into numbers, the second tells Unwatched which steps can have an effect.
 */
#include "monitor/Monitor.h"

#include <algorithm>
#include <set>

#include "Scenario.h"
#include "csi/CSIClient.h"
#include "files/Numbers.h"
#include "output/Print.h"
#include "output/TextTable.h"
#include "txchain/TxChainConfiguration.h"
#include "txchain/kxRadioEvents.h"
#include "txchain/kxRadioNetwork.h"
#include "txchain/kxRadioPlatform.h"

namespace kxtool {

namespace {

wxString U(unsigned long number) { return Numbers::Decimal(number); }

// The constructor connects only the three types named here, so OTHER is just a fallback.
const char* EventName(wxEventType type) {
  if (type == wxEVT_RP_ALARM) return "ALARM";
  if (type == wxEVT_RP_DCS) return "DCS";
  if (type == wxEVT_RP_TXS) return "TXS";
  return "OTHER";
}

// A device number of 0 gives "-"; otherwise the cell has four numbers in the order the header
// names them, such as "1/2/3/4".
wxString DcsCell(const kxRadioPlatform& platform, bool side) {
  if (platform.GetDCSDevice(side) == 0) return "-";
  return U(platform.GetDCSInput(side)) + "/" + U(platform.GetDCSTrigger(side)) +
         "/" + U(platform.GetDCSCountdown(side)) + "/" +
         U(platform.GetDCSECD(side));
}

// The status GPIs of a shelf: what the revertive group reports.
wxString ShelfCell(const kxRadioPlatform& platform, bool side) {
  // An empty driver name gives "-", which differs from "off": that is a shelf with a driver but
  // none of the three flags set.
  if (platform.GetTxShelf(side).driver[0] == 0) return "-";
  wxString cell;
  if (platform.IsTxShelfLocal(side, false)) cell += "local";
  // The flags do not exclude each other, so a shelf that is both local and forced reads
  // "local+forced".
  if (platform.IsTxShelfRemote(side, false)) {
    cell += cell.empty() ? "remote" : "+remote";
  }
  if (platform.IsTxShelfForced(side, false)) {
    cell += cell.empty() ? "forced" : "+forced";
  }
  return cell.empty() ? wxString("off") : cell;
}

wxString BcdCell(const kxRadioPlatform& platform, bool side) {
  const kxRadioPlatform::bcd_co& bcd = platform.GetBCD(side);
  // One driver is enough to show the flags; "-" needs both to be 0.
  if (bcd.revertive_driver == 0 && bcd.command_driver == 0) return "-";
  wxString cell;
  const auto add = [&cell](bool flag, const char* name) {
    if (!flag) return;
    if (!cell.empty()) cell += "+";
    cell += name;
  };
  add(platform.IsBCDSelectedToQ(side), "selQ");
  add(platform.IsBCDPreferedToQ(side), "prefQ");
  add(platform.IsBCDForcedToP(side), "forceP");
  add(platform.IsBCDForcedToQ(side), "forceQ");
  return cell.empty() ? wxString("off") : cell;
}

// The titles must stay in the order of the cells that Row returns, as nothing but the position
// ties them together.
std::vector<wxString> Header() {
  return {"network",
          "platform",
          "main P",
          "main Q",
          "DCS P in/trg/cd/ecd",
          "DCS Q in/trg/cd/ecd",
          "shelf P",
          "shelf Q",
          "BCD P",
          "BCD Q",
          "online"};
}

// In every call that takes a side, true is P and false is Q; GetOnlineSide answers the same way.
std::vector<wxString> Row(const kxRadioPlatform& platform,
                          unsigned long network, unsigned long id) {
  return {U(network),
          U(id),
          platform.IsMainOnline(true) ? "main" : "reserve",
          platform.IsMainOnline(false) ? "main" : "reserve",
          DcsCell(platform, true),
          DcsCell(platform, false),
          ShelfCell(platform, true),
          ShelfCell(platform, false),
          BcdCell(platform, true),
          BcdCell(platform, false),
          platform.GetOnlineSide() ? "P" : "Q"};
}

}  // namespace

// One method takes all three types because it stores the type with each event. No platform posts
// here until Start hands this object to the networks.
Monitor::Monitor(std::ostream& out) : out_(out) {
  Connect(wxID_ANY, wxID_ANY, wxEVT_RP_ALARM,
          wxCommandEventHandler(Monitor::OnPlatformEvent));
  Connect(wxID_ANY, wxID_ANY, wxEVT_RP_DCS,
          wxCommandEventHandler(Monitor::OnPlatformEvent));
  Connect(wxID_ANY, wxID_ANY, wxEVT_RP_TXS,
          wxCommandEventHandler(Monitor::OnPlatformEvent));
}

// Does nothing after a complete Play, but if Play was left early it keeps the networks from
// holding a pointer to a destroyed handler.
Monitor::~Monitor() { Stop(); }

// The client data must be the posting platform. The pointer is only stored here; Report looks it
// up in names_ before it reads through it.
void Monitor::OnPlatformEvent(wxCommandEvent& event) {
  events_.emplace_back(
      event.GetEventType(),
      static_cast<const kxRadioPlatform*>(event.GetClientData()));
}

void Monitor::Start() {
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  // The client's log may already hold calls. Taking its length before the handlers are set lets
  // the loop below read only what this start added.
  const size_t logged = GetClient()->GetCalls().size();
  unsigned long networks = 0;
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    ++networks;
    for (auto p = n->second->GetPlatformsBegin();
         p != n->second->GetPlatformsEnd(); ++p) {
      names_[p->second] = Name(n->first, p->first);
    }
    // Setting the handler is what makes the platforms register, so the calls read below exist only
    // after this loop.
    n->second->SetPlatformsHandler(this);
  }
  started_ = true;
  const std::vector<CSICall>& calls = GetClient()->GetCalls();
  for (size_t i = logged; i < calls.size(); ++i) {
    if (calls[i].kind == CSICall::REGISTER) {
      watched_.push_back({calls[i].device, calls[i].first, calls[i].last});
    }
  }
  Print(out_, wxString::Format("monitoring %lu radio network%s with %lu "
                               "platform%s\n",
                               networks, networks == 1 ? "" : "s",
                               static_cast<unsigned long>(names_.size()),
                               names_.size() == 1 ? "" : "s"));
}

void Monitor::Stop() {
  // Makes a second call harmless: the destructor calls Stop again after Play has done so.
  if (!started_) return;
  started_ = false;
  TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (auto n = chains->GetRadioNetworksBegin();
       n != chains->GetRadioNetworksEnd(); ++n) {
    // The handlers go before the pending events are dropped, so the platforms no longer have this
    // object to post to when its queue is emptied.
    n->second->SetPlatformsHandler(nullptr);
  }
  // Events posted but not yet delivered point at this handler.
  DeletePendingEvents();
}

wxString Monitor::Unwatched(const ScenarioStep& step) const {
  const char* what = step.kind == ScenarioStep::INFO ? "slot" : "GPI";
  // Several platforms may register the same numbers of a device.
  std::set<std::pair<unsigned long, unsigned long>> registered;
  // Both ends of a range count as registered: with 1-3, number 3 is watched and 4 is not.
  for (const Range& range : watched_) {
    if (range.device != step.device) continue;
    if (range.first <= step.number && step.number <= range.last) {
      return wxString();
    }
    // The set drops duplicates and sorts by first number, and the merge below relies on that
    // order.
    registered.emplace(range.first, range.last);
  }
  // Neighbouring ranges print as one: "1-3", not "1, 2, 3".
  std::vector<std::pair<unsigned long, unsigned long>> merged;
  // With 1-3, 4-6 and 8-9 the result is 1-6 and 8-9, since 4 follows 3 directly but 8 is beyond 6
  // + 1. The maximum keeps 1-10 whole when 2-5 comes next. The test for 0xffffffff stops + 1 from
  // wrapping to 0 where unsigned long has 32 bits.
  for (const auto& range : registered) {
    if (!merged.empty() && merged.back().second != 0xffffffffu &&
        range.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, range.second);
    } else {
      merged.push_back(range);
    }
  }
  wxString ranges;
  for (const auto& range : merged) {
    if (!ranges.empty()) ranges += ", ";
    ranges += U(range.first);
    if (range.second != range.first) ranges += "-" + U(range.second);
  }
  if (ranges.empty()) {
    return wxString::Format(
        "nothing watches device %lu: no platform "
        "registered it, so this change posts no event",
        step.device);
  }
  return wxString::Format(
             "nothing watches %s %lu of device %lu: the "
             "platforms registered only ",
             what, step.number, step.device) +
         ranges + " of it, so this change posts no event";
}

void Monitor::Report(const wxString& title) {
  // Emptied before the delivery, so the block shows only the events that arrive during this call.
  events_.clear();
  Scenario::ProcessPending();
  const int count = static_cast<int>(events_.size());
  Print(out_, "\n== " + title + "\n");
  if (events_.empty()) {
    Print(out_, "  no events\n");
    return;
  }
  // One line per platform, its events in order, runs counted.
  std::map<Name, wxString> lines;
  // The unfinished run of each platform, as type and length. ALARM, ALARM, DCS ends up as "ALARM
  // x2, DCS".
  std::map<Name, std::pair<wxEventType, int>> run;
  std::map<Name, const kxRadioPlatform*> posted;
  // Appends the run to the platform's line but leaves its length alone; a caller that goes on
  // counting must reset it.
  const auto flush = [&](const Name& name) {
    const std::pair<wxEventType, int>& r = run[name];
    if (r.second == 0) return;
    wxString& line = lines[name];
    if (!line.empty()) line += ", ";
    line += EventName(r.first);
    if (r.second > 1) line += wxString::Format(" x%d", r.second);
  };
  for (const auto& event : events_) {
    const auto known = names_.find(event.second);
    if (known == names_.end()) continue;
    const Name& name = known->second;
    posted[name] = event.second;
    std::pair<wxEventType, int>& r = run[name];
    // Only another type from the same platform ends a run; events of other platforms in between do
    // not.
    if (r.second > 0 && r.first != event.first) {
      flush(name);
      r.second = 0;
    }
    r.first = event.first;
    ++r.second;
  }
  // The last run of each platform is still open after the loop.
  for (const auto& entry : posted) flush(entry.first);
  Print(out_, wxString::Format("  %d event%s\n", count, count == 1 ? "" : "s"));
  for (const auto& line : lines) {
    Print(out_, wxString::Format("    network %lu platform %lu: ",
                                 line.first.first, line.first.second) +
                    line.second + "\n");
  }
  TextTable table;
  table.AddRow(Header());
  // The rows are read after the delivery, so a platform with several events gets one row with its
  // latest state.
  for (const auto& entry : posted) {
    table.AddRow(Row(*entry.second, entry.first.first, entry.first.second));
  }
  Print(out_, table.Format("  "));
}

void Monitor::Play(const Scenario& scenario) {
  Start();
  Report("start: registration and first poll");
  // True while steps have been played since the last report. It puts the blank line before the
  // first step of a group only, and asks for the closing report.
  bool pending = false;
  for (const ScenarioStep& step : scenario.GetSteps()) {
    const wxString line =
        wxString::Format("line %d: ", step.line) + step.Describe();
    // A wait is not played as a step, because Report itself delivers the queued changes.
    if (step.kind == ScenarioStep::WAIT) {
      Report(line);
      pending = false;
    } else {
      // Changes stay queued until the next wait, so they print as a group.
      Print(out_, (pending ? "" : "\n") + line + "\n");
      // The remark does not hold the step back; it is played all the same.
      const wxString unwatched = Unwatched(step);
      if (!unwatched.empty()) Print(out_, "  " + unwatched + "\n");
      Scenario::Play(step);
      pending = true;
    }
  }
  if (pending) Report("end of scenario: implicit wait");
  Stop();
}

}  // namespace kxtool
