// The platforms that the chains area shows, and what their events told: the
// rows of one network in position order, each with its radio platform (null
// when the chains file does not monitor it) and its name from the switching
// network, plus per platform the events counted and when its shown state
// last changed. The chain cards and the overview read the same watch.
#ifndef KXZ_BOARD_CHAINWATCH_H
#define KXZ_BOARD_CHAINWATCH_H

#include <chrono>
#include <map>
#include <vector>

#include <wx/string.h>

class Network;
class kxRadioNetwork;
class kxRadioPlatform;

// Holds platform pointers without owning them: Forget before the chains
// model is cleared, since an address may come back for another platform.
class ChainWatch {
 public:
  typedef std::chrono::steady_clock Clock;

  struct Row {
    unsigned long id;  // the platform's position
    wxString name;     // "3  Site 1-3", or "Platform 3" without a match
    const kxRadioPlatform* platform;  // null: not monitored
  };

  struct Seen {
    unsigned long events = 0;
    wxString last;       // the kind of the last event ("DCS"...)
    unsigned look = 0;   // what a tile shows, packed, after the last event
    bool online = true;  // the online side after the last event
    Clock::time_point changed;  // when look last changed; epoch: never
  };

  ChainWatch();

  // The rows of a network: every platform of switching and of chains,
  // either of which may be null.
  void Show(const kxRadioNetwork* chains, const Network* switching);
  // Drops the rows and everything seen, for a reload.
  void Forget();
  // Counts an event of the kind; true when what a tile shows changed (the
  // first event of a platform is its start, not a change).
  bool Changed(const kxRadioPlatform* platform, const wxString& kind);

  const std::vector<Row>& Rows() const { return rows_; }
  // Null before the platform's first event.
  const Seen* Find(const kxRadioPlatform* platform) const;
  const kxRadioPlatform* Latest() const { return latest_; }
  // Whether the platform's shown state changed within kRecent of now.
  bool IsRecent(const kxRadioPlatform* platform, Clock::time_point now) const;
  unsigned long GetOnlineChanges() const { return online_changes_; }
  size_t CountMonitored() const;

  static const Clock::duration kRecent;

 private:
  std::vector<Row> rows_;
  std::map<const kxRadioPlatform*, Seen> seen_;
  const kxRadioPlatform* latest_;
  unsigned long online_changes_;
};

#endif  // KXZ_BOARD_CHAINWATCH_H
