// The board's window: the network list, the platforms and switches of the
// chosen network, an MCR page of source buttons and the network's
// transmission chains, kept current by the radio platforms' events, with a
// menu to reload the configuration.
#ifndef KXZ_BOARD_BOARDFRAME_H
#define KXZ_BOARD_BOARDFRAME_H

#include <chrono>
#include <memory>
#include <vector>

#include <wx/frame.h>
#include <wx/timer.h>

#include "BoardOptions.h"
#include "Scenario.h"

class ChainPanel;
class ConfigurationLoad;
class McrPagePanel;
class Network;
class SlotBurst;
class SwitchPanel;
class wxListBox;
class wxMenuItem;

// Expects the three configurations loaded. While open it is the event
// handler of every radio platform; closing and reloading hand that back
// (null) first, so no platform posts to a destroyed frame or to views that
// were rebuilt.
class BoardFrame : public wxFrame {
 public:
  // load is what the start found, shown in the status bar; scenario is
  // played one step per tick when it has steps.
  BoardFrame(const BoardOptions& options, const ConfigurationLoad& load,
             const Scenario& scenario);
  ~BoardFrame() override;

 private:
  void WatchChains(bool watch);
  void FillNetworks();
  void ShowNetwork();
  // Downloads and loads configuration n and rebuilds every view on it.
  void Reload(unsigned long n);
  void OnLoadOther();
  void OnPlatformEvent(wxCommandEvent& event);
  void OnSelectionChanged();
  void OnSource(int source);
  void OnScenarioTick();
  void OnBurst();
  void OnIdle(wxIdleEvent& event);
  // Repaints now when the last repaint is older than a moment, so that a
  // long run of events does not freeze the window.
  void RepaintWhileBusy();
  // An unattended --check-layout closes once all it was asked to do is
  // done and the window has settled.
  void OnCheckTick();
  void OnClose(wxCloseEvent& event);
  void PrintLayout();
  bool SaveScreenshot(const wxString& path);
  void Say(const wxString& text);
  void ShowLoad(const ConfigurationLoad& load);

  BoardOptions options_;
  Scenario scenario_;
  unsigned long configuration_;
  size_t next_step_;
  size_t steps_played_;
  unsigned long events_[3];  // alarm, DCS, TXS
  unsigned long reloads_;
  bool watching_;
  Network* network_;
  wxListBox* networks_;
  std::vector<unsigned long> network_ids_;  // in the order of the list
  SwitchPanel* switches_;
  McrPagePanel* page_;
  ChainPanel* chains_;
  wxMenuItem* reload_item_;
  // Dropped at a reload, since it holds the platforms; its figures stay.
  std::unique_ptr<SlotBurst> burst_;
  wxString burst_report_;
  unsigned long overview_paints_;  // at the last look during a burst
  std::chrono::steady_clock::time_point last_repaint_;
  std::chrono::steady_clock::time_point settled_since_;
  // Owned by themselves, so each delivers its ticks to its own binding.
  wxTimer scenario_timer_;
  wxTimer quit_timer_;
  wxTimer burst_timer_;
  wxTimer reload_timer_;
  wxTimer check_timer_;
};

#endif  // KXZ_BOARD_BOARDFRAME_H
