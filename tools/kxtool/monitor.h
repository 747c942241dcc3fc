// kxtool's scenario player, for the command line's monitor: Monitor
// watches every radio platform of the loaded chains through the stand-in
// client while a scenario plays, and prints the events and the state.
#ifndef KXTOOL_MONITOR_JOB_H
#define KXTOOL_MONITOR_JOB_H

#include "monitor/Monitor.h"

#endif  // KXTOOL_MONITOR_JOB_H
