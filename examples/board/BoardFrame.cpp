/*
 * Builds the operator's window over the loaded configuration models and reacts to clicks, platform
 * events and timers. Choosing a network leads to ShowNetwork, which hands the switch, page and
 * chain views the same network; a source button comes back through OnSource and is written to the
 * selected platforms' switches. Platform events are counted and passed to the chain view, with a
 * forced repaint now and then. Reload depends on its order: stop the platforms posting, drain the
 * queue, take the old pointers out of the views, load, rebuild. OnClose stops the timers, prints
 * what the counters gathered and destroys the frame.
 */
#include "BoardFrame.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <kxzizizirolib.h>

#include "BoardApp.h"
#include "ChainOverview.h"
#include "ChainPanel.h"
#include "ChainState.h"
#include "ConfigurationLoad.h"
#include "LayoutCheck.h"
#include "McrPagePanel.h"
#include "SlotBurst.h"
#include "SwitchPanel.h"

namespace {

// Field numbers of the status bar, in the order of the widths given in the constructor.
enum { STATUS_LOAD, STATUS_ACTION, STATUS_SCENARIO };
// Starting above wxID_HIGHEST keeps these apart from wx's stock ids such as wxID_EXIT, which sits
// in the same menu.
enum { ID_RELOAD = wxID_HIGHEST + 1, ID_LOAD_OTHER };

// A steady clock does not jump when the system time is set, so the intervals measured with it
// hold.
typedef std::chrono::steady_clock Clock;
// How long a run of events may hold the window without a repaint.
const Clock::duration kRepaintEvery = std::chrono::milliseconds(100);
// How long an unattended check lets the window settle before measuring.
const Clock::duration kSettle = std::chrono::milliseconds(1500);

// The part after the tab is the accelerator. Reload sets the whole label again with the new
// number, so it has to carry the shortcut again too.
wxString ReloadLabel(unsigned long n) {
  return wxString::Format("&Reload configuration %lu\tCtrl+R", n);
}

}  // namespace

// Windows, sizers and menus made here with new are handed to a parent, a window or the menu bar,
// and wx deletes them from there. The raw pointers kept in the members are therefore not owned.
BoardFrame::BoardFrame(const BoardOptions& options,
                       const ConfigurationLoad& load, const Scenario& scenario)
    : wxFrame(nullptr, wxID_ANY, "kxzizizirolib board"),
      options_(options),
      scenario_(scenario),
      configuration_(options.configuration),
      next_step_(0),
      steps_played_(0),
      events_{0, 0, 0},
      reloads_(0),
      watching_(false),
      network_(nullptr),
      overview_paints_(0),
      last_repaint_(Clock::now()),
      settled_since_(Clock::now()) {
  // The whole screen up to 1280x1024, the size a control room's screen has.
  const wxRect screen = wxDisplay(0u).GetClientArea();
  // On a client area of 1920x1040 the frame becomes 1280x1024; on one of 1024x740 it takes the
  // whole area.
  SetSize(screen.x, screen.y, std::min(screen.width, 1280),
          std::min(screen.height, 1024));

  wxMenu* board = new wxMenu;
  reload_item_ = board->Append(ID_RELOAD, ReloadLabel(configuration_),
                               "Download and load the three files again");
  board->Append(ID_LOAD_OTHER, "&Load configuration...\tCtrl+L",
                "Download and load another configuration number");
  board->AppendSeparator();
  board->Append(wxID_EXIT, "&Quit\tCtrl+Q");
  wxMenuBar* bar = new wxMenuBar;
  bar->Append(board, "&Board");
  SetMenuBar(bar);

  wxPanel* root = new wxPanel(this);
  wxStaticText* heading = new wxStaticText(root, wxID_ANY, "Networks");
  heading->SetFont(heading->GetFont().Bold());
  networks_ = new wxListBox(root, wxID_ANY, wxDefaultPosition, wxSize(140, -1));
  // The callbacks hold a bare pointer to the frame, which works because the panels are its
  // descendants and go with it.
  switches_ =
      new SwitchPanel(root, options_.panel, [this]() { OnSelectionChanged(); });
  page_ = new McrPagePanel(root, [this](int source) { OnSource(source); });
  chains_ = new ChainPanel(root);

  wxBoxSizer* left = new wxBoxSizer(wxVERTICAL);
  left->Add(heading, 0, wxBOTTOM, 4);
  left->Add(networks_, 1, wxEXPAND);
  wxBoxSizer* upper = new wxBoxSizer(wxHORIZONTAL);
  // What the 10 pixel gap leaves is shared 3 to 2: 1000 pixels give 600 to the switches and 400 to
  // the page, as far as the minimum sizes allow.
  upper->Add(switches_, 3, wxEXPAND | wxRIGHT, 10);
  upper->Add(page_, 2, wxEXPAND);
  wxBoxSizer* right = new wxBoxSizer(wxVERTICAL);
  right->Add(upper, 2, wxEXPAND | wxBOTTOM, 10);
  right->Add(chains_, 3, wxEXPAND);
  wxBoxSizer* all = new wxBoxSizer(wxHORIZONTAL);
  all->Add(left, 0, wxEXPAND | wxALL, 8);
  all->Add(right, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
  root->SetSizer(all);

  CreateStatusBar(3);
  // Negative widths are shares, not pixels: of 1000 pixels the fields get about 500, 200 and 300.
  const int widths[] = {-5, -2, -3};
  SetStatusWidths(3, widths);
  // Needs the status bar made just above.
  ShowLoad(load);

  networks_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowNetwork(); });
  Bind(wxEVT_CLOSE_WINDOW, &BoardFrame::OnClose, this);
  Bind(wxEVT_IDLE, &BoardFrame::OnIdle, this);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Reload(configuration_); },
      ID_RELOAD);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnLoadOther(); }, ID_LOAD_OTHER);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
  // The library's event types are numbers made when it is loaded, so the
  // handlers are connected at run time, not in an event table.
  Connect(wxEVT_RP_ALARM, wxCommandEventHandler(BoardFrame::OnPlatformEvent));
  Connect(wxEVT_RP_DCS, wxCommandEventHandler(BoardFrame::OnPlatformEvent));
  Connect(wxEVT_RP_TXS, wxCommandEventHandler(BoardFrame::OnPlatformEvent));
  scenario_timer_.Bind(wxEVT_TIMER,
                       [this](wxTimerEvent&) { OnScenarioTick(); });
  quit_timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Close(true); });
  burst_timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnBurst(); });
  reload_timer_.Bind(wxEVT_TIMER,
                     [this](wxTimerEvent&) { Reload(configuration_); });
  check_timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnCheckTick(); });

  // Setting a list's selection from code sends no wxEVT_LISTBOX, so ShowNetwork has to be called
  // by hand after the list is filled.
  FillNetworks();
  ShowNetwork();
  chains_->SetFilter(options_.only_needing_look);
  WatchChains(true);

  // The first steps play one interval after the start, not at once. Without steps the timer stays
  // off, and OnCheckTick counts the scenario as done because 0 >= 0.
  if (!scenario_.GetSteps().empty()) {
    SetStatusText(
        wxString::Format("Scenario: %zu steps", scenario_.GetSteps().size()),
        STATUS_SCENARIO);
    scenario_timer_.Start(static_cast<int>(options_.step_ms));
  }
  // CallAfter queues the call for the event loop, so the card opens after this constructor has
  // returned and OnInit has gone on to show the frame.
  if (options_.card) {
    CallAfter([this]() { chains_->OpenCard(options_.card); });
  }
  // The burst waits for the window to be up and the poll answers to be in.
  if (options_.burst) burst_timer_.StartOnce(1000);
  if (options_.reload_after_seconds) {
    // The option is at most 86400 seconds, so the product is at most 86400000 and fits a 32-bit
    // int.
    reload_timer_.StartOnce(
        static_cast<int>(options_.reload_after_seconds * 1000));
  }
  // With both options the fixed time decides when to close and the settling check does not run;
  // OnClose prints the layout in either case.
  if (options_.quit_after_seconds) {
    quit_timer_.StartOnce(static_cast<int>(options_.quit_after_seconds * 1000));
  } else if (options_.check_layout) {
    check_timer_.Start(250);
  }
}

// Defined here and not in the header because burst_ is a unique_ptr to SlotBurst, which the header
// merely declares; deleting it needs the complete type.
BoardFrame::~BoardFrame() = default;

void BoardFrame::ShowLoad(const ConfigurationLoad& load) {
  // The first reason comes first, where it is read; the status bar's
  // tooltip and standard error have the rest.
  wxString status = load.Summary();
  // With a failure the field reads "first reason | summary". Taking front() relies on Failed()
  // meaning that there is at least one reason.
  if (load.Failed()) status = load.Failures().front() + " | " + status;
  SetStatusText(status, STATUS_LOAD);
}

// Covers the platforms of every radio network, not just the shown one, so events from the others
// are counted too. The flag makes a repeated call do nothing. Reload must therefore switch
// watching off before it loads: were the flag still true afterwards, WatchChains(true) would
// return at once and the new platforms would have no handler.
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

// Fills the list and network_ids_ in step, so that a row's index is also the index of its network
// id. ShowNetwork relies on that.
void BoardFrame::FillNetworks() {
  networks_->Clear();
  network_ids_.clear();
  const Configuration* config = Configuration::Get();
  // Row 0 stays chosen when the configured network is not in the list. With networks 3, 7 and 9
  // and --network 7, row 1 is chosen. A reload starts from the option again, not from the row
  // clicked last.
  int chosen = 0;
  for (Configuration::NetworkMap::const_iterator it =
           config->GetNetworksBegin();
       it != config->GetNetworksEnd(); ++it) {
    if (it->first == options_.network) {
      chosen = static_cast<int>(network_ids_.size());
    }
    network_ids_.push_back(it->first);
    networks_->Append(
        wxString::Format("%lu  %s", it->first, it->second->GetName()));
  }
  // An empty list has no row 0 to select; ShowNetwork then finds no selection and shows no
  // network.
  if (!network_ids_.empty()) networks_->SetSelection(chosen);
}

// Looks the network up anew by its id and passes it on, null included. The radio network is found
// by the same id in a separate model, so a network may be shown with radio still null when no
// chains are configured for it.
void BoardFrame::ShowNetwork() {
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

void BoardFrame::Reload(unsigned long n) {
  // The platforms stop posting first. What they queued before is handled
  // now, while they still live: the views read each event's platform, and
  // after the reload no event may name a platform that is gone.
  WatchChains(false);
  Scenario::ProcessPending();
  // The figures are kept before the burst is dropped. Without a report OnCheckTick would go on
  // waiting for the burst and the unattended check would not close by itself.
  if (burst_ && !burst_->IsShown()) {
    burst_report_ = burst_->Describe() + " (a reload came first)";
  }
  burst_.reset();
  // The views give up their old networks and platforms before Load replaces the models those
  // pointers lead into.
  chains_->Forget();
  switches_->ShowNetwork(nullptr);
  page_->ShowNetwork(nullptr);
  network_ = nullptr;

  const ConfigurationLoad load = wxGetApp().Load(n);
  wxGetApp().FailLoad(load);
  // Taken over even when the load failed, so that Ctrl+R tries the same number again.
  configuration_ = n;
  ++reloads_;
  reload_item_->SetItemLabel(ReloadLabel(configuration_));
  ShowLoad(load);
  page_->ShowPages();
  FillNetworks();
  ShowNetwork();
  WatchChains(true);
  Say(wxString::Format("Configuration %lu reloaded", n));
  // The rebuilt views get the full settling time before an unattended check measures them.
  settled_since_ = Clock::now();
}

void BoardFrame::OnLoadOther() {
  wxTextEntryDialog ask(
      this, "Configuration number to download and load:", "Load configuration",
      wxString::Format("%lu", configuration_));
  if (ask.ShowModal() != wxID_OK) return;
  unsigned long n = 0;
  // The strict reader takes a minus modulo 2^32, so "-1" would ask for configuration 4294967295.
  // The text is trimmed on the left first, so that a minus after blanks is refused as well.
  if (!NumberText::ReadStrict(ask.GetValue(), &n) ||
      ask.GetValue().Trim(false).StartsWith("-")) {
    Say("Not a configuration number: " + ask.GetValue());
    return;
  }
  Reload(n);
}

// Serves the three connected event types; what is neither alarm nor DCS is counted as TXS. The
// indexes follow the order of events_, which OnClose prints.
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
  RepaintWhileBusy();
}

// Called for each platform event, but goes further at most once in 100 ms: of events at 40, 90 and
// 120 ms after the last repaint, the third repaints.
void BoardFrame::RepaintWhileBusy() {
  const Clock::time_point now = Clock::now();
  if (now - last_repaint_ < kRepaintEvery) return;
  last_repaint_ = now;
  // wx delivers the whole queue before it returns to the toolkit's loop,
  // which would paint only at the end.
  Update();
  // Update paints only what has been invalidated, so the overview may have been left out. The
  // burst is told of a repaint only when the overview's own paint count has moved.
  const unsigned long paints = chains_->GetOverview().GetPaints();
  if (burst_ && !burst_->IsShown() && paints != overview_paints_) {
    burst_->Repainted();
  }
  overview_paints_ = paints;
}

void BoardFrame::OnBurst() {
  std::vector<const kxRadioPlatform*> platforms;
  // Rows without a platform are not monitored and have no slot to change.
  for (const ChainWatch::Row& row : chains_->GetWatch().Rows()) {
    if (row.platform) platforms.push_back(row.platform);
  }
  // Both marks are set before the burst is made, so that earlier paints are not counted as its
  // own.
  overview_paints_ = chains_->GetOverview().GetPaints();
  last_repaint_ = Clock::now();
  burst_.reset(new SlotBurst(platforms, options_.burst));
  SetStatusText(
      wxString::Format("Burst: %lu slot changes played", burst_->GetPlayed()),
      STATUS_SCENARIO);
}

void BoardFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  // Once the burst is shown this returns early; otherwise each idle event would repaint the whole
  // window again.
  if (!burst_ || burst_->IsShown()) return;
  if (wxAppConsole::GetInstance()->HasPendingEvents()) return;
  // Everything the burst set going is handled: what is painted now is the
  // final state.
  Refresh();
  Update();
  // Counted after the forced repaint, so a tile that is still stale here was missed by it.
  burst_->Shown(chains_->GetOverview().CountStale());
  burst_report_ = burst_->Describe();
  SetStatusText(wxString::Format("Burst: %lu slot changes shown %.2f s after "
                                 "the last",
                                 burst_->GetPlayed(), burst_->GetSeconds()),
                STATUS_SCENARIO);
  settled_since_ = Clock::now();
}

// Each tick that finds work outstanding moves the settling time forward. If the last such tick is
// at 1000 ms, the window closes at the first tick from 2500 ms on.
void BoardFrame::OnCheckTick() {
  const bool scenario_done = next_step_ >= scenario_.GetSteps().size();
  // A reload drops a burst still on its way; its report says so.
  const bool burst_done = !options_.burst || !burst_report_.empty();
  const bool reload_done = !options_.reload_after_seconds || reloads_ > 0;
  if (!scenario_done || !burst_done || !reload_done) {
    settled_since_ = Clock::now();
    return;
  }
  if (Clock::now() - settled_since_ >= kSettle) {
    check_timer_.Stop();
    Close(true);
  }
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

void BoardFrame::OnSource(int source) {
  // A read-only network is left as it is, and the status text does not change.
  if (!network_ || network_->IsReadOnly()) return;
  size_t set = 0;
  for (Network::PlatformMap::const_iterator it = network_->GetPlatformsBegin();
       it != network_->GetPlatformsEnd(); ++it) {
    Platform* platform = it->second;
    if (!platform->GetSelected()) continue;
    for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
         sw != platform->GetSwitchEnd(); ++sw) {
      // The switch gets its source before the platform is told, so the platform finds the new
      // value in place.
      sw->second->SetSource(source);
      platform->SwitchSourceChanged(sw->second);
      ++set;
    }
  }
  switches_->RefreshSwitches();
  const wxString name = Configuration::Get()->GetSourceName(source);
  // The count is of switches, not platforms: two selected platforms with three switches each give
  // 6.
  Say(set ? wxString::Format("%s set on %zu switches", name, set)
          : wxString("Select platforms first, then a source"));
}

void BoardFrame::OnScenarioTick() {
  const std::vector<ScenarioStep>& steps = scenario_.GetSteps();
  // One tick plays the changes up to the next wait; the event loop then
  // delivers what they set going, as it would for the real client.
  wxString last;
  // For the steps change, change, wait, change, the first tick plays two changes and uses up the
  // wait; the second plays the last change and stops the timer.
  while (next_step_ < steps.size()) {
    const ScenarioStep& step = steps[next_step_++];
    ++steps_played_;
    // A wait counts as a played step, but its own length is not looked at: the timer's interval
    // stands in for it.
    if (step.kind == ScenarioStep::WAIT) break;
    Scenario::Play(step);
    last = wxString::Format("line %d: %s", step.line, step.Describe());
  }
  if (next_step_ >= steps.size()) {
    scenario_timer_.Stop();
    SetStatusText(wxString::Format("Scenario played: %zu steps", steps.size()),
                  STATUS_SCENARIO);
  } else if (!last.empty()) {
    // A tick that met nothing but a wait leaves last empty, and the previous text stays.
    SetStatusText(wxString::Format("Scenario %zu/%zu, %s", next_step_,
                                   steps.size(), last),
                  STATUS_SCENARIO);
  }
}

// Measures the live window, so OnClose calls it while the views are still filled.
void BoardFrame::PrintLayout() {
  const LayoutCheck check(this);
  for (const wxString& clipped : check.Clipped()) {
    std::fprintf(stderr, "kxz_board: clipped: %s\n",
                 static_cast<const char*>(clipped.utf8_str()));
  }
  std::printf("kxz_board: layout: %zu clipped labels\n", check.CountClipped());
  const ChainOverview& overview = chains_->GetOverview();
  std::printf(
      "kxz_board: network %lu: %zu of %zu platforms visible in the chains "
      "overview\n",
      network_ ? network_->GetId() : 0ul, overview.CountVisible(),
      chains_->GetWatch().Rows().size());
  // Rows without a platform are left out of these counts. With 12 rows, 2 of them unmonitored, the
  // assumed sides are given out of 10 but the platforms needing a look out of 12.
  size_t monitored = 0, assumed = 0, needing_look = 0;
  for (const ChainWatch::Row& row : chains_->GetWatch().Rows()) {
    if (!row.platform) continue;
    ++monitored;
    if (!ChainState::OnlineSideIsRead(*row.platform)) ++assumed;
    if (ChainState::Of(*row.platform) != ChainState::GOOD) ++needing_look;
  }
  std::printf("kxz_board: network %lu: %zu of %zu platforms need a look\n",
              network_ ? network_->GetId() : 0ul, needing_look,
              chains_->GetWatch().Rows().size());
  std::printf(
      "kxz_board: network %lu: the online side of %zu of %zu monitored "
      "platforms is assumed, not read\n",
      network_ ? network_->GetId() : 0ul, assumed, monitored);
  std::printf(
      "kxz_board: the chains overview holds %zu tiles a screen; stale "
      "tiles: %zu\n",
      overview.TilesPerScreen(), overview.CountStale());
}

void BoardFrame::OnClose(wxCloseEvent&) {
  // The timers stop first because Fail may open a dialog, which runs an event loop of its own; a
  // tick in there could reload or close the window a second time.
  scenario_timer_.Stop();
  quit_timer_.Stop();
  burst_timer_.Stop();
  reload_timer_.Stop();
  check_timer_.Stop();
  if (options_.check_layout) PrintLayout();
  if (!options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) {
    wxGetApp().Fail("cannot write the screenshot " + options_.screenshot);
  }
  WatchChains(false);
  std::printf(
      "kxz_board: played %zu of %zu scenario steps; handled %lu platform "
      "events (%lu alarm, %lu DCS, %lu TXS); saw %lu online-side changes; "
      "reloads: %lu\n",
      steps_played_, scenario_.GetSteps().size(),
      events_[0] + events_[1] + events_[2], events_[0], events_[1], events_[2],
      chains_->GetWatch().GetOnlineChanges(), reloads_);
  size_t switches = 0, with_source = 0;
  if (network_) {
    for (Network::PlatformMap::const_iterator it =
             network_->GetPlatformsBegin();
         it != network_->GetPlatformsEnd(); ++it) {
      for (Platform::SwitchMap::const_iterator sw =
               it->second->GetSwitchBegin();
           sw != it->second->GetSwitchEnd(); ++sw) {
        ++switches;
        // -1 is the value of a switch without a source.
        if (sw->second->GetSource() != -1) ++with_source;
      }
    }
  }
  std::printf(
      "kxz_board: network %lu shows %zu of %zu switches with a source; "
      "%zu platforms with chains, %zu not monitored\n",
      network_ ? network_->GetId() : 0ul, with_source, switches,
      chains_->CountMonitored(), chains_->CountUnmonitored());
  if (options_.burst) {
    // Still empty when the window closes before the burst was shown, or before its timer fired and
    // made it.
    if (burst_report_.empty()) {
      burst_report_ = burst_ ? burst_->Describe()
                             : wxString("kxz_board: burst: not played");
    }
    std::printf("%s\n", static_cast<const char*>(burst_report_.utf8_str()));
  }
  std::fflush(stdout);
  burst_.reset();
  // This handler takes the place of wx's default one, so it has to destroy the frame itself. wx
  // puts the deletion off until pending events are handled.
  Destroy();
}

bool BoardFrame::SaveScreenshot(const wxString& path) {
  Raise();
  Update();
  // The screen, not the frame's own DC, so that the status bar, which lies
  // outside the frame's client area, is in the picture too.
  const wxRect area = GetScreenRect();
  // A frame without an area cannot give a bitmap, which counts as a failure.
  if (area.IsEmpty()) return false;
  wxBitmap bitmap(area.GetSize());
  {
    // The inner block ends the memory DC before the bitmap is saved, since a bitmap should not be
    // used elsewhere while a DC has it selected.
    wxScreenDC screen;
    wxMemoryDC memory(bitmap);
    if (!memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y)) {
      return false;
    }
  }
  // The caller reports a failure; a log dialog would stall unattended runs.
  wxLogNull quiet;
  // Needs the PNG handler that BoardApp::OnInit registers.
  return bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

void BoardFrame::Say(const wxString& text) {
  SetStatusText(text, STATUS_ACTION);
}
