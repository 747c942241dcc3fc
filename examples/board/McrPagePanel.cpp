#include "McrPagePanel.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <kxzizizirolib.h>

#include "BoardStyle.h"
#include "ButtonText.h"

namespace {

const unsigned long kMaxRows = 16;
const unsigned long kMaxCols = 8;
const int kGap = 4;
const int kMaxHeight = 44;

}  // namespace

McrPagePanel::McrPagePanel(wxWindow* parent, SourceChosen on_source)
    : wxPanel(parent),
      on_source_(on_source),
      network_(nullptr),
      strip_(nullptr),
      rows_(0),
      cols_(0) {
  wxStaticText* title = new wxStaticText(this, wxID_ANY, "MCR page");
  title->SetFont(title->GetFont().Bold());
  pages_ = new wxChoice(this, wxID_ANY);
  grid_ = new wxPanel(this);

  wxBoxSizer* bar = new wxBoxSizer(wxHORIZONTAL);
  bar->Add(title, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  bar->AddStretchSpacer();
  bar->Add(pages_, 1, wxALIGN_CENTER_VERTICAL);
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(bar, 0, wxEXPAND | wxBOTTOM, 4);
  column->Add(grid_, 1, wxEXPAND);
  SetSizer(column);

  pages_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowPage(); });
  grid_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    PlaceButtons();
    event.Skip();
  });
  ShowPages();
}

void McrPagePanel::ShowPages() {
  pages_->Clear();
  page_ids_.clear();
  McrConfiguration* mcr = McrConfiguration::Get();
  for (McrConfiguration::SourcePageMap::iterator it = mcr->GetSourcePageBegin();
       it != mcr->GetSourcePageEnd(); ++it) {
    page_ids_.push_back(it->first);
    pages_->Append(it->second.name.empty()
                       ? wxString::Format("Page %lu", it->first)
                       : it->second.name);
  }
  if (!page_ids_.empty()) pages_->SetSelection(0);
  pages_->Enable(!page_ids_.empty());
  ShowPage();
}

void McrPagePanel::ShowNetwork(const Network* network) {
  network_ = network;
  EnableButtons();
}

void McrPagePanel::ShowPage() {
  grid_->DestroyChildren();
  buttons_.clear();
  strip_ = nullptr;
  rows_ = cols_ = 0;
  const int chosen = pages_->GetSelection();
  McrConfiguration::SourcePageMap::iterator page =
      chosen == wxNOT_FOUND
          ? McrConfiguration::Get()->GetSourcePageEnd()
          : McrConfiguration::Get()->FindSourcePage(page_ids_[chosen]);
  if (page == McrConfiguration::Get()->GetSourcePageEnd()) {
    new wxStaticText(grid_, wxID_ANY, "No MCR pages loaded.", wxPoint(8, 8));
    return;
  }

  const SourcePage& shown = page->second;
  // The band above the grid carries the page's own colour.
  strip_ = new wxPanel(grid_, wxID_ANY, wxDefaultPosition, wxSize(-1, 4));
  strip_->SetBackgroundColour(
      BoardStyle::ParseColour(shown.colour, GetBackgroundColour()));
  for (const SourcePage::ButtonMap::value_type& button : shown.buttons) {
    // A page may name a far cell by mistake; the grid stays a usable size.
    if (button.first.first >= kMaxRows || button.first.second >= kMaxCols) {
      continue;
    }
    rows_ = std::max(rows_, button.first.first + 1);
    cols_ = std::max(cols_, button.first.second + 1);
    const int source = static_cast<int>(button.second);
    const wxString name = Configuration::Get()->GetSourceName(source);
    wxButton* control = new wxButton(grid_, wxID_ANY, name, wxDefaultPosition,
                                     wxDefaultSize, wxBU_EXACTFIT);
    control->SetToolTip(name);
    control->Bind(wxEVT_BUTTON, [this, source](wxCommandEvent&) {
      if (on_source_) on_source_(source);
    });
    buttons_.push_back(
        Cell{control, source, button.first.first, button.first.second, name});
  }
  // The theme's padding around a button's text, the same for every button,
  // measured while the first still has its own font and whole name.
  if (!buttons_.empty()) {
    wxButton* first = buttons_.front().button;
    padding_ = first->GetBestSize() - first->GetTextExtent(first->GetLabel());
  }
  EnableButtons();
  placed_for_ = wxDefaultSize;
  PlaceButtons();
}

void McrPagePanel::PlaceButtons() {
  if (!strip_ || buttons_.empty()) return;
  const wxSize area = grid_->GetClientSize();
  // Setting a font or a label makes the toolkit lay out again, which sizes
  // the grid again: only a new size is worth a new placement.
  if (area == placed_for_) return;
  placed_for_ = area;
  strip_->SetSize(0, 0, area.x, 4);
  const int top = 10;
  const int cols = static_cast<int>(cols_), rows = static_cast<int>(rows_);
  const int width = std::max(1, (area.x - (cols - 1) * kGap) / cols);
  const int height = std::min(
      kMaxHeight, std::max(1, (area.y - top - (rows - 1) * kGap) / rows));
  const wxSize room(width - padding_.x, height - padding_.y);
  for (const Cell& cell : buttons_) {
    const ButtonText fitted =
        ButtonText::Fit(cell.name, grid_->GetFont(), room, cell.button);
    cell.button->SetFont(fitted.font);
    cell.button->SetLabel(fitted.text);
    cell.button->SetSize(static_cast<int>(cell.col) * (width + kGap),
                         top + static_cast<int>(cell.row) * (height + kGap),
                         width, height);
  }
}

void McrPagePanel::EnableButtons() {
  const Configuration* config = Configuration::Get();
  for (const Cell& button : buttons_) {
    Configuration::SourceMap::const_iterator source =
        config->FindSource(static_cast<unsigned int>(button.source));
    // A button may name a number that is no source; there is nothing to set.
    const bool usable = network_ && !network_->IsReadOnly() &&
                        source != config->GetSourcesEnd() &&
                        !source->second.IsNetworkExcluded(network_->GetId());
    button.button->Enable(usable);
    // The theme shows a disabled button in its own colours no less bright,
    // so an unusable source is greyed out here.
    const wxColour colour =
        usable ? BoardStyle::ParseColour(config->GetSourceColour(button.source),
                                         BoardStyle::kOff)
               : BoardStyle::kOff;
    button.button->SetBackgroundColour(colour);
    button.button->SetForegroundColour(BoardStyle::TextOn(colour));
  }
}
