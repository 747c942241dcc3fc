/*
 * Turns the status queries of a radio platform into the level, the words and the packed value that
 * the board shows. LookOf gathers the flags of one side, and both Of and Reasons draw on it, so a
 * colour and its explanation agree. Apart from main or reserve, a flag counts only where the
 * device reporting it has a driver.
 */
#include "ChainState.h"

#include <kxzizizirolib.h>

#include "BoardStyle.h"

namespace {

// One line of the rule: what a side shows that is worth a look, by level.
struct SideLook {
  bool reserve, remote, countdown, selected_q, preferred_q;  // amber
  bool forced;                                               // red
};

SideLook LookOf(const kxRadioPlatform& platform, bool side) {
  SideLook look;
  const kxRadioPlatform::bcd_co& bcd = platform.GetBCD(side);
  look.reserve = !platform.IsMainOnline(side);
  look.remote = ChainState::IsRemote(platform, side);
  look.countdown =
      platform.GetDcs(side).driver != 0 && platform.GetDCSCountdown(side) != 0;
  look.selected_q =
      bcd.revertive_driver != 0 && platform.IsBCDSelectedToQ(side);
  look.preferred_q = bcd.command_driver != 0 && platform.IsBCDPreferedToQ(side);
  look.forced = ChainState::IsForced(platform, side);
  return look;
}

}  // namespace

bool ChainState::SideConfigured(const kxRadioPlatform& platform, bool side) {
  const kxRadioPlatform::txshelf& shelf = platform.GetTxShelf(side);
  const kxRadioPlatform::bcd_co& bcd = platform.GetBCD(side);
  return platform.GetDcs(side).driver != 0 || shelf.driver[0] != 0 ||
         shelf.driver[1] != 0 || bcd.revertive_driver != 0 ||
         bcd.command_driver != 0;
}

// Only side P's devices can tell. If P has a shelf driver and the platform names Q as online, but
// Q has nothing configured, told is true and the result still false.
bool ChainState::OnlineSideIsRead(const kxRadioPlatform& platform) {
  const bool told = platform.GetTxShelf(true).driver[0] != 0 ||
                    platform.GetBCD(true).revertive_driver != 0;
  return told && SideConfigured(platform, platform.GetOnlineSide());
}

bool ChainState::IsRemote(const kxRadioPlatform& platform, bool side) {
  return platform.GetTxShelf(side).driver[0] != 0 &&
         platform.IsTxShelfRemote(side, false);
}

bool ChainState::IsForced(const kxRadioPlatform& platform, bool side) {
  const bool shelf = platform.GetTxShelf(side).driver[0] != 0 &&
                     platform.IsTxShelfForced(side, false);
  const bool bcd =
      platform.GetBCD(side).command_driver != 0 &&
      (platform.IsBCDForcedToP(side) || platform.IsBCDForcedToQ(side));
  return shelf || bcd;
}

ChainState::Level ChainState::Of(const kxRadioPlatform& platform) {
  Level level = GOOD;
  for (bool side : {true, false}) {
    const SideLook look = LookOf(platform, side);
    // Red ends the search at once, while amber must still look at the other side: reserve on P
    // with forced on Q gives ALARM, not WARN.
    if (look.forced) return ALARM;
    if (look.reserve || look.remote || look.countdown || look.selected_q ||
        look.preferred_q) {
      level = WARN;
    }
  }
  return level;
}

wxString ChainState::Reasons(const kxRadioPlatform& platform) {
  wxString words;
  const auto add = [&words](bool on, const char* what, bool side) {
    if (!on) return;
    if (!words.empty()) words += ", ";
    words += wxString(what) + (side ? " on P" : " on Q");
  };
  for (bool side : {true, false}) {
    const SideLook look = LookOf(platform, side);
    add(look.forced, "forced", side);
    add(look.reserve, "reserve", side);
    add(look.remote, "remote control", side);
    add(look.countdown, "countdown running", side);
    add(look.selected_q, "change-over selected to Q", side);
    add(look.preferred_q, "change-over preferring Q", side);
  }
  return words;
}

wxColour ChainState::Colour(Level level) {
  switch (level) {
    case ALARM: return BoardStyle::kAlarm;
    case WARN: return BoardStyle::kWarn;
    case GOOD: break;
  }
  return BoardStyle::kGood;
}

// The level fills the two lowest bits, and the flags follow from 4 upwards; put shifts even for a
// false flag, so each keeps its place. With P online and read, main on both sides and nothing else
// raised, the value is 0 + 4 + 8 + 16 + 128 = 156; P going to reserve makes it 1 + 4 + 8 + 128 =
// 141. A countdown or a change-over on Q counts only through the level.
unsigned ChainState::Look(const kxRadioPlatform& platform) {
  unsigned look = static_cast<unsigned>(Of(platform));
  unsigned bit = 4;
  const auto put = [&look, &bit](bool on) {
    if (on) look |= bit;
    bit <<= 1;
  };
  put(platform.GetOnlineSide());
  put(OnlineSideIsRead(platform));
  for (bool side : {true, false}) {
    put(platform.IsMainOnline(side));
    put(IsRemote(platform, side));
    put(IsForced(platform, side));
  }
  return look;
}
