// The control-system client the library is built against, and all that the
// library asks of it: GetClient() and, on the CSIClient it returns,
// GetConfigPath, GetWorkstation, Register, Unregister, InfoPoll and GpiPoll;
// the event class wxNIEvent with GetDevice, GetSlot, GetIndex,
// GetDataAsInteger and IsGPIOn; and the event types wxEVT_NI_INFO,
// wxEVT_NI_GPI and wxEVT_NI_DB.
//
// A build against a vendor's client names its header in KXZ_CLIENT_HEADER
// (as written between the brackets of an #include <...>); otherwise the
// stand-in client's headers come in. The library passes and reads every
// number through unsigned long, so a client whose devices, slots or contents
// are int or long serves as well.
#ifndef KXZ_CSI_CLIENT_H
#define KXZ_CSI_CLIENT_H

#if defined(KXZ_CLIENT_HEADER)
// The name comes bare (vendor/client.h), which a command line, a pkg-config
// file and every build tool pass through unharmed, and is included in angle
// brackets, from the include directories only.
#define KXZ_CLIENT_ANGLED(header) <header>
#include KXZ_CLIENT_ANGLED(KXZ_CLIENT_HEADER)
#undef KXZ_CLIENT_ANGLED
#else
#include "csi/CSIClient.h"
#include "csi/wxNIEvent.h"
#endif

#endif  // KXZ_CSI_CLIENT_H
