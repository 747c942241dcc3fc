// The sources the board starts its switches on. The board has no switching
// system to read the routing from, so it starts each platform as a control
// room commonly does: on the sources its workstation offers for the
// platform's type, lowest source index first.
#ifndef KXZ_BOARD_STARTSOURCES_H
#define KXZ_BOARD_STARTSOURCES_H

class Workstation;

class StartSources {
 public:
  // The lowest-numbered workstation that controls the network, whose sources
  // its switches start on; null when none does.
  static const Workstation* FindController(unsigned long network);
  // For every network of the loaded switching configuration, its
  // controller (FindController) offers the sources. A
  // platform's switches, in name order, take that workstation's sources of
  // the platform's type in ascending index, the first switch the lowest,
  // wrapping round when there are more switches than sources; sources the
  // network excludes, and indexes that name no source, are left out. A
  // switch without any offered source keeps none.
  static void Put();
};

#endif  // KXZ_BOARD_STARTSOURCES_H
