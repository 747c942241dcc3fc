// Reading and editing another handler's pending-event queue, which wx keeps
// protected: the queue a handler's AddPendingEvent and QueueEvent fill and
// its ProcessPendingEvents empties.
#ifndef KXZ_TXCHAIN_PENDINGEVENTS_H
#define KXZ_TXCHAIN_PENDINGEVENTS_H

#include <stddef.h>

#include <unordered_set>
#include <vector>

class wxEvent;
class wxEvtHandler;

namespace kxz {

// wx 3.2 keeps the queue in wxEvtHandler::m_pendingEvents (a wxList of
// wxEvent*, null until the first event) under m_pendingEventsLock; both are
// protected members without a public accessor. They are reached through
// pointers to members named in a class derived from wxEvtHandler, which is
// defined behaviour and touches nothing but those two members, under the
// same lock and in the same lock order as wx's own code.
class PendingEvents {
 public:
  // The number of events queued on handler and not yet taken out for
  // processing.
  static size_t Count(wxEvtHandler* handler);

  // Takes every event of ours out of handler's queue, keeping the others in
  // their order, and appends them to *taken in queue order; the caller owns
  // them then. When the queue is left empty the handler leaves the
  // application's lists of handlers with pending (and delayed) events, as
  // wx's ProcessPendingEvents does when it takes the last one, so that the
  // application's loop never visits a handler with nothing queued.
  static void Withdraw(wxEvtHandler* handler,
                       const std::unordered_set<wxEvent*>& ours,
                       std::vector<wxEvent*>* taken);
};

}  // namespace kxz

#endif  // KXZ_TXCHAIN_PENDINGEVENTS_H
