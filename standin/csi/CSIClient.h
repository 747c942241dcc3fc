/// \file
/// The control-system client as the library sees it: the local configuration
/// directory, this workstation's number, and registration and polling of
/// device slots and GPIs, answered with wxNIEvent events.
///
/// This is a stand-in for the closed client of the real system, in a shared
/// library of its own (kxz_standin_client) that kxzizizirolib imports as it
/// would the real one. It keeps registrations and values in memory, so
/// applications, demos and tests run without a control system; its controls
/// (Set..., GetCalls, Reset) drive it. A library built against it never
/// reaches a real control system.
#ifndef KXZ_CSI_CSICLIENT_H
#define KXZ_CSI_CSICLIENT_H

#include <stddef.h>

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <wx/string.h>
#include <wx/weakref.h>

#include "csi/CSICall.h"
#include "csi/StandinExport.h"
#include "csi/wxNIEvent.h"

class wxEvtHandler;

/// The process-wide client, which GetClient() gives. Events are never
/// delivered inside a call: they are queued and reach their
/// handlers when the application processes pending events, on its thread. All
/// calls come from that thread. A change or a poll answer costs the same
/// however many registrations there are; the handlers it reaches receive it in
/// the order of their first registration that covers it.
class KXZ_STANDIN_API CSIClient {
 public:
  /// The local configuration directory, without a trailing separator.
  wxString GetConfigPath() const { return config_path_; }
  /// This workstation's number, as the control system numbers it.
  unsigned long GetWorkstation() const { return workstation_; }

  /// From then on every change of a slot or GPI of device in first..last
  /// reaches handler, once however often it registered the number.
  void Register(wxEvtHandler* handler, unsigned long device,
                unsigned long first, unsigned long last, bool flag);
  /// (0, 0, 0) ends every registration of handler and drops what was queued
  /// for it; otherwise ends its registrations of device within first..last.
  void Unregister(wxEvtHandler* handler, unsigned long device,
                  unsigned long first, unsigned long last);
  /** @{ */
  /// Queue the current value of every slot (GPI) of the range for the
  /// handlers registered for it; never-set values read as 0 (off).
  void InfoPoll(unsigned long device, unsigned long first, unsigned long last,
                unsigned long arg, bool flag);
  void GpiPoll(unsigned long device, unsigned long first, unsigned long last,
               unsigned long arg, bool flag);
  /** @} */

  /// @name Stand-in controls
  /// What a test or a demo sets in place of the control system.
  /** @{ */
  /// The local configuration directory; "." until set.
  void SetConfigPath(const wxString& path) { config_path_ = path; }
  /// This workstation's number; 0 until set.
  void SetWorkstation(unsigned long number) { workstation_ = number; }
  /// Store a value and queue its event for the registered handlers.
  void SetInfo(unsigned long device, unsigned long slot, long value);
  /// Store a GPI state and queue its event for the registered handlers.
  void SetGpi(unsigned long device, unsigned long gpi, bool on);
  /// Every Register, Unregister, InfoPoll and GpiPoll, in call order.
  const std::vector<CSICall>& GetCalls() const { return calls_; }
  /// Empties the log of calls.
  void ClearCalls() { calls_.clear(); }
  /// Forgets registrations, values, queued events and the log; defaults back.
  void Reset();
  /** @} */

 private:
  friend KXZ_STANDIN_API CSIClient* GetClient();
  class Pump;
  struct Handler;
  struct Registration {
    Handler* handler;
    unsigned long device, first, last;
  };
  // One per handler that registered and has not unregistered everything. A
  // weak reference, so that a handler destroyed without unregistering is
  // passed over instead of being called; what was queued for it is dropped
  // with it.
  struct Handler : std::enable_shared_from_this<Handler> {
    wxWeakRef<wxEvtHandler> ref;
    std::list<Registration> registrations;
    bool dropped = false;
    unsigned long long reached = 0;  // the last delivery that queued for it
  };
  // The registrations of one device as consecutive ranges of numbers: each
  // key starts a range that the same registrations cover, up to the next
  // key, and holds them in the order they were made. A delivery then finds
  // its handlers with one search, however many registrations there are; a
  // registration that spans others is in each range it covers.
  typedef std::map<unsigned long, std::vector<const Registration*>> Ranges;
  struct Queued {
    std::shared_ptr<Handler> handler;
    wxNIEvent event;
  };
  typedef std::pair<unsigned long, unsigned long> Key;  // device, number
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  CSIClient();
  CSIClient(const CSIClient&) = delete;
  CSIClient& operator=(const CSIClient&) = delete;

  void Index(const Registration& registration);
  void Unindex(const Registration& registration);
  void Drop(wxEvtHandler* handler);
  void Deliver(const wxNIEvent& event, unsigned long number);
  void Poll(wxEventType type, unsigned long device, unsigned long first,
            unsigned long last);
  void PostFlush();
  void Flush();

  wxString config_path_;
  unsigned long workstation_;
  std::unordered_map<wxEvtHandler*, std::shared_ptr<Handler>> handlers_;
  std::unordered_map<unsigned long, Ranges> devices_;
  unsigned long long deliveries_;
  std::unordered_map<Key, long, KeyHash> info_;
  std::unordered_map<Key, bool, KeyHash> gpi_;
  std::vector<CSICall> calls_;
  std::deque<Queued> queue_;
  bool flush_posted_;
  Pump* pump_;
};

/// The process-wide client: never null, and usable at any time, also while
/// static objects are destroyed at unload.
KXZ_STANDIN_API CSIClient* GetClient();

#endif  // KXZ_CSI_CSICLIENT_H
