/*
 * Keeps registrations, values and undelivered events in memory. A registration is stored in its
 * handler's record and indexed by device as ranges of numbers; both must change together, because
 * the index holds plain pointers into the records. Setting a value and polling both end in
 * Deliver, which finds the covering range and queues one copy per handler. One flush event on the
 * pump later makes Flush pass these on.
 */
#include "csi/CSIClient.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

const wxEventType kFlushEvent = wxNewEventType();
// A registration ending here gets no end key, since last + 1 would wrap to 0.
const unsigned long kLastNumber = std::numeric_limits<unsigned long>::max();

// Makes `at` the start of a range of its own, covered by what covered it.
template <typename Ranges>
typename Ranges::iterator StartRange(Ranges& ranges, unsigned long at) {
  const typename Ranges::iterator next = ranges.lower_bound(at);
  if (next != ranges.end() && next->first == at) return next;
  if (next == ranges.begin()) {
    return ranges.emplace_hint(next, at, typename Ranges::mapped_type());
  }
  // Copying the list keeps coverage unchanged: splitting 5..9 at 7 gives 5..6 and 7..9 with the
  // same registrations.
  return ranges.emplace_hint(next, at, std::prev(next)->second);
}

}  // namespace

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

size_t CSIClient::KeyHash::operator()(const Key& key) const {
  return std::hash<unsigned long long>()(
      (static_cast<unsigned long long>(key.first) << 32) ^ key.second);
}

CSIClient* GetClient() {
  // Never destroyed, so platforms can still unregister from their
  // destructors while static objects are torn down at unload.
  static CSIClient* const client = new CSIClient;
  return client;
}

CSIClient::CSIClient()
    : config_path_("."),
      workstation_(0),
      deliveries_(0),
      flush_posted_(false),
      pump_(new Pump(this)) {}

void CSIClient::Register(wxEvtHandler* handler, unsigned long device,
                         unsigned long first, unsigned long last, bool) {
  calls_.push_back({CSICall::REGISTER, handler, device, first, last});
  if (!handler || first > last) return;  // covers nothing
  auto it = handlers_.find(handler);
  if (it != handlers_.end() && it->second->ref.get() != handler) {
    // The address of a handler destroyed without unregistering.
    Drop(handler);
    it = handlers_.end();
  }
  if (it == handlers_.end()) {
    std::shared_ptr<Handler> added = std::make_shared<Handler>();
    added->ref = handler;
    it = handlers_.emplace(handler, std::move(added)).first;
  }
  Handler& registered = *it->second;
  // Index keeps a pointer to this element, which stays valid because a list never moves its
  // elements.
  registered.registrations.push_back({&registered, device, first, last});
  Index(registered.registrations.back());
}

void CSIClient::Unregister(wxEvtHandler* handler, unsigned long device,
                           unsigned long first, unsigned long last) {
  calls_.push_back({CSICall::UNREGISTER, handler, device, first, last});
  const auto it = handlers_.find(handler);
  if (it == handlers_.end() || it->second->ref.get() != handler) return;
  if (device == 0 && first == 0 && last == 0) {
    Drop(handler);
    return;
  }
  std::list<Registration>& registrations = it->second->registrations;
  for (auto r = registrations.begin(); r != registrations.end();) {
    // Only registrations wholly inside the range end: ending 1..5 leaves one of 1..10 untouched.
    // Unindex comes before the erase, which frees what the index points to.
    if (r->device == device && r->first >= first && r->last <= last) {
      Unindex(*r);
      r = registrations.erase(r);
    } else {
      ++r;
    }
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
  // Stored even when nobody is registered, so that a later poll finds it; an unchanged value is
  // delivered too.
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

// The index goes together with the records it points into. flush_posted_ keeps its value, because
// a flush already pending on the pump still arrives and clears it.
void CSIClient::Reset() {
  config_path_ = ".";
  workstation_ = 0;
  devices_.clear();
  handlers_.clear();
  info_.clear();
  gpi_.clear();
  calls_.clear();
  queue_.clear();
}

void CSIClient::Index(const Registration& registration) {
  Ranges& ranges = devices_[registration.device];
  // Both bounds become keys before the registration joins each range between them. With r on 5..9,
  // adding s on 7..12 gives 5: r, 7: r and s, 10: s, 13: none.
  const Ranges::iterator end = registration.last == kLastNumber
                                   ? ranges.end()
                                   : StartRange(ranges, registration.last + 1);
  for (Ranges::iterator range = StartRange(ranges, registration.first);
       range != end; ++range) {
    range->second.push_back(&registration);
  }
}

void CSIClient::Unindex(const Registration& registration) {
  const auto device = devices_.find(registration.device);
  if (device == devices_.end()) return;
  Ranges& ranges = device->second;
  const Ranges::iterator begin = ranges.find(registration.first);
  const Ranges::iterator end = registration.last == kLastNumber
                                   ? ranges.end()
                                   : ranges.find(registration.last + 1);
  if (begin == ranges.end()) return;
  for (Ranges::iterator range = begin; range != end; ++range) {
    std::vector<const Registration*>& covering = range->second;
    const auto at = std::find(covering.begin(), covering.end(), &registration);
    if (at != covering.end()) covering.erase(at);
  }
  // Join the ranges that only this registration kept apart.
  if (end != ranges.end() && std::prev(end)->second == end->second) {
    ranges.erase(end);
  }
  // The first key has no predecessor to match; nothing below it is covered, so it is redundant
  // only when empty.
  if (begin == ranges.begin() ? begin->second.empty()
                              : std::prev(begin)->second == begin->second) {
    ranges.erase(begin);
  }
  if (ranges.empty()) devices_.erase(device);
}

void CSIClient::Drop(wxEvtHandler* handler) {
  const auto it = handlers_.find(handler);
  if (it == handlers_.end()) return;
  // Queued events hold the record; marked, they are passed over.
  const std::shared_ptr<Handler> dropped = it->second;
  // The local pointer keeps the record alive after this, while its registrations leave the index
  // before being freed.
  handlers_.erase(it);
  for (const Registration& r : dropped->registrations) Unindex(r);
  dropped->registrations.clear();
  dropped->dropped = true;
}

void CSIClient::Poll(wxEventType type, unsigned long device,
                     unsigned long first, unsigned long last) {
  if (first > last) return;
  // Counting down the numbers left cannot overflow at the last number.
  unsigned long number = first;
  for (unsigned long left = last - first + 1; left > 0; --left, ++number) {
    wxNIEvent event(type);
    event.SetDevice(device);
    if (type == wxEVT_NI_INFO) {
      const auto it = info_.find(Key(device, number));
      event.SetSlot(number);
      event.SetDataAsInteger(it == info_.end() ? 0 : it->second);
    } else {
      const auto it = gpi_.find(Key(device, number));
      event.SetIndex(number);
      event.SetGPIOn(it != gpi_.end() && it->second);
    }
    Deliver(event, number);
  }
}

void CSIClient::Deliver(const wxNIEvent& event, unsigned long number) {
  const auto device = devices_.find(event.GetDevice());
  if (device == devices_.end()) return;
  // This gives the first key past the number, so the covering range is the one before: with keys
  // 5, 7 and 10, number 8 finds 10 and steps back to 7.
  Ranges::const_iterator range = device->second.upper_bound(number);
  if (range == device->second.begin()) return;
  --range;
  const unsigned long long delivery = ++deliveries_;
  for (const Registration* r : range->second) {
    Handler* handler = r->handler;
    // A handler with overlapping registrations appears several times in the list; the stamp queues
    // it once. Stamps start at 1, so a new record's 0 does not match the first.
    if (!handler->ref || handler->reached == delivery) continue;
    handler->reached = delivery;
    queue_.push_back({handler->shared_from_this(), event});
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
  flush_posted_ = false;
  // Events queued by the handlers themselves wait for the next round, so one
  // round always ends.
  for (size_t n = queue_.size(); n > 0 && !queue_.empty(); --n) {
    // Taken off the queue before the call, since the handler may change the queue; the moved
    // pointer keeps the record alive even if the handler unregisters.
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    wxEvtHandler* handler = next.handler->ref.get();
    // Tested at delivery, because the handler may have been destroyed or dropped since the event
    // was queued.
    if (handler && !next.handler->dropped) {
      handler->SafelyProcessEvent(next.event);
    }
  }
  PostFlush();
}
