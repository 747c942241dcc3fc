/*
 * Builds the board's window and routes what happens in it. Choosing a network runs ShowNetwork,
 * which hands that network to the switch, source and chain panels, while a source button ends in
 * OnSource, which writes to the switches of the selected platforms. Radio platforms post their
 * events to the frame while WatchChains has it registered, and a timer plays the scenario in
 * slices, with the event loop running between them. The panels must exist before the first
 * ShowNetwork, which uses all three. OnClose ends the run in order: timers, screenshot,
 * deregistration, printed totals, Destroy.
 */
#include "BoardFrame.h"

#include <cstdio>
#include <iterator>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <kxzizizirolib.h>

#include "BoardApp.h"
#include "ChainPanel.h"
#include "McrPagePanel.h"
#include "SwitchPanel.h"

namespace {

// Fields of the status bar from left to right; the order must match the widths set in the
// constructor.
enum { STATUS_LOAD, STATUS_ACTION, STATUS_SCENARIO };

}  // namespace

// The options and the scenario are copied into members, so the caller's objects need not outlive
// the call. watching_ starts false so that the WatchChains(true) below is not taken for a repeat
// and skipped.
BoardFrame::BoardFrame(const BoardOptions& options, const wxString& summary,
                       const Scenario& scenario)
    : wxFrame(nullptr, wxID_ANY, "kxzizizirolib board", wxDefaultPosition,
              wxSize(1260, 920)),
      options_(options),
      scenario_(scenario),
      next_step_(0),
      steps_played_(0),
      events_{0, 0, 0},
      watching_(false),
      network_(nullptr) {
  wxPanel* root = new wxPanel(this);
  wxStaticText* heading = new wxStaticText(root, wxID_ANY, "Networks");
  heading->SetFont(heading->GetFont().Bold());
  networks_ = new wxListBox(root, wxID_ANY, wxDefaultPosition, wxSize(170, -1));
  const Configuration* config = Configuration::Get();
  for (Configuration::NetworkMap::const_iterator it =
           config->GetNetworksBegin();
       it != config->GetNetworksEnd(); ++it) {
    // Row n of the list belongs to network_ids_[n]. The two are filled together and the list is
    // not sorted, which ShowNetwork relies on when it uses the row as an index.
    network_ids_.push_back(it->first);
    networks_->Append(
        wxString::Format("%lu  %s", it->first, it->second->GetName()));
  }
  switches_ =
      new SwitchPanel(root, options_.panel, [this]() { OnSelectionChanged(); });
  page_ = new McrPagePanel(root, [this](int source) { OnSource(source); });
  chains_ = new ChainPanel(root);

  wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
  left->Add(heading, 0, wxBOTTOM, 4);
  left->Add(networks_, 1, wxEXPAND);
  wxBoxSizer* upper = new wxBoxSizer(wxHORIZONTAL);
  upper->Add(switches_, 3, wxEXPAND | wxRIGHT, 10);
  upper->Add(page_, 1, wxEXPAND);
  wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
  // The numbers are shares of the free space: the switches get three quarters of the upper row's
  // width, and the chains three fifths of the height.
  right->Add(upper, 2, wxEXPAND | wxBOTTOM, 10);
  right->Add(chains_, 3, wxEXPAND);
  wxBoxSizer* all = new wxBoxSizer(wxHORIZONTAL);
  all->Add(left, 0, wxEXPAND | wxALL, 10);
  all->Add(right, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
  root->SetSizer(all);

  CreateStatusBar(3);
  // Negative widths are proportions: of 1000 free pixels the fields get 400, 300 and 300.
  const int widths[] = {-4, -3, -3};
  SetStatusWidths(3, widths);
  SetStatusText(summary, STATUS_LOAD);

  networks_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowNetwork(); });
  Bind(wxEVT_CLOSE_WINDOW, &BoardFrame::OnClose, this);
  // The library's event types are numbers made when it is loaded, so the
  // handlers are connected at run time, not in an event table.
  Connect(wxEVT_RP_ALARM, wxCommandEventHandler(BoardFrame::OnPlatformEvent));
  // All three types share one handler, which tells them apart by the event type.
  Connect(wxEVT_RP_DCS, wxCommandEventHandler(BoardFrame::OnPlatformEvent));
  Connect(wxEVT_RP_TXS, wxCommandEventHandler(BoardFrame::OnPlatformEvent));
  scenario_timer_.Bind(wxEVT_TIMER,
                       [this](wxTimerEvent&) { OnScenarioTick(); });
  // The forced close still sends wxEVT_CLOSE_WINDOW, so a timed run passes through OnClose and
  // gets its screenshot and totals too.
  quit_timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Close(true); });

  // SetSelection sends no wxEVT_LISTBOX, so ShowNetwork is called by hand. With no networks it
  // still runs and gives the panels null.
  if (!network_ids_.empty()) networks_->SetSelection(0);
  ShowNetwork();
  WatchChains(true);

  if (!scenario_.GetSteps().empty()) {
    SetStatusText(
        wxString::Format("Scenario: %zu steps", scenario_.GetSteps().size()),
        STATUS_SCENARIO);
    scenario_timer_.Start(static_cast<int>(options_.step_ms));
  }
  // 0 means no time limit. The longest one accepted on the command line, 86400 seconds, is
  // 86400000 ms and fits the timer's int.
  if (options_.quit_after_seconds) {
    quit_timer_.StartOnce(static_cast<int>(options_.quit_after_seconds * 1000));
  }
}

// Registers the frame with the platforms of every radio network, not only the one shown, so
// events_ also counts events from networks that are not on view. A call that changes nothing
// returns at once.
void BoardFrame::WatchChains(bool watch) {
  if (watch == watching_) return;
  watching_ = watch;
  const TxChainConfiguration* chains = TxChainConfiguration::Get();
  for (TxChainConfiguration::RadioNetworkMap::const_iterator it =
           chains->GetRadioNetworksBegin();
       it != chains->GetRadioNetworksEnd(); ++it) {
    it->second->SetPlatformsHandler(watch ? this : nullptr);
  }
}

void BoardFrame::ShowNetwork() {
  // Cleared first, so that no selection, or an id the configuration does not know, leaves null
  // rather than the previous network.
  network_ = nullptr;
  const int chosen = networks_->GetSelection();
  if (chosen != wxNOT_FOUND) {
    const Configuration* config = Configuration::Get();
    Configuration::NetworkMap::const_iterator found =
        config->FindNetwork(network_ids_[chosen]);
    if (found != config->GetNetworksEnd()) network_ = found->second;
  }
  switches_->ShowNetwork(network_);
  page_->ShowNetwork(network_);
  // The two configurations are joined by network id. A switching network without a chain
  // counterpart passes null here, and the chain panel then says that none is configured.
  const kxRadioNetwork* radio = nullptr;
  if (network_) {
    const TxChainConfiguration* chains = TxChainConfiguration::Get();
    TxChainConfiguration::RadioNetworkMap::const_iterator found =
        chains->FindRadioNetwork(network_->GetId());
    if (found != chains->GetRadioNetworksEnd()) radio = found->second;
  }
  chains_->ShowNetwork(radio, network_);
  OnSelectionChanged();
}

// Counts the event under its kind and passes the platform on. The indexes 0, 1 and 2 are the order
// in which OnClose prints the counts; whatever is neither alarm nor DCS falls to TXS. The client
// data must point to the platform, since PlatformChanged reads its online side without a null
// test.
void BoardFrame::OnPlatformEvent(wxCommandEvent& event) {
  int kind = 2;
  const char* name = "TXS";
  if (event.GetEventType() == wxEVT_RP_ALARM) {
    kind = 0;
    name = "alarm";
  } else if (event.GetEventType() == wxEVT_RP_DCS) {
    kind = 1;
    name = "DCS";
  }
  ++events_[kind];
  chains_->PlatformChanged(
      static_cast<const kxRadioPlatform*>(event.GetClientData()), name);
}

void BoardFrame::OnSelectionChanged() {
  if (!network_) {
    Say("No network");
    return;
  }
  Say(wxString::Format(
      "%zu of %zu platforms selected", switches_->CountSelectedPlatforms(),
      static_cast<size_t>(std::distance(network_->GetPlatformsBegin(),
                                        network_->GetPlatformsEnd()))));
}

// Gives the source to every switch of each selected platform. Two selected platforms with four
// switches each report 8, including switches that had this source before. Without a network, or on
// a read-only one, the button does nothing.
void BoardFrame::OnSource(int source) {
  if (!network_ || network_->IsReadOnly()) return;
  size_t set = 0;
  for (Network::PlatformMap::const_iterator it = network_->GetPlatformsBegin();
       it != network_->GetPlatformsEnd(); ++it) {
    Platform* platform = it->second;
    if (!platform->GetSelected()) continue;
    for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
         sw != platform->GetSwitchEnd(); ++sw) {
      sw->second->SetSource(source);
      // The platform is told after the switch holds its new source, once for each switch.
      platform->SwitchSourceChanged(sw->second);
      ++set;
    }
  }
  switches_->RefreshSwitches();
  const wxString name = Configuration::Get()->GetSourceName(source);
  Say(set ? wxString::Format("%s set on %zu switches", name, set)
          : wxString("Select platforms first, then a source"));
}

// With steps A, B, WAIT, C the first tick plays A and B and uses up the WAIT; the second plays C
// and stops the timer. A WAIT counts as a played step, so a full run prints equal numbers.
void BoardFrame::OnScenarioTick() {
  const std::vector<ScenarioStep>& steps = scenario_.GetSteps();
  // One tick plays the changes up to the next wait; the event loop then
  // delivers what they set going, as it would for the real client.
  wxString last;
  while (next_step_ < steps.size()) {
    const ScenarioStep& step = steps[next_step_++];
    ++steps_played_;
    if (step.kind == ScenarioStep::WAIT) break;
    Scenario::Play(step);
    last = wxString::Format("line %d: %s", step.line, step.Describe());
  }
  if (next_step_ >= steps.size()) {
    scenario_timer_.Stop();
    SetStatusText(wxString::Format("Scenario played: %zu steps", steps.size()),
                  STATUS_SCENARIO);
  } else if (!last.empty()) {
    // A tick that met nothing but a WAIT leaves last empty, and the text of the tick before stays.
    SetStatusText(wxString::Format("Scenario %zu/%zu, %s", next_step_,
                                   steps.size(), last),
                  STATUS_SCENARIO);
  }
}

// Takes the place of wx's own close handling: the event is neither vetoed nor skipped, so the
// window goes only through the Destroy at the end.
void BoardFrame::OnClose(wxCloseEvent&) {
  scenario_timer_.Stop();
  quit_timer_.Stop();
  // Taken while the panels still show their final state. A failure is reported, but closing goes
  // on.
  if (!options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) {
    wxGetApp().Fail("cannot write the screenshot " + options_.screenshot);
  }
  WatchChains(false);
  std::printf(
      "kxz_board: played %zu of %zu scenario steps; handled %lu platform "
      "events (%lu alarm, %lu DCS, %lu TXS); saw %lu online-side changes\n",
      steps_played_, scenario_.GetSteps().size(),
      events_[0] + events_[1] + events_[2], events_[0], events_[1], events_[2],
      chains_->GetOnlineChanges());
  // These totals cover only the network on view, unlike the event counts above. A source of -1
  // means that the switch has none.
  size_t switches = 0, with_source = 0;
  if (network_) {
    for (Network::PlatformMap::const_iterator it =
             network_->GetPlatformsBegin();
         it != network_->GetPlatformsEnd(); ++it) {
      for (Platform::SwitchMap::const_iterator sw =
               it->second->GetSwitchBegin();
           sw != it->second->GetSwitchEnd(); ++sw) {
        ++switches;
        if (sw->second->GetSource() != -1) ++with_source;
      }
    }
  }
  std::printf(
      "kxz_board: network %lu shows %zu of %zu switches with a source; "
      "%zu platforms with chains, %zu not monitored\n",
      network_ ? network_->GetId() : 0ul, with_source, switches,
      chains_->CountMonitored(), chains_->CountUnmonitored());
  std::fflush(stdout);
  // For a frame, Destroy puts off the deletion until pending events are handled, so members remain
  // valid until this handler returns.
  Destroy();
}

bool BoardFrame::SaveScreenshot(const wxString& path) {
  Raise();
  // Paints what is still pending now; the copy below takes whatever pixels are on the screen.
  Update();
  // The screen, not the frame's own DC, so that the status bar, which lies
  // outside the frame's client area, is in the picture too.
  const wxRect area = GetScreenRect();
  if (area.IsEmpty()) return false;
  wxBitmap bitmap(area.GetSize());
  {
    wxScreenDC screen;
    // The inner block ends the memory DC before SaveFile, because a bitmap should not be used
    // elsewhere while it is selected into a DC.
    wxMemoryDC memory(bitmap);
    if (!memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y)) {
      return false;
    }
  }
  // The caller reports a failure; a log dialog would stall unattended runs.
  wxLogNull quiet;
  return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

void BoardFrame::Say(const wxString& text) {
  SetStatusText(text, STATUS_ACTION);
}
