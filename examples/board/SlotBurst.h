// A burst of slot changes played at once through the stand-in client on the
// radio platforms of a network: main/reserve and DCS input slots in turn,
// platform after platform, round after round. It measures how long after
// the last change the board shows the final state, and how often the
// window repainted on the way.
#ifndef KXZ_BOARD_SLOTBURST_H
#define KXZ_BOARD_SLOTBURST_H

#include <chrono>
#include <vector>

#include <wx/string.h>

class kxRadioPlatform;

class SlotBurst {
 public:
  typedef std::chrono::steady_clock Clock;

  // Plays changes changes on the platforms (those with a main/reserve slot
  // and an alarm device) at once; the events they set going stay queued.
  SlotBurst(const std::vector<const kxRadioPlatform*>& platforms,
            unsigned long changes);

  // Counts a repaint of the board while the burst is being delivered.
  void Repainted();
  // Called once the queue is empty and the board has repainted: notes the
  // time and checks that every platform reads as its last change left it;
  // stale tells how many tiles on screen do not show their state.
  void Shown(size_t stale);

  bool IsShown() const { return shown_; }
  unsigned long GetPlayed() const { return played_; }
  // Seconds from the last change to the repaint after the queue emptied.
  double GetSeconds() const;
  // The longest time without a repaint, from the first change to Shown.
  double GetLongestGap() const;
  // "kxz_board: burst: ..." line of the closing summary, with the figures
  // above and the platforms that do not hold the last change, and the
  // tiles that do not show it.
  wxString Describe() const;

 private:
  struct Expected {
    const kxRadioPlatform* platform;
    bool main[2];  // index 0: side P
    unsigned long input[2];
  };

  std::vector<Expected> expected_;
  unsigned long played_;
  Clock::time_point first_, last_, repainted_, shown_at_;
  Clock::duration longest_gap_;
  unsigned long repaints_;
  bool shown_;
  size_t wrong_;
  size_t stale_;
};

#endif  // KXZ_BOARD_SLOTBURST_H
