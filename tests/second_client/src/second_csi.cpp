/*
 * Serves CSIClient from a text file named in the environment. A detached thread keeps reading the
 * lines added to that file, stores the last value for each device and number, and queues a
 * wxNIEvent to the handlers registered for it. Polls are answered from the same stored values
 * through the same delivery path, so a handler sees poll answers and changes alike. One mutex
 * covers registrations and values. A handler has to unregister before it is destroyed, because
 * only its raw pointer is kept.
 */
#include "second_csi/second_csi.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

const wxEventType wxEVT_NI_INFO = wxNewEventType();
const wxEventType wxEVT_NI_GPI = wxNewEventType();
const wxEventType wxEVT_NI_DB = wxNewEventType();

wxNIEvent::wxNIEvent(wxEventType type, int device, int number, int data,
                     bool on)
    : wxCommandEvent(type, 0),
      device_(device),
      number_(number),
      data_(data),
      on_(on) {}

int wxNIEvent::GetDevice() const { return device_; }
int wxNIEvent::GetSlot() const { return number_; }
int wxNIEvent::GetIndex() const { return number_; }
int wxNIEvent::GetDataAsInteger() const { return data_; }
bool wxNIEvent::IsGPIOn() const { return on_; }
wxEvent* wxNIEvent::Clone() const { return new wxNIEvent(*this); }

namespace {

// A variable set to the empty string counts as unset.
const char* Setting(const char* name, const char* otherwise) {
  const char* value = getenv(name);
  return value && *value ? value : otherwise;
}

// Numbers are 32-bit on the wire: ranges compare as unsigned.
bool InRange(int number, int first, int last) {
  // With last = -1 the upper bound becomes 4294967295, so the range 0 to -1 covers every number.
  const unsigned n = static_cast<unsigned>(number);
  return static_cast<unsigned>(first) <= n && n <= static_cast<unsigned>(last);
}

}  // namespace

class CSIClient::Impl {
 public:
  Impl()
      : config_(Setting("SECOND_CSI_CONFIG", ".")),
        workstation_(atoi(Setting("SECOND_CSI_WORKSTATION", "0"))),
        feed_(Setting("SECOND_CSI_FEED", "")),
        read_(0) {
    if (feed_.empty()) return;
    // Runs before the thread exists, so polls can already answer from the feed's existing lines,
    // and read_ is never used by two threads at once.
    ReadFeed(false);
    // The transport runs for the life of the process.
    std::thread([this] {
      for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ReadFeed(true);
      }
    }).detach();
  }

  struct Registration {
    wxEvtHandler* handler;
    int device, first, last;
  };

  // Applies the complete lines added to the feed since the last read; a
  // line still being written waits for its end.
  void ReadFeed(bool deliver) {
    std::ifstream in(feed_, std::ios::binary);
    if (!in) return;
    // Bytes before read_ are not looked at again, so the feed may only be appended to.
    in.seekg(static_cast<std::streamoff>(read_));
    std::string text((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
    const std::string::size_type end = text.rfind('\n');
    if (end == std::string::npos) return;
    // If text is "info 5 2 1\ngpi 5", end is 10 and read_ grows by 11; "gpi 5" is read again on
    // the next pass.
    read_ += end + 1;
    std::istringstream lines(text.substr(0, end + 1));
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string kind;
      int device = 0, number = 0, value = 0;
      // A line without a word and three integers is skipped for good, since read_ has already
      // passed it.
      if (!(words >> kind >> device >> number >> value)) continue;
      if (kind == "info") {
        Change(wxEVT_NI_INFO, device, number, value, deliver);
      } else if (kind == "gpi") {
        Change(wxEVT_NI_GPI, device, number, value != 0, deliver);
      }
    }
  }

  void Change(wxEventType type, int device, int number, int value,
              bool deliver) {
    // Storing and queuing under one lock keeps events in the order of the values, with no poll
    // answer slipping in between. A value equal to the old one is still delivered.
    std::lock_guard<std::mutex> lock(mutex_);
    if (type == wxEVT_NI_INFO) {
      info_[{device, number}] = value;
    } else {
      gpi_[{device, number}] = value != 0;
    }
    if (deliver) Deliver(type, device, number, value);
  }

  void Poll(wxEventType type, int device, int first, int last) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The loop below stops only on equality, so 5 to 3 would otherwise wrap through 4294967295
    // first.
    if (static_cast<unsigned>(first) > static_cast<unsigned>(last)) return;
    // Counted up to last included, also when last is the largest number.
    for (unsigned n = static_cast<unsigned>(first);; ++n) {
      const int number = static_cast<int>(n);
      const auto& values = type == wxEVT_NI_INFO ? info_ : gpi_;
      const auto it = values.find({device, number});
      // A number the feed never mentioned is answered with 0. The answer goes to every handler
      // registered for it, not just the one that asked.
      Deliver(type, device, number, it == values.end() ? 0 : it->second);
      if (n == static_cast<unsigned>(last)) break;
    }
  }

  // Queues one event for each handler registered for the number, however
  // many of its registrations cover it. Called with the lock held, so that
  // no event is queued for a handler after it unregistered.
  void Deliver(wxEventType type, int device, int number, int value) {
    std::vector<wxEvtHandler*> reached;
    for (const Registration& r : registrations_) {
      if (r.device != device || !InRange(number, r.first, r.last)) continue;
      bool seen = false;
      for (wxEvtHandler* h : reached) seen = seen || h == r.handler;
      if (seen) continue;
      reached.push_back(r.handler);
      // wxQueueEvent takes ownership of the event and may be called from any thread. The handler
      // runs later, outside this lock, so it can call back into the client.
      wxQueueEvent(r.handler,
                   new wxNIEvent(type, device, number, value, value != 0));
    }
  }

  const wxString config_;
  const int workstation_;
  const std::string feed_;
  std::string::size_type read_;  // bytes of the feed applied
  std::mutex mutex_;
  std::vector<Registration> registrations_;
  std::map<std::pair<int, int>, int> info_;
  std::map<std::pair<int, int>, int> gpi_;
};

CSIClient::CSIClient() : impl_(new Impl) {}

CSIClient* GetClient() {
  // Never destroyed: handlers unregister from static destructors at exit.
  static CSIClient* const client = new CSIClient;
  return client;
}

wxString CSIClient::GetConfigPath() const { return impl_->config_; }

int CSIClient::GetWorkstation() const { return impl_->workstation_; }

void CSIClient::Register(wxEvtHandler* handler, int device, int first, int last,
                         bool) {
  // Current values are not sent here; a handler gets them by polling after it registers.
  std::lock_guard<std::mutex> lock(impl_->mutex_);
  impl_->registrations_.push_back({handler, device, first, last});
}

void CSIClient::Unregister(wxEvtHandler* handler, int device, int first,
                           int last) {
  std::lock_guard<std::mutex> lock(impl_->mutex_);
  // Three zeros drop all of the handler's registrations. Otherwise one goes only if it lies wholly
  // inside the range: 0 to 10 removes 2 to 5 but keeps 8 to 12.
  const bool all = device == 0 && first == 0 && last == 0;
  std::vector<Impl::Registration>& list = impl_->registrations_;
  for (auto r = list.begin(); r != list.end();) {
    const bool ends =
        r->handler == handler &&
        (all || (r->device == device && InRange(r->first, first, last) &&
                 InRange(r->last, first, last)));
    r = ends ? list.erase(r) : r + 1;
  }
}

void CSIClient::InfoPoll(int device, int first, int last, int, bool) {
  impl_->Poll(wxEVT_NI_INFO, device, first, last);
}

void CSIClient::GpiPoll(int device, int first, int last, int, bool) {
  impl_->Poll(wxEVT_NI_GPI, device, first, last);
}
