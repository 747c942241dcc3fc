// kxtool monitor: watches every radio platform of the loaded chains
// configuration through the stand-in client while a scenario plays, and
// prints what the platforms post and the state they report.
#ifndef KXTOOL_MONITOR_H
#define KXTOOL_MONITOR_H

#include <iosfwd>
#include <map>
#include <utility>
#include <vector>

#include <wx/event.h>
#include <wx/string.h>

class Scenario;
struct ScenarioStep;
class kxRadioPlatform;

namespace kxtool {

// The application's event handler, as far as the platforms can tell. It
// gives itself to every network of TxChainConfiguration::Get() while it
// plays and takes itself back afterwards; use it on the thread that owns
// the console application object.
class Monitor : public wxEvtHandler {
 public:
  explicit Monitor(std::ostream& out);
  ~Monitor() override;
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  // Starts the monitoring (registration and first poll, reported as the
  // first block), plays every step, and ends with a wait when steps are
  // left after the last one. The scenario must have parsed.
  void Play(const Scenario& scenario);

 private:
  typedef std::pair<unsigned long, unsigned long> Name;  // network, platform

  struct Range {
    unsigned long device, first, last;
  };

  void Start();
  void Stop();
  // "" when a platform registered the step's device and number; else why
  // the step posts no event.
  wxString Unwatched(const ScenarioStep& step) const;
  void OnPlatformEvent(wxCommandEvent& event);
  // Delivers what is pending, then prints the events and the status table.
  void Report(const wxString& title);

  std::ostream& out_;
  std::map<const kxRadioPlatform*, Name> names_;
  std::vector<std::pair<wxEventType, const kxRadioPlatform*>> events_;
  std::vector<Range> watched_;  // what the platforms registered
  bool started_ = false;
};

}  // namespace kxtool

#endif  // KXTOOL_MONITOR_H
