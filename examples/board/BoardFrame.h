// The board's window: the network list, the platforms and switches of the
// chosen network, an MCR page of source buttons and the network's
// transmission chains, kept current by the radio platforms' events.
#ifndef KXZ_BOARD_BOARDFRAME_H
#define KXZ_BOARD_BOARDFRAME_H

#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>

#include "BoardOptions.h"
#include "Scenario.h"

class ChainPanel;
class McrPagePanel;
class Network;
class SwitchPanel;
class wxListBox;

// Expects the three configurations loaded. While open it is the event
// handler of every radio platform; closing hands that back (null) before
// the window goes, so no platform posts to a destroyed frame.
class BoardFrame : public wxFrame {
 public:
  // summary is what the load found, shown in the status bar; scenario is
  // played one step per tick when it has steps.
  BoardFrame(const BoardOptions& options, const wxString& summary,
             const Scenario& scenario);

 private:
  void WatchChains(bool watch);
  void ShowNetwork();
  void OnPlatformEvent(wxCommandEvent& event);
  void OnSelectionChanged();
  void OnSource(int source);
  void OnScenarioTick();
  void OnClose(wxCloseEvent& event);
  bool SaveScreenshot(const wxString& path);
  void Say(const wxString& text);

  BoardOptions options_;
  Scenario scenario_;
  size_t next_step_;
  size_t steps_played_;
  unsigned long events_[3];  // alarm, DCS, TXS
  bool watching_;
  Network* network_;
  wxListBox* networks_;
  std::vector<unsigned long> network_ids_;  // in the order of the list
  SwitchPanel* switches_;
  McrPagePanel* page_;
  ChainPanel* chains_;
  // Owned by themselves, so each delivers its ticks to its own binding.
  wxTimer scenario_timer_;
  wxTimer quit_timer_;
};

#endif  // KXZ_BOARD_BOARDFRAME_H
