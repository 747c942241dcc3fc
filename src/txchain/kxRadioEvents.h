// The event types of the radio platforms. A posted event is a wxCommandEvent
// with id 0 whose client data is the kxRadioPlatform that changed; it names
// the kind of state that changed, and the handler reads the new state from
// the platform's queries.
#ifndef KXZ_TXCHAIN_KXRADIOEVENTS_H
#define KXZ_TXCHAIN_KXRADIOEVENTS_H

#include <wx/event.h>

#include "common/Export.h"

extern KXZ_API const wxEventType wxEVT_RP_ROUTER;  // never posted; for the app
extern KXZ_API const wxEventType wxEVT_RP_ALARM;   // main/reserve slot decoded
extern KXZ_API const wxEventType wxEVT_RP_NWS;     // never posted; for the app
extern KXZ_API const wxEventType wxEVT_RP_DCS;     // a DCS slot of either side
extern KXZ_API const wxEventType wxEVT_RP_TXS;     // shelf or change-over GPI

#endif  // KXZ_TXCHAIN_KXRADIOEVENTS_H
