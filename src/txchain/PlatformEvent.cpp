#include "txchain/PlatformEvent.h"

#include <memory>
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
  if (ledger->empty()) return;
  // Mostly one handler; more when the application replaced it while events
  // were queued.
  std::vector<wxEvtHandler*> handlers;
  for (wxEvent* event : *ledger) {
    wxEvtHandler* handler = static_cast<PlatformEvent*>(event)->handler_;
    bool seen = false;
    for (wxEvtHandler* h : handlers) seen = seen || h == handler;
    if (!seen) handlers.push_back(handler);
  }
  std::vector<wxEvent*> taken;
  for (wxEvtHandler* handler : handlers) {
    PendingEvents::Withdraw(handler, *ledger, &taken);
  }
  for (wxEvent* event : *ledger) {
    PlatformEvent* held = static_cast<PlatformEvent*>(event);
    held->ledger_ = nullptr;
    held->SetClientData(nullptr);
  }
  ledger->clear();
  for (wxEvent* event : taken) delete event;
}

PlatformEvent::PlatformEvent(wxEventType type, wxEvtHandler* handler,
                             Ledger* ledger)
    : wxCommandEvent(type, 0),
      handler_(handler),
      ledger_(ledger),
      original_(true) {}

PlatformEvent::PlatformEvent(const PlatformEvent& other)
    : wxCommandEvent(other),
      handler_(nullptr),
      ledger_(nullptr),
      original_(false) {}

PlatformEvent::~PlatformEvent() {
  if (ledger_ && !original_) ledger_->erase(this);
}

wxEvent* PlatformEvent::Clone() const {
  std::unique_ptr<PlatformEvent> copy(new PlatformEvent(*this));
  if (original_) {
    ledger_->insert(copy.get());
    copy->handler_ = handler_;
    copy->ledger_ = ledger_;
  }
  return copy.release();
}

}  // namespace kxz
