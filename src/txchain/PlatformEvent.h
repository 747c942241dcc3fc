// The event a radio platform posts, as it knows its own queued copies.
#ifndef KXZ_TXCHAIN_PLATFORMEVENT_H
#define KXZ_TXCHAIN_PLATFORMEVENT_H

#include <wx/event.h>

class kxRadioPlatform;

namespace kxz {

// A wxCommandEvent of a wxEVT_RP_* type, id 0, the platform as client data.
// The copies that exist of a platform's events form a list whose head the
// platform keeps (its ledger): the copy that the handler's AddPendingEvent
// makes (through Clone) joins it, and leaves it when destroyed, whoever
// destroys it (the handler's ProcessPendingEvents after handling it,
// DeletePendingEvents, the handler's destructor). So the ledger names
// exactly the events the platform queued, however the allocator reuses
// addresses, at the cost of two pointers per event and no allocation. A copy
// made from a queued copy (an application passing an event on) is not the
// platform's and stays out.
class PlatformEvent : public wxCommandEvent {
 public:
  // The head of a platform's ledger: null when it is empty.
  typedef wxEvent* Ledger;

  // Queues an event of type for platform on handler, through handler's
  // AddPendingEvent.
  static void Post(wxEvtHandler* handler, wxEventType type,
                   kxRadioPlatform* platform, Ledger* ledger);

  // Takes back every copy still queued on the handler it was posted to and
  // destroys it. A copy in the ledger that is on no queue is being handled
  // right now (the platform goes from inside the handler), and whoever holds
  // it destroys it: it is cut loose from the ledger, its client data set to
  // null. Empties the ledger.
  static void TakeBack(Ledger* ledger);

  ~PlatformEvent() override;
  wxEvent* Clone() const override;

 private:
  PlatformEvent(wxEventType type, wxEvtHandler* handler, Ledger* ledger);
  PlatformEvent(const PlatformEvent& other);
  PlatformEvent& operator=(const PlatformEvent&) = delete;

  void Leave();

  wxEvtHandler* handler_;  // the queue it was posted to
  Ledger* ledger_;         // null: not (or no longer) in a ledger
  PlatformEvent* previous_;
  PlatformEvent* next_;
  bool original_;  // the event Post hands to AddPendingEvent
};

}  // namespace kxz

#endif  // KXZ_TXCHAIN_PLATFORMEVENT_H
