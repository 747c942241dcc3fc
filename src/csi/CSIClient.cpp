/*
 * Keeps values and registrations in memory and turns sets and polls into events that wait in one
 * queue. SetInfo, SetGpi and Poll build an event and pass it to Deliver, which queues a copy for
 * the handlers registered at that moment, so a handler must register before it polls. PostFlush
 * then leaves one pending event on the pump, and when the application processes it, Flush hands
 * the queue out. Handlers thus run from the event loop, not inside the call that queued for them.
 */
#include "csi/CSIClient.h"

#include <algorithm>

namespace {
const wxEventType kFlushEvent = wxNewEventType();
}

// Carries the client's queue into the application's pending-event
// processing: one pending event on the pump stands for everything queued.
class CSIClient::Pump : public wxEvtHandler {
 public:
  explicit Pump(CSIClient* client) : client_(client) {
    Connect(wxID_ANY, wxID_ANY, kFlushEvent,
            wxCommandEventHandler(Pump::OnFlush));
  }

 private:
  void OnFlush(wxCommandEvent&) { client_->Flush(); }
  CSIClient* client_;
};

CSIClient* GetClient() {
  // Never destroyed, so platforms can still unregister from their
  // destructors while static objects are torn down at unload.
  static CSIClient* const client = new CSIClient;
  return client;
}

CSIClient::CSIClient()
    : config_path_("."),
      workstation_(0),
      flush_posted_(false),
      pump_(new Pump(this)) {}

void CSIClient::Register(wxEvtHandler* handler, unsigned long device,
                         unsigned long first, unsigned long last, bool) {
  calls_.push_back({CSICall::REGISTER, handler, device, first, last});
  registrations_.push_back({handler, device, first, last});
}

void CSIClient::Unregister(wxEvtHandler* handler, unsigned long device,
                           unsigned long first, unsigned long last) {
  calls_.push_back({CSICall::UNREGISTER, handler, device, first, last});
  // A narrower call removes only registrations that lie wholly inside the range: 5 to 25 ends one
  // of 10 to 20, while 12 to 15 leaves it whole.
  const bool all = device == 0 && first == 0 && last == 0;
  registrations_.erase(
      std::remove_if(registrations_.begin(), registrations_.end(),
                     [&](const Registration& r) {
                       return r.handler.get() == handler &&
                              (all || (r.device == device && r.first >= first &&
                                       r.last <= last));
                     }),
      registrations_.end());
  // Events already queued are dropped only here; after a narrower call they still reach the
  // handler.
  if (all) {
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [&](const Queued& q) {
                                  return q.handler.get() == handler;
                                }),
                 queue_.end());
  }
}

void CSIClient::InfoPoll(unsigned long device, unsigned long first,
                         unsigned long last, unsigned long, bool) {
  calls_.push_back({CSICall::INFO_POLL, nullptr, device, first, last});
  Poll(wxEVT_NI_INFO, device, first, last);
}

void CSIClient::GpiPoll(unsigned long device, unsigned long first,
                        unsigned long last, unsigned long, bool) {
  calls_.push_back({CSICall::GPI_POLL, nullptr, device, first, last});
  Poll(wxEVT_NI_GPI, device, first, last);
}

void CSIClient::SetInfo(unsigned long device, unsigned long slot, long value) {
  info_[Key(device, slot)] = value;
  wxNIEvent event(wxEVT_NI_INFO);
  event.SetDevice(device);
  event.SetSlot(slot);
  event.SetDataAsInteger(value);
  Deliver(event, slot);
}

void CSIClient::SetGpi(unsigned long device, unsigned long gpi, bool on) {
  gpi_[Key(device, gpi)] = on;
  wxNIEvent event(wxEVT_NI_GPI);
  event.SetDevice(device);
  event.SetIndex(gpi);
  event.SetGPIOn(on);
  Deliver(event, gpi);
}

// Leaves flush_posted_ alone, as the pump may still hold a pending event; that one then finds the
// queue empty and clears the flag.
void CSIClient::Reset() {
  config_path_ = ".";
  workstation_ = 0;
  registrations_.clear();
  info_.clear();
  gpi_.clear();
  calls_.clear();
  queue_.clear();
}

void CSIClient::Poll(wxEventType type, unsigned long device,
                     unsigned long first, unsigned long last) {
  if (first > last) return;
  // Counting down the numbers left cannot overflow at 4294967295.
  unsigned long number = first;
  for (unsigned long left = last - first + 1; left > 0; --left, ++number) {
    wxNIEvent event(type);
    event.SetDevice(device);
    if (type == wxEVT_NI_INFO) {
      auto it = info_.find(Key(device, number));
      event.SetSlot(number);
      event.SetDataAsInteger(it == info_.end() ? 0 : it->second);
    } else {
      auto it = gpi_.find(Key(device, number));
      event.SetIndex(number);
      event.SetGPIOn(it != gpi_.end() && it->second);
    }
    Deliver(event, number);
  }
}

void CSIClient::Deliver(const wxNIEvent& event, unsigned long number) {
  // Remembers who was served, so that a handler registered for 1 to 10 and for 5 to 20 gets one
  // event for number 7, not two.
  std::vector<wxEvtHandler*> reached;
  for (const Registration& r : registrations_) {
    if (r.device != event.GetDevice() || number < r.first || number > r.last) {
      continue;
    }
    wxEvtHandler* handler = r.handler.get();
    if (!handler ||
        std::find(reached.begin(), reached.end(), handler) != reached.end()) {
      continue;
    }
    reached.push_back(handler);
    // The callers' event is a local variable, so the queue needs a copy that outlives the call;
    // handlers do not share one.
    queue_.push_back({handler, std::make_shared<wxNIEvent>(event)});
  }
  PostFlush();
}

void CSIClient::PostFlush() {
  if (queue_.empty() || flush_posted_) return;
  flush_posted_ = true;
  wxCommandEvent flush(kFlushEvent);
  pump_->AddPendingEvent(flush);
}

void CSIClient::Flush() {
  // Cleared before any handler runs, so that a handler that sets a value can post the next round.
  flush_posted_ = false;
  // Events queued by the handlers themselves wait for the next round, so one
  // round always ends.
  for (size_t n = queue_.size(); n > 0 && !queue_.empty(); --n) {
    // Taken off the queue before the call, since the handler may unregister or reset and so erase
    // queue entries; this copy keeps the event alive meanwhile.
    Queued next = queue_.front();
    queue_.pop_front();
    if (next.handler) next.handler->SafelyProcessEvent(*next.event);
  }
  PostFlush();
}
