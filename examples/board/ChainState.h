// What the board makes of a radio platform's state, in one place for the
// chain cards, the overview's tiles and its filter: whether a side has
// anything configured, whether the online side is read or only assumed, and
// how urgently the platform needs a look, by the legend's colours.
#ifndef KXZ_BOARD_CHAINSTATE_H
#define KXZ_BOARD_CHAINSTATE_H

#include <wx/colour.h>
#include <wx/string.h>

class kxRadioPlatform;

class ChainState {
 public:
  // In rising urgency; the legend's green, amber and red.
  enum Level { GOOD, WARN, ALARM };

  // A DCS, a shelf group or a change-over device on the side. The
  // main/reserve slot does not count: every platform has one on each side.
  static bool SideConfigured(const kxRadioPlatform& platform, bool side);
  // True when signals tell the online side: side P has a shelf or a
  // change-over status device and the side they name has something
  // configured. Otherwise the online side is only assumed, whichever side
  // it is.
  static bool OnlineSideIsRead(const kxRadioPlatform& platform);
  // The shelf of the side reports remote (forced) control; false without a
  // status shelf.
  static bool IsRemote(const kxRadioPlatform& platform, bool side);
  static bool IsForced(const kxRadioPlatform& platform, bool side);
  // Red for anything forced (shelf or change-over), amber for reserve,
  // remote control, a running countdown or a change-over on side Q.
  static Level Of(const kxRadioPlatform& platform);
  // What raises the level, in words ("reserve on P, forced on Q"); empty
  // for GOOD.
  static wxString Reasons(const kxRadioPlatform& platform);
  static wxColour Colour(Level level);
  // Everything a tile shows of the platform, one bit each, so that two
  // states look alike exactly when their Look is equal.
  static unsigned Look(const kxRadioPlatform& platform);
};

#endif  // KXZ_BOARD_CHAINSTATE_H
