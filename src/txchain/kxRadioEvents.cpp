#include "txchain/kxRadioEvents.h"

// Handed out in this order when the library is loaded, so that the five
// values stay consecutive and in the same order from one build to the next.
const wxEventType wxEVT_RP_ROUTER = wxNewEventType();
const wxEventType wxEVT_RP_ALARM = wxNewEventType();
const wxEventType wxEVT_RP_NWS = wxNewEventType();
const wxEventType wxEVT_RP_DCS = wxNewEventType();
const wxEventType wxEVT_RP_TXS = wxNewEventType();
