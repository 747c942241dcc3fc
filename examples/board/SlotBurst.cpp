/*
 * Writes a run of slot changes to the client in one loop and keeps beside it the state each
 * platform should end in. The constructor does all the writing and notes when it finished.
 * Repainted then measures the gaps between repaints, and Shown ends the measurement by comparing
 * the platforms with the expected state.
 */
#include "SlotBurst.h"

#include <algorithm>

#include <kxzizizirolib.h>

SlotBurst::SlotBurst(const std::vector<const kxRadioPlatform*>& platforms,
                     unsigned long changes)
    : played_(0),
      longest_gap_(Clock::duration::zero()),
      repaints_(0),
      shown_(false),
      wrong_(0),
      stale_(0) {
  for (const kxRadioPlatform* platform : platforms) {
    if (platform->GetMainReserveSlot() == 0) continue;
    // The present state is the starting expectation, so a slot the burst does not reach is still
    // checked, against the value it had.
    expected_.push_back(
        Expected{platform,
                 {platform->IsMainOnline(true), platform->IsMainOnline(false)},
                 {platform->GetDCSInput(true), platform->GetDCSInput(false)}});
  }
  first_ = last_ = repainted_ = Clock::now();
  // With no platform left, the modulo and division by the size below would divide by zero.
  if (expected_.empty()) return;
  CSIClient* client = GetClient();
  // Each change goes to one platform, in turn; the four slots of a
  // platform (main/reserve and DCS input on either side) take turns too,
  // and the values differ from round to round.
  for (unsigned long i = 0; i < changes; ++i) {
    Expected& target = expected_[i % expected_.size()];
    const unsigned long round = i / expected_.size();
    const bool side = round % 2 == 0;
    const kxRadioPlatform& platform = *target.platform;
    // Rounds go in fours: 0 and 1 write main/reserve for side true and then false, 2 and 3 the DCS
    // input likewise. A side without a DCS driver gets a main/reserve change instead, so each turn
    // still plays one.
    if ((round / 2) % 2 == 0 || platform.GetDcs(side).driver == 0) {
      // Alternate platforms end on main and on reserve.
      const long value =
          static_cast<long>((round / 4 + i % expected_.size()) % 2 == 0);
      const unsigned long device = platform.GetAlarmDevice(side);
      const unsigned long slot = platform.GetMainReserveSlot();
      client->SetInfo(device, slot, value);
      // Platforms that share the slot follow it too.
      for (Expected& other : expected_) {
        for (bool other_side : {true, false}) {
          if (other.platform->GetAlarmDevice(other_side) == device &&
              other.platform->GetMainReserveSlot() == slot) {
            // Slot value 0 reads as main online. In round 0 the first platform writes 1 and the
            // second 0; from round 4 they swap.
            other.main[other_side ? 0 : 1] = value == 0;
          }
        }
      }
    } else {
      // Round 2 gives input 3 and round 3 input 4; the result stays within 1 to 8.
      const unsigned long input = 1 + round % 8;
      const kxRadioPlatform::dcs& dcs = platform.GetDcs(side);
      client->SetInfo(dcs.driver, dcs.input_slot, static_cast<long>(input));
      for (Expected& other : expected_) {
        for (bool other_side : {true, false}) {
          const kxRadioPlatform::dcs& theirs =
              other.platform->GetDcs(other_side);
          if (theirs.driver == dcs.driver &&
              theirs.input_slot == dcs.input_slot) {
            other.input[other_side ? 0 : 1] = input;
          }
        }
      }
    }
    ++played_;
  }
  // The zero point of GetSeconds, taken after the loop so that the time spent writing is left out.
  last_ = repainted_ = Clock::now();
}

void SlotBurst::Repainted() {
  const Clock::time_point now = Clock::now();
  longest_gap_ = std::max(longest_gap_, now - repainted_);
  repainted_ = now;
  ++repaints_;
}

void SlotBurst::Shown(size_t stale) {
  // This call is itself a repaint, so its gap counts too, and its time becomes shown_at_.
  Repainted();
  stale_ = stale;
  shown_at_ = repainted_;
  shown_ = true;
  // A main/reserve slot is shared by the platforms of an alarm device that
  // use the same index, so several may follow one change.
  for (const Expected& expected : expected_) {
    const kxRadioPlatform& platform = *expected.platform;
    const bool right = platform.IsMainOnline(true) == expected.main[0] &&
                       platform.IsMainOnline(false) == expected.main[1] &&
                       platform.GetDCSInput(true) == expected.input[0] &&
                       platform.GetDCSInput(false) == expected.input[1];
    if (!right) ++wrong_;
  }
}

// Valid after Shown, which sets shown_at_; Describe tests shown_ before it asks.
double SlotBurst::GetSeconds() const {
  return std::chrono::duration<double>(shown_at_ - last_).count();
}

double SlotBurst::GetLongestGap() const {
  return std::chrono::duration<double>(longest_gap_).count();
}

wxString SlotBurst::Describe() const {
  if (!shown_) {
    return wxString::Format(
        "kxz_board: burst: %lu slot changes, not all shown before closing",
        played_);
  }
  return wxString::Format(
      "kxz_board: burst: %lu slot changes on %zu platforms shown %.3f s "
      "after the last; repaints: %lu, at most %.3f s apart; platforms "
      "wrong: %zu; tiles stale: %zu",
      played_, expected_.size(), GetSeconds(), repaints_, GetLongestGap(),
      wrong_, stale_);
}
