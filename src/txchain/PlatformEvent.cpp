/*
 * Posts events for a platform and keeps a doubly linked list of the queued copies, so that the
 * platform can take them back. Post builds an event on the stack, AddPendingEvent clones it, and
 * Clone links the copy at the head of the ledger. A linked copy takes itself out in its
 * destructor, while TakeBack empties the whole list at once.
 */
#include "txchain/PlatformEvent.h"

#include <unordered_set>
#include <vector>

#include "txchain/PendingEvents.h"

namespace kxz {

void PlatformEvent::Post(wxEvtHandler* handler, wxEventType type,
                         kxRadioPlatform* platform, Ledger* ledger) {
  PlatformEvent event(type, handler, ledger);
  event.SetClientData(platform);
  handler->AddPendingEvent(event);
}

void PlatformEvent::TakeBack(Ledger* ledger) {
  if (!*ledger) return;
  // Mostly one handler; more when the application replaced it while events
  // were queued.
  std::unordered_set<wxEvent*> ours;
  std::vector<wxEvtHandler*> handlers;
  for (PlatformEvent* event = static_cast<PlatformEvent*>(*ledger); event;
       event = event->next_) {
    ours.insert(event);
    bool seen = false;
    for (wxEvtHandler* h : handlers) seen = seen || h == event->handler_;
    if (!seen) handlers.push_back(event->handler_);
  }
  // Filled by Withdraw with events that no handler queues any longer; they are deleted only after
  // the list has been taken apart.
  std::vector<wxEvent*> taken;
  for (wxEvtHandler* handler : handlers) {
    PendingEvents::Withdraw(handler, ours, &taken);
  }
  for (PlatformEvent* event = static_cast<PlatformEvent*>(*ledger); event;) {
    PlatformEvent* next = event->next_;
    // With a null ledger_ the destructor skips Leave, so a copy destroyed later cannot write to a
    // ledger that has gone.
    event->ledger_ = nullptr;
    event->previous_ = event->next_ = nullptr;
    event->SetClientData(nullptr);
    event = next;
  }
  *ledger = nullptr;
  for (wxEvent* event : taken) delete event;
}

PlatformEvent::PlatformEvent(wxEventType type, wxEvtHandler* handler,
                             Ledger* ledger)
    : wxCommandEvent(type, 0),
      handler_(handler),
      ledger_(ledger),
      previous_(nullptr),
      next_(nullptr),
      original_(true) {}

PlatformEvent::PlatformEvent(const PlatformEvent& other)
    : wxCommandEvent(other),
      handler_(nullptr),
      ledger_(nullptr),
      previous_(nullptr),
      next_(nullptr),
      original_(false) {}

PlatformEvent::~PlatformEvent() {
  // The original carries a ledger_ but is never linked. Leave would find previous_ null and
  // overwrite the head with null, losing the queued copies.
  if (ledger_ && !original_) Leave();
}

void PlatformEvent::Leave() {
  if (previous_) {
    previous_->next_ = next_;
  } else {
    *ledger_ = next_;
  }
  if (next_) next_->previous_ = previous_;
}

wxEvent* PlatformEvent::Clone() const {
  PlatformEvent* copy = new PlatformEvent(*this);
  if (original_) {
    // At the head: leaving costs the same wherever a copy is.
    PlatformEvent* head = static_cast<PlatformEvent*>(*ledger_);
    copy->handler_ = handler_;
    copy->ledger_ = ledger_;
    copy->next_ = head;
    if (head) head->previous_ = copy;
    *ledger_ = copy;
  }
  return copy;
}

}  // namespace kxz
