/// \file
/// The event types of the radio platforms. A posted event is a wxCommandEvent
/// with id 0 whose client data is the kxRadioPlatform that changed; it names
/// the kind of state that changed, and the handler reads the new state from
/// the platform's queries.
#ifndef KXZ_TXCHAIN_KXRADIOEVENTS_H
#define KXZ_TXCHAIN_KXRADIOEVENTS_H

#include <wx/event.h>

#include "common/Export.h"

/// Never posted; for the application's own use.
extern KXZ_API const wxEventType wxEVT_RP_ROUTER;
/// A main/reserve slot was decoded.
extern KXZ_API const wxEventType wxEVT_RP_ALARM;
/// Never posted; for the application's own use.
extern KXZ_API const wxEventType wxEVT_RP_NWS;
/// A DCS slot of either side was decoded.
extern KXZ_API const wxEventType wxEVT_RP_DCS;
/// A shelf or change-over GPI was decoded.
extern KXZ_API const wxEventType wxEVT_RP_TXS;

#endif  // KXZ_TXCHAIN_KXRADIOEVENTS_H
