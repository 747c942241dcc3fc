// The event a radio platform posts, as it knows its own queued copies.
#ifndef KXZ_TXCHAIN_PLATFORMEVENT_H
#define KXZ_TXCHAIN_PLATFORMEVENT_H

#include <unordered_set>

#include <wx/event.h>

class kxRadioPlatform;

namespace kxz {

// A wxCommandEvent of a wxEVT_RP_* type, id 0, the platform as client data.
// A platform keeps a ledger, the set of its copies that exist: the copy that
// the handler's AddPendingEvent makes (through Clone) enters it, and leaves
// it when destroyed, whoever destroys it (the handler's ProcessPendingEvents
// after handling it, DeletePendingEvents, the handler's destructor). So the
// ledger names exactly the pointers the platform queued and nothing else,
// however the allocator reuses addresses. A copy made from a queued copy
// (an application's own Clone) is not the platform's and stays out.
class PlatformEvent : public wxCommandEvent {
 public:
  typedef std::unordered_set<wxEvent*> Ledger;

  // Queues an event of type for platform on handler, through handler's
  // AddPendingEvent.
  static void Post(wxEvtHandler* handler, wxEventType type,
                   kxRadioPlatform* platform, Ledger* ledger);

  // Takes back every copy still queued on the handler it was posted to and
  // destroys it. A copy in ledger that is on no queue is being handled right
  // now (the platform goes from inside the handler), and whoever holds it
  // destroys it: it is cut loose from the ledger, its client data set to
  // null. Empties ledger.
  static void TakeBack(Ledger* ledger);

  ~PlatformEvent() override;
  wxEvent* Clone() const override;

 private:
  PlatformEvent(wxEventType type, wxEvtHandler* handler, Ledger* ledger);
  PlatformEvent(const PlatformEvent& other);
  PlatformEvent& operator=(const PlatformEvent&) = delete;

  wxEvtHandler* handler_;  // the queue it was posted to
  Ledger* ledger_;         // null: not (or no longer) the platform's
  bool original_;          // the event Post hands to AddPendingEvent
};

}  // namespace kxz

#endif  // KXZ_TXCHAIN_PLATFORMEVENT_H
