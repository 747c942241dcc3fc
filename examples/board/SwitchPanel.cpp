/*
 * Paints one network's platforms as rows and lets the operator select them. ShowNetwork lists the
 * platform positions in positions_, and painting, clicking and counting all go through that list,
 * so row n on the screen is positions_[n]. The selection itself is kept by the network: the
 * handlers change it there, then SelectionDone repaints the rows and tells the owner. Sources are
 * likewise read from the switches at each paint.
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

// Painting, hit testing and the virtual size share this height; they must agree, or a click would
// land on another row than the one seen.
const int kRowHeight = 40;
// Leaves room for the platform name, which starts at 56 and is cut to 210 pixels, so it ends by
// 266.
const int kSwitchesLeft = 310;
const int kChipWidth = 170;
const int kChipGap = 8;

}  // namespace

SwitchPanel::SwitchPanel(wxWindow* parent, const wxString& panel,
                         SelectionChanged on_selection)
    : wxPanel(parent),
      network_(nullptr),
      panel_(panel),
      on_selection_(on_selection) {
  title_ = new wxStaticText(this, wxID_ANY, "Platforms");
  title_->SetFont(title_->GetFont().Bold());
  origin_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
  origin_->SetFont(origin_->GetFont().Smaller());
  origin_->SetForegroundColour(wxColour(0x70, 0x70, 0x70));
  all_ = new wxButton(this, wxID_ANY, "Select all");
  none_ = new wxButton(this, wxID_ANY, "Select none");
  groups_ = new wxChoice(this, wxID_ANY);
  rows_ = new wxScrolledCanvas(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxBORDER_THEME);
  rows_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  rows_->SetScrollRate(10, 10);

  wxBoxSizer* bar = new wxBoxSizer(wxHORIZONTAL);
  wxBoxSizer* heading = new wxBoxSizer(wxVERTICAL);
  heading->Add(title_);
  heading->Add(origin_);
  bar->Add(heading, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  bar->AddStretchSpacer();
  bar->Add(all_, 0, wxRIGHT, 4);
  bar->Add(none_, 0, wxRIGHT, 12);
  bar->Add(new wxStaticText(this, wxID_ANY, "Group (" + panel_ + "):"), 0,
           wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  bar->Add(groups_, 0, wxALIGN_CENTER_VERTICAL);
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(bar, 0, wxEXPAND | wxBOTTOM, 4);
  column->Add(rows_, 1, wxEXPAND);
  SetSizer(column);

  all_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectAll(true); });
  none_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectAll(false); });
  groups_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnGroup(); });
  rows_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintRows(); });
  rows_->Bind(wxEVT_LEFT_DOWN, &SwitchPanel::OnClickRows, this);
  // Puts the controls into their empty state. It uses all of them, so it has to come after they
  // are created.
  ShowNetwork(nullptr);
}

void SwitchPanel::ShowNetwork(Network* network) {
  network_ = network;
  positions_.clear();
  groups_->Clear();
  // Entry 0 is a prompt and no group; OnGroup ignores it, and the other handlers go back to it.
  groups_->Append("(choose a group)");
  groups_->SetSelection(0);
  size_t widest = 0;
  if (network_) {
    title_->SetLabel(
        wxString::Format("Platforms of %s%s", network_->GetName(),
                         network_->IsReadOnly() ? " (read-only)" : ""));
    // Nothing reads the routing back, so the board says where the sources
    // its switches start on come from.
    const Workstation* controller =
        StartSources::FindController(network_->GetId());
    origin_->SetLabel(
        controller ? wxString::Format(
                         "Start sources: workstation %lu's, not read back",
                         controller->GetId())
                   : wxString("No workstation controls it: no start sources"));
    for (Network::PlatformMap::const_iterator it =
             network_->GetPlatformsBegin();
         it != network_->GetPlatformsEnd(); ++it) {
      positions_.push_back(it->first);
      // The platform with the most switches sets the width that all rows can scroll over.
      widest = std::max(widest, it->second->GetNumberOfSwitches());
    }
    groups_->Append(network_->GetGroups(panel_));
  } else {
    title_->SetLabel("Platforms");
    origin_->SetLabel(wxEmptyString);
  }
  const bool any = !positions_.empty();
  all_->Enable(any);
  none_->Enable(any);
  // The prompt is always there, so only a count above 1 means that there is a group to choose.
  groups_->Enable(groups_->GetCount() > 1);
  // Five platforms with at most three switches give 310 + 3 * 178 = 844 by 5 * 40 = 200 pixels.
  rows_->SetVirtualSize(
      kSwitchesLeft + static_cast<int>(widest) * (kChipWidth + kChipGap),
      static_cast<int>(positions_.size()) * kRowHeight);
  Layout();
  rows_->Refresh();
}

// No label is cached, so a repaint is enough to show new sources.
void SwitchPanel::RefreshSwitches() { rows_->Refresh(); }

size_t SwitchPanel::CountSelectedPlatforms() const {
  size_t count = 0;
  if (!network_) return count;
  // Asks the network each time instead of keeping a count, so the answer also covers selections
  // made outside this panel.
  for (unsigned long position : positions_) {
    if (network_->GetPlatformSelected(position)) ++count;
  }
  return count;
}

void SwitchPanel::OnSelectAll(bool selected) {
  if (!network_) return;
  network_->SelectAllPlatforms(selected);
  // The selection no longer stands for a group, so the list returns to its prompt. Setting it from
  // code sends no event and does not run OnGroup.
  groups_->SetSelection(0);
  SelectionDone();
}

void SwitchPanel::OnGroup() {
  // Covers both the prompt at 0 and wxNOT_FOUND, which is -1.
  if (!network_ || groups_->GetSelection() <= 0) return;
  network_->SelectGroup(groups_->GetStringSelection());
  SelectionDone();
}

void SwitchPanel::OnClickRows(wxMouseEvent& event) {
  if (!network_) return;
  // The event gives a position in the visible window; this adds the scroll offset. A click at y 30
  // with the rows scrolled down by 100 pixels becomes 130, which is row 3.
  const wxPoint at = rows_->CalcUnscrolledPosition(event.GetPosition());
  const int row = at.y / kRowHeight;
  // The sign of y is tested and not that of the row, because integer division rounds towards zero:
  // -5 / 40 would pass as row 0.
  if (at.y < 0 || row >= static_cast<int>(positions_.size())) return;
  // On false, the group choice stays as it is and the owner is not told.
  if (!network_->TogglePlatform(positions_[row])) return;
  groups_->SetSelection(0);
  SelectionDone();
}

void SwitchPanel::SelectionDone() {
  rows_->Refresh();
  if (on_selection_) on_selection_();
}

void SwitchPanel::OnPaintRows() {
  // A paint handler must create its wxPaintDC even when there is nothing to draw, since on some
  // platforms the area otherwise stays marked for repainting; so the null test comes later.
  wxPaintDC dc(rows_);
  // Shifts the origin by the scroll offset, so that the drawing below uses the same unscrolled
  // coordinates as OnClickRows.
  rows_->DoPrepareDC(dc);
  if (!network_) return;
  const Configuration* config = Configuration::Get();
  const wxFont normal = rows_->GetFont();
  const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT);
  const wxColour selected_back(0xd6, 0xe6, 0xfa);
  // The virtual area may be narrower than the window; the larger width lets the highlight and the
  // separator lines reach the right edge.
  const int width =
      std::max(rows_->GetVirtualSize().x, rows_->GetClientSize().x);
  for (size_t row = 0; row < positions_.size(); ++row) {
    Network::PlatformMap::const_iterator found =
        network_->FindPlatform(positions_[row]);
    // A platform that is not found leaves its row blank. The rows below do not move up, so they
    // still match what a click selects.
    if (found == network_->GetPlatformsEnd()) continue;
    const Platform* platform = found->second;
    const int top = static_cast<int>(row) * kRowHeight;
    // The highlight goes down first, because everything else in the row is drawn over it.
    if (platform->GetSelected()) {
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(selected_back));
      dc.DrawRectangle(0, top, width, kRowHeight);
    }
    dc.SetPen(wxPen(wxColour(0xe4, 0xe4, 0xe4)));
    dc.DrawLine(0, top + kRowHeight - 1, width, top + kRowHeight - 1);

    // Only a picture of a check box: a click anywhere in the row toggles the platform. In the
    // first row the box starts at (40 - 16) / 2 = 12.
    wxRendererNative::Get().DrawCheckBox(
        rows_, dc, wxRect(8, top + (kRowHeight - 16) / 2, 16, 16),
        platform->GetSelected() ? int(wxCONTROL_CHECKED) : 0);
    dc.SetTextForeground(text);
    dc.SetFont(normal);
    dc.DrawText(wxString::Format("%u", platform->GetPosition()), 32, top + 12);
    dc.SetFont(normal.Bold());
    dc.DrawText(
        wxControl::Ellipsize(platform->GetName(), dc, wxELLIPSIZE_END, 210), 56,
        top + 4);
    dc.SetFont(normal.Smaller());
    dc.SetTextForeground(wxColour(0x70, 0x70, 0x70));
    dc.DrawText(platform->GetType(), 56, top + 21);

    dc.SetFont(normal);
    int left = kSwitchesLeft;
    for (Platform::SwitchMap::const_iterator sw = platform->GetSwitchBegin();
         sw != platform->GetSwitchEnd(); ++sw) {
      const int source = sw->second->GetSource();
      // -1 means no source is known yet; the library would call it "ERROR".
      const bool known = source != -1;
      const wxString name =
          known ? config->GetSourceName(source) : wxString("no source");
      const wxColour colour =
          known ? BoardStyle::ParseColour(config->GetSourceColour(source),
                                          BoardStyle::kOff)
                : BoardStyle::kOff;
      // The chip keeps 6 pixels clear above and below, which leaves it 28 of the row's 40.
      BoardStyle::DrawChip(dc,
                           wxRect(left, top + 6, kChipWidth, kRowHeight - 12),
                           sw->first + ": " + name, colour, known);
      left += kChipWidth + kChipGap;
    }
  }
}
