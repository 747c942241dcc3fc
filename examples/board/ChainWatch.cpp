/*
 * Merges two networks into one list of rows and keeps, per platform, what its last event left
 * behind. Show replaces the rows but leaves the event history, so that outlasts a switch between
 * networks; Forget drops both. Changed compares a platform's new look with the stored one, and
 * IsRecent reads the time it noted.
 */
#include "ChainWatch.h"

#include <algorithm>

#include <kxzizizirolib.h>

#include "ChainState.h"

const ChainWatch::Clock::duration ChainWatch::kRecent = std::chrono::seconds(5);

ChainWatch::ChainWatch() : latest_(nullptr), online_changes_(0) {}

void ChainWatch::Show(const kxRadioNetwork* chains, const Network* switching) {
  // Keyed by position, which joins the two sources and sorts them. Switching platforms 1 to 3 with
  // chains 2 and 4 give four rows: 1 and 3 without a radio platform, 4 named "Platform 4".
  std::map<unsigned long, Row> rows;
  // The chains file numbers its platforms by their positions in the
  // switching network of the same id.
  if (switching) {
    for (Network::PlatformMap::const_iterator it =
             switching->GetPlatformsBegin();
         it != switching->GetPlatformsEnd(); ++it) {
      rows[it->first] =
          Row{it->first,
              wxString::Format("%lu  %s", it->first, it->second->GetName()),
              nullptr};
    }
  }
  if (chains) {
    for (kxRadioNetwork::PlatformMap::const_iterator it =
             chains->GetPlatformsBegin();
         it != chains->GetPlatformsEnd(); ++it) {
      std::map<unsigned long, Row>::iterator row = rows.find(it->first);
      if (row == rows.end()) {
        row = rows.emplace(
                      it->first,
                      Row{it->first,
                          wxString::Format("Platform %lu", it->first), nullptr})
                  .first;
      }
      row->second.platform = it->second;
    }
  }
  rows_.clear();
  for (const std::pair<const unsigned long, Row>& row : rows) {
    rows_.push_back(row.second);
  }
}

void ChainWatch::Forget() {
  rows_.clear();
  seen_.clear();
  latest_ = nullptr;
}

bool ChainWatch::Changed(const kxRadioPlatform* platform,
                         const wxString& kind) {
  // Creates an entry with zero events on first sight, which keeps the first event from counting as
  // a change.
  Seen& seen = seen_[platform];
  const bool online = platform->GetOnlineSide();
  const unsigned look = ChainState::Look(*platform);
  const bool changed = seen.events && look != seen.look;
  if (seen.events && online != seen.online) ++online_changes_;
  if (changed) seen.changed = Clock::now();
  ++seen.events;
  seen.last = kind;
  seen.online = online;
  seen.look = look;
  latest_ = platform;
  return changed;
}

const ChainWatch::Seen* ChainWatch::Find(
    const kxRadioPlatform* platform) const {
  std::map<const kxRadioPlatform*, Seen>::const_iterator found =
      seen_.find(platform);
  return found == seen_.end() ? nullptr : &found->second;
}

bool ChainWatch::IsRecent(const kxRadioPlatform* platform,
                          Clock::time_point now) const {
  const Seen* seen = Find(platform);
  // A default time point means no change yet; without this test such a platform could pass as
  // recent while the clock is near its epoch.
  return seen && seen->changed != Clock::time_point() &&
         now - seen->changed < kRecent;
}

size_t ChainWatch::CountMonitored() const {
  return static_cast<size_t>(
      std::count_if(rows_.begin(), rows_.end(),
                    [](const Row& row) { return row.platform != nullptr; }));
}
