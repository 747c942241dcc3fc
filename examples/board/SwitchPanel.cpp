/*
 * Draws one network's platforms as rows on a scrolled canvas and turns clicks, buttons and a group
 * list into selections in that network. ShowNetwork fills positions_, Relayout derives row_tops_
 * from it and the canvas width, and painting, clicking and the tooltip find their row through
 * these two vectors, which must therefore stay in step. The selection itself lives in the network:
 * the handlers change it there and end in SelectionDone, which repaints and tells the owner. Rows
 * are kept in unscrolled coordinates, so mouse positions are converted first.
 */
#include "SwitchPanel.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <kxzizizirolib.h>

#include "BoardStyle.h"
#include "StartSources.h"

namespace {

// A row holds its switches on as many lines as the width needs, so that no
// switch is ever out of sight; a line is kLineHeight high.
const int kLineHeight = 30;
const int kRowPadding = 10;
const int kNameLeft = 56;
const int kNameWidth = 180;
const int kSwitchesLeft = kNameLeft + kNameWidth + 8;
const int kChipMinWidth = 150;
const int kChipGap = 8;

}  // namespace

SwitchPanel::SwitchPanel(wxWindow* parent, const wxString& panel,
                         SelectionChanged on_selection)
    : wxPanel(parent),
      network_(nullptr),
      panel_(panel),
      on_selection_(on_selection) {
  title_ =
      new wxStaticText(this, wxID_ANY, "Platforms", wxDefaultPosition,
                       wxDefaultSize, wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
  title_->SetFont(title_->GetFont().Bold());
  // Both lines shorten to the width they get, and tell the rest in their
  // tooltips.
  title_->SetMinSize(wxSize(60, -1));
  origin_ =
      new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                       wxDefaultSize, wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
  origin_->SetFont(origin_->GetFont().Smaller());
  origin_->SetForegroundColour(wxColour(0x70, 0x70, 0x70));
  origin_->SetMinSize(wxSize(60, -1));
  all_ = new wxButton(this, wxID_ANY, "Select all");
  none_ = new wxButton(this, wxID_ANY, "Select none");
  groups_ = new wxChoice(this, wxID_ANY);
  rows_ = new wxScrolledCanvas(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxBORDER_THEME);
  rows_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  rows_->SetScrollRate(10, 10);

  wxBoxSizer* bar = new wxBoxSizer(wxHORIZONTAL);
  bar->Add(title_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  bar->Add(all_, 0, wxRIGHT, 4);
  bar->Add(none_, 0, wxRIGHT, 12);
  bar->Add(new wxStaticText(this, wxID_ANY, "Group (" + panel_ + "):"), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  bar->Add(groups_, 0, wxALIGN_CENTER_VERTICAL);
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(bar, 0, wxEXPAND | wxBOTTOM, 2);
  column->Add(origin_, 0, wxEXPAND | wxBOTTOM, 4);
  column->Add(rows_, 1, wxEXPAND);
  SetSizer(column);

  all_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectAll(true); });
  none_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectAll(false); });
  groups_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnGroup(); });
  rows_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintRows(); });
  rows_->Bind(wxEVT_LEFT_DOWN, &SwitchPanel::OnClickRows, this);
  rows_->Bind(wxEVT_MOTION, &SwitchPanel::OnMotionRows, this);
  // The number of chips across depends on the width, so a resize can change the height of every
  // row.
  rows_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Relayout();
    event.Skip();
  });
  // Comes last because it fills the controls made above.
  ShowNetwork(nullptr);
}

// Replaces everything derived from the previous network. Null leaves positions_ empty, so Relayout
// has no platform to look up and RowAt finds no row.
void SwitchPanel::ShowNetwork(Network* network) {
  network_ = network;
  positions_.clear();
  groups_->Clear();
  // Entry 0 is a prompt, not a group: OnGroup ignores it, and the other ways of selecting return
  // to it.
  groups_->Append("(choose a group)");
  groups_->SetSelection(0);
  if (network_) {
    title_->SetLabel(
        wxString::Format("Platforms of %s%s", network_->GetName(),
                         network_->IsReadOnly() ? " (read-only)" : ""));
    // Nothing reads the routing back, so the board says where the sources
    // its switches show come from.
    const Workstation* controller =
        StartSources::FindController(network_->GetId());
    origin_->SetLabel(
        controller
            ? wxString::Format(
                  "Sources shown: set here from workstation %lu's offer, not "
                  "read from the switching system",
                  controller->GetId())
            : wxString("Sources shown: none; no workstation controls this "
                       "network, so its switches start without one"));
    for (Network::PlatformMap::const_iterator it =
             network_->GetPlatformsBegin();
         it != network_->GetPlatformsEnd(); ++it) {
      positions_.push_back(it->first);
    }
    groups_->Append(network_->GetGroups(panel_));
  } else {
    title_->SetLabel("Platforms");
    origin_->SetLabel(wxEmptyString);
  }
  // LayoutCheck takes an ellipsized text as shortened, not clipped, when its tooltip contains the
  // label, so the tooltips must follow each change of the labels.
  title_->SetToolTip(title_->GetLabel());
  origin_->SetToolTip(origin_->GetLabel());
  const bool any = !positions_.empty();
  all_->Enable(any);
  none_->Enable(any);
  // The prompt alone counts as one, so a choice exists from the second entry on.
  groups_->Enable(groups_->GetCount() > 1);
  // Layout comes first so that the canvas has its new width when Relayout counts the chips that
  // fit.
  Layout();
  Relayout();
}

void SwitchPanel::RefreshSwitches() { rows_->Refresh(); }

// At a client width of 900, (900 - 244) / 158 gives 4 chips. The minimum of 1 covers a narrow or
// not yet sized canvas, since Relayout, ChipWidth and the painting divide by this number.
int SwitchPanel::ChipsAcross() const {
  return std::max(1, (rows_->GetClientSize().x - kSwitchesLeft) /
                         (kChipMinWidth + kChipGap));
}

// Shares out the width left over: at 900, 656 / 4 - 8 gives 156 pixels each. The lower bound takes
// effect when ChipsAcross had to put its one chip into too little room.
int SwitchPanel::ChipWidth() const {
  return std::max(
      kChipMinWidth,
      (rows_->GetClientSize().x - kSwitchesLeft) / ChipsAcross() - kChipGap);
}

wxString SwitchPanel::SwitchLabel(const wxString& name, int source) {
  // -1 means no source is known yet; the library would call it "ERROR".
  return name + ": " +
         (source != -1 ? Configuration::Get()->GetSourceName(source)
                       : wxString("no source"));
}

// Gives row_tops_ one entry more than positions_, so that row_tops_[row + 1] is valid for every
// row. It must run after any change of positions_ or of the canvas width.
void SwitchPanel::Relayout() {
  row_tops_.assign(1, 0);
  const size_t across = static_cast<size_t>(ChipsAcross());
  for (unsigned long position : positions_) {
    Network::PlatformMap::const_iterator found =
        network_->FindPlatform(position);
    // A position the network does not find still gets a row of one line, which keeps row numbers
    // in step with positions_; the painting leaves that row blank.
    const size_t switches = found == network_->GetPlatformsEnd()
                                ? 0
                                : found->second->GetNumberOfSwitches();
    // Rounds up: 9 switches at 4 across need (9 + 3) / 4 = 3 lines, so the row is 10 + 3 * 30 =
    // 100 high. A platform without switches still takes one line for its name.
    const int lines =
        static_cast<int>(std::max<size_t>(1, (switches + across - 1) / across));
    row_tops_.push_back(row_tops_.back() + kRowPadding + lines * kLineHeight);
  }
  rows_->SetVirtualSize(-1, row_tops_.back());
  rows_->Refresh();
}

// Takes an unscrolled y. A row owns its top but not its bottom, so a boundary belongs to the row
// below it; -1 means no row, as below the last one.
int SwitchPanel::RowAt(int y) const {
  for (size_t row = 0; row + 1 < row_tops_.size(); ++row) {
    if (y >= row_tops_[row] && y < row_tops_[row + 1]) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

void SwitchPanel::OnMotionRows(wxMouseEvent& event) {
  const wxPoint at = rows_->CalcUnscrolledPosition(event.GetPosition());
  const int row = RowAt(at.y);
  wxString help;
  if (row >= 0 && network_) {
    Network::PlatformMap::const_iterator found =
        network_->FindPlatform(positions_[row]);
    if (found != network_->GetPlatformsEnd()) {
      // The whole of every name the row may have shortened.
      const Platform* platform = found->second;
      help = wxString::Format("%u  %s (%s)", platform->GetPosition(),
                              platform->GetName(), platform->GetType());
      for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
           sw != platform->GetSwitchEnd(); ++sw) {
        help += "\n" + SwitchLabel(sw->first, sw->second->GetSource());
      }
    }
  }
  BoardStyle::ShowHelp(rows_, help, &shown_help_);
  event.Skip();
}

size_t SwitchPanel::CountSelectedPlatforms() const {
  size_t count = 0;
  if (!network_) return count;
  for (unsigned long position : positions_) {
    if (network_->GetPlatformSelected(position)) ++count;
  }
  return count;
}

void SwitchPanel::OnSelectAll(bool selected) {
  if (!network_) return;
  network_->SelectAllPlatforms(selected);
  // The chosen group no longer describes the selection. SetSelection sends no choice event, so
  // OnGroup does not run and select a group in turn.
  groups_->SetSelection(0);
  SelectionDone();
}

void SwitchPanel::OnGroup() {
  if (!network_ || groups_->GetSelection() <= 0) return;
  network_->SelectGroup(groups_->GetStringSelection());
  SelectionDone();
}

void SwitchPanel::OnClickRows(wxMouseEvent& event) {
  if (!network_) return;
  const wxPoint at = rows_->CalcUnscrolledPosition(event.GetPosition());
  const int row = RowAt(at.y);
  if (row < 0) return;
  // False is taken as no change: the group choice stays and the owner is not told.
  if (!network_->TogglePlatform(positions_[row])) return;
  groups_->SetSelection(0);
  SelectionDone();
}

void SwitchPanel::SelectionDone() {
  rows_->Refresh();
  if (on_selection_) on_selection_();
}

void SwitchPanel::OnPaintRows() {
  // Made before the test for a network, since a paint handler must create its paint DC even when
  // it draws nothing.
  wxPaintDC dc(rows_);
  // Shifts the origin by the scroll position, so that rows can be drawn at their row_tops_ values.
  rows_->DoPrepareDC(dc);
  if (!network_) return;
  const Configuration* config = Configuration::Get();
  const wxFont normal = rows_->GetFont();
  const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT);
  const wxColour selected_back(0xd6, 0xe6, 0xfa);
  const int width = rows_->GetClientSize().x;
  const int across = ChipsAcross();
  const int chip_width = ChipWidth();
  for (size_t row = 0; row < positions_.size(); ++row) {
    Network::PlatformMap::const_iterator found =
        network_->FindPlatform(positions_[row]);
    if (found == network_->GetPlatformsEnd()) continue;
    const Platform* platform = found->second;
    const int top = row_tops_[row];
    const int height = row_tops_[row + 1] - top;
    if (platform->GetSelected()) {
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(selected_back));
      dc.DrawRectangle(0, top, width, height);
    }
    dc.SetPen(wxPen(wxColour(0xe4, 0xe4, 0xe4)));
    dc.DrawLine(0, top + height - 1, width, top + height - 1);

    // Centred on the first line, however many the row has: (10 + 30 - 16) / 2 puts the box 12
    // below the top, level with the position number.
    wxRendererNative::Get().DrawCheckBox(
        rows_, dc,
        wxRect(8, top + (kRowPadding + kLineHeight - 16) / 2, 16, 16),
        platform->GetSelected() ? int(wxCONTROL_CHECKED) : 0);
    dc.SetTextForeground(text);
    dc.SetFont(normal);
    dc.DrawText(wxString::Format("%u", platform->GetPosition()), 32, top + 12);
    dc.SetFont(normal.Bold());
    BoardStyle::DrawFitted(dc, platform->GetName(), kNameLeft, top + 4,
                           kNameWidth);
    dc.SetFont(normal.Smaller());
    dc.SetTextForeground(wxColour(0x70, 0x70, 0x70));
    BoardStyle::DrawFitted(dc, platform->GetType(), kNameLeft, top + 21,
                           kNameWidth);

    dc.SetFont(normal);
    int index = 0;
    for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
         sw != platform->GetSwitchEnd(); ++sw, ++index) {
      const int source = sw->second->GetSource();
      const bool known = source != -1;
      const wxColour colour =
          known ? BoardStyle::ParseColour(config->GetSourceColour(source),
                                          BoardStyle::kOff)
                : BoardStyle::kOff;
      BoardStyle::DrawChip(
          dc,
          wxRect(kSwitchesLeft + (index % across) * (chip_width + kChipGap),
                 top + kRowPadding / 2 + (index / across) * kLineHeight + 2,
                 chip_width, kLineHeight - 4),
          SwitchLabel(sw->first, source), colour, known);
    }
  }
}
