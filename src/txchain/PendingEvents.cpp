#include "txchain/PendingEvents.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/list.h>
#include <wx/thread.h>

namespace kxz {

namespace {

// Names the protected members so that pointers to them can be formed; no
// object of this class is ever made.
struct QueueAccess : wxEvtHandler {
  using wxEvtHandler::m_pendingEvents;
#if wxUSE_THREADS
  using wxEvtHandler::m_pendingEventsLock;
#endif
};

wxList* Queue(wxEvtHandler* handler) {
  return handler->*(&QueueAccess::m_pendingEvents);
}

#if wxUSE_THREADS
wxCriticalSection& Lock(wxEvtHandler* handler) {
  return handler->*(&QueueAccess::m_pendingEventsLock);
}
#endif

}  // namespace

size_t PendingEvents::Count(wxEvtHandler* handler) {
#if wxUSE_THREADS
  wxCriticalSectionLocker lock(Lock(handler));
#endif
  const wxList* queue = Queue(handler);
  return queue ? queue->GetCount() : 0;
}

void PendingEvents::Withdraw(wxEvtHandler* handler,
                             const std::unordered_set<wxEvent*>& ours,
                             std::vector<wxEvent*>* taken) {
#if wxUSE_THREADS
  // Held while the application's lists are edited too: wx takes the
  // handler's lock first and the application's inside it, and so do we.
  wxCriticalSectionLocker lock(Lock(handler));
#endif
  wxList* queue = Queue(handler);
  if (!queue || queue->IsEmpty()) return;
  bool withdrew = false;
  for (wxList::compatibility_iterator node = queue->GetFirst(); node;) {
    const wxList::compatibility_iterator next = node->GetNext();
    wxEvent* event = static_cast<wxEvent*>(node->GetData());
    if (ours.count(event) != 0) {
      taken->push_back(event);
      queue->Erase(node);  // the list does not own its events
      withdrew = true;
    }
    node = next;
  }
  if (!withdrew || !queue->IsEmpty()) return;
  // Without an application object nothing lists the handler.
  if (wxAppConsole* app = wxAppConsole::GetInstance()) {
    app->RemovePendingEventHandler(handler);
  }
}

}  // namespace kxz
