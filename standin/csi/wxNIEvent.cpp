/*
 * Allocates the event types at load and clones events whole, so queued copies keep their fields.
 */
#include "csi/wxNIEvent.h"

const wxEventType wxEVT_NI_INFO = wxNewEventType();
const wxEventType wxEVT_NI_GPI = wxNewEventType();
const wxEventType wxEVT_NI_DB = wxNewEventType();

wxNIEvent::wxNIEvent(wxEventType type, int id) : wxCommandEvent(type, id) {}

wxEvent* wxNIEvent::Clone() const { return new wxNIEvent(*this); }
