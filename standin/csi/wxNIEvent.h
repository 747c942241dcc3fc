/// \file
/// The control-system client's slot and GPI event, and its three event types.
#ifndef KXZ_CSI_WXNIEVENT_H
#define KXZ_CSI_WXNIEVENT_H

#include <wx/event.h>

#include "csi/StandinExport.h"

/// The client's event. An information event carries device, slot and
/// content; a GPI event carries device, GPI number (the index) and state.
class KXZ_STANDIN_API wxNIEvent : public wxCommandEvent {
 public:
  /// Device, slot, index and content 0, GPI off.
  wxNIEvent(wxEventType type = wxEVT_NULL, int id = 0);

  /** @{ */
  /// The device the event is about.
  unsigned long GetDevice() const { return device_; }
  void SetDevice(unsigned long device) { device_ = device; }
  /** @} */
  /** @{ */
  /// The information slot (information events).
  unsigned long GetSlot() const { return slot_; }
  void SetSlot(unsigned long slot) { slot_ = slot; }
  /** @} */
  /** @{ */
  /// The GPI number (GPI events).
  unsigned long GetIndex() const { return index_; }
  void SetIndex(unsigned long index) { index_ = index; }
  /** @} */
  /** @{ */
  /// The slot's content (information events).
  long GetDataAsInteger() const { return data_; }
  void SetDataAsInteger(long data) { data_ = data; }
  /** @} */
  /** @{ */
  /// The GPI's state (GPI events).
  bool IsGPIOn() const { return gpi_on_; }
  void SetGPIOn(bool on) { gpi_on_ = on; }
  /** @} */

  /// A copy, for wx's event queue.
  wxEvent* Clone() const override;

 private:
  unsigned long device_ = 0;
  unsigned long slot_ = 0;
  unsigned long index_ = 0;
  long data_ = 0;
  bool gpi_on_ = false;
};

/// A member function that handles a wxNIEvent.
typedef void (wxEvtHandler::*wxNIEventFunction)(wxNIEvent&);
/// Casts such a member function for Connect.
#define wxNIEventHandler(func) wxEVENT_HANDLER_CAST(wxNIEventFunction, func)

/// An information slot's content.
extern KXZ_STANDIN_API const wxEventType wxEVT_NI_INFO;
/// A GPI's state.
extern KXZ_STANDIN_API const wxEventType wxEVT_NI_GPI;
/// A database change.
extern KXZ_STANDIN_API const wxEventType wxEVT_NI_DB;

#endif  // KXZ_CSI_WXNIEVENT_H
