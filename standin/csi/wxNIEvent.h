// The control-system client's slot and GPI event, and its three event types.
#ifndef KXZ_CSI_WXNIEVENT_H
#define KXZ_CSI_WXNIEVENT_H

#include <wx/event.h>

#include "csi/StandinExport.h"

// An information event carries device, slot and content; a GPI event carries
// device, GPI number (the index) and state.
class KXZ_STANDIN_API wxNIEvent : public wxCommandEvent {
 public:
  wxNIEvent(wxEventType type = wxEVT_NULL, int id = 0);

  unsigned long GetDevice() const { return device_; }
  void SetDevice(unsigned long device) { device_ = device; }
  unsigned long GetSlot() const { return slot_; }
  void SetSlot(unsigned long slot) { slot_ = slot; }
  unsigned long GetIndex() const { return index_; }
  void SetIndex(unsigned long index) { index_ = index; }
  long GetDataAsInteger() const { return data_; }
  void SetDataAsInteger(long data) { data_ = data; }
  bool IsGPIOn() const { return gpi_on_; }
  void SetGPIOn(bool on) { gpi_on_ = on; }

  wxEvent* Clone() const override;

 private:
  unsigned long device_ = 0;
  unsigned long slot_ = 0;
  unsigned long index_ = 0;
  long data_ = 0;
  bool gpi_on_ = false;
};

typedef void (wxEvtHandler::*wxNIEventFunction)(wxNIEvent&);
#define wxNIEventHandler(func) wxEVENT_HANDLER_CAST(wxNIEventFunction, func)

extern KXZ_STANDIN_API const wxEventType
    wxEVT_NI_INFO;  // information slot content
extern KXZ_STANDIN_API const wxEventType wxEVT_NI_GPI;  // GPI state
extern KXZ_STANDIN_API const wxEventType wxEVT_NI_DB;   // database change

#endif  // KXZ_CSI_WXNIEVENT_H
