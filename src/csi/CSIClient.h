// The control-system client as the library sees it: the local configuration
// directory, this workstation's number, and registration and polling of
// device slots and GPIs, answered with wxNIEvent events.
//
// This is a stand-in for the closed client of the real system. It keeps
// registrations and values in memory, so applications, demos and tests run
// without a control system; its controls (Set..., GetCalls, Reset) drive it.
#ifndef KXZ_CSI_CSICLIENT_H
#define KXZ_CSI_CSICLIENT_H

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <wx/string.h>
#include <wx/weakref.h>

#include "common/Export.h"
#include "csi/CSICall.h"
#include "csi/wxNIEvent.h"

class wxEvtHandler;

// Events are never delivered inside a call: they are queued and reach their
// handlers when the application processes pending events, on its thread. All
// calls come from that thread.
class KXZ_API CSIClient {
 public:
  // The local configuration directory, without a trailing separator.
  wxString GetConfigPath() const { return config_path_; }
  unsigned long GetWorkstation() const { return workstation_; }

  // From then on every change of a slot or GPI of device in first..last
  // reaches handler, once however often it registered the number.
  void Register(wxEvtHandler* handler, unsigned long device,
                unsigned long first, unsigned long last, bool flag);
  // (0, 0, 0) ends every registration of handler and drops what was queued
  // for it; otherwise ends its registrations of device within first..last.
  void Unregister(wxEvtHandler* handler, unsigned long device,
                  unsigned long first, unsigned long last);
  // Queue the current value of every slot (GPI) of the range for the
  // handlers registered for it; never-set values read as 0 (off).
  void InfoPoll(unsigned long device, unsigned long first, unsigned long last,
                unsigned long arg, bool flag);
  void GpiPoll(unsigned long device, unsigned long first, unsigned long last,
               unsigned long arg, bool flag);

  // Stand-in controls.
  void SetConfigPath(const wxString& path) { config_path_ = path; }     // "."
  void SetWorkstation(unsigned long number) { workstation_ = number; }  // 0
  // Store a value and queue its event for the registered handlers.
  void SetInfo(unsigned long device, unsigned long slot, long value);
  void SetGpi(unsigned long device, unsigned long gpi, bool on);
  // Every Register, Unregister, InfoPoll and GpiPoll, in call order.
  const std::vector<CSICall>& GetCalls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // Forgets registrations, values, queued events and the log; defaults back.
  void Reset();

 private:
  friend KXZ_API CSIClient* GetClient();
  class Pump;
  // Weak references, so that a handler destroyed without unregistering is
  // passed over instead of being called.
  struct Registration {
    wxWeakRef<wxEvtHandler> handler;
    unsigned long device, first, last;
  };
  struct Queued {
    wxWeakRef<wxEvtHandler> handler;
    std::shared_ptr<wxNIEvent> event;
  };
  typedef std::pair<unsigned long, unsigned long> Key;  // device, number

  CSIClient();
  CSIClient(const CSIClient&) = delete;
  CSIClient& operator=(const CSIClient&) = delete;

  void Deliver(const wxNIEvent& event, unsigned long number);
  void Poll(wxEventType type, unsigned long device, unsigned long first,
            unsigned long last);
  void PostFlush();
  void Flush();

  wxString config_path_;
  unsigned long workstation_;
  std::vector<Registration> registrations_;
  std::map<Key, long> info_;
  std::map<Key, bool> gpi_;
  std::vector<CSICall> calls_;
  std::deque<Queued> queue_;
  bool flush_posted_;
  Pump* pump_;
};

// The process-wide client: never null, and usable at any time, also while
// static objects are destroyed at unload.
KXZ_API CSIClient* GetClient();

#endif  // KXZ_CSI_CSICLIENT_H
