/*
 * Fills a list with the loaded pages and lays out the chosen one as a grid of source buttons. The
 * constructor shows the first page, and each new choice has ShowPage rebuild the grid from
 * nothing. ShowPage ends in EnableButtons, which ShowNetwork also calls by itself: the page
 * decides which buttons exist, while the network and the switching configuration decide whether
 * they work and in what colour. A press changes nothing here; it hands the source number to the
 * callback.
 */
#include "McrPagePanel.h"

#include <algorithm>
#include <utility>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <kxzizizirolib.h>

#include "BoardStyle.h"

McrPagePanel::McrPagePanel(wxWindow* parent, SourceChosen on_source)
    : wxPanel(parent), on_source_(on_source), network_(nullptr) {
  wxStaticText* title = new wxStaticText(this, wxID_ANY, "MCR page");
  title->SetFont(title->GetFont().Bold());
  pages_ = new wxChoice(this, wxID_ANY);
  McrConfiguration* mcr = McrConfiguration::Get();
  for (McrConfiguration::SourcePageMap::iterator it = mcr->GetSourcePageBegin();
       it != mcr->GetSourcePageEnd(); ++it) {
    // Kept in step with the list, so that entry n of pages_ is page_ids_[n]; ShowPage relies on
    // this to find the chosen page.
    page_ids_.push_back(it->first);
    pages_->Append(it->second.name.empty()
                       ? wxString::Format("Page %lu", it->first)
                       : it->second.name);
  }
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
  if (!page_ids_.empty()) pages_->SetSelection(0);
  pages_->Enable(!page_ids_.empty());
  // Setting a selection from code sends no wxEVT_CHOICE, so the first page has to be shown by
  // hand.
  ShowPage();
}

void McrPagePanel::ShowNetwork(const Network* network) {
  network_ = network;
  EnableButtons();
}

void McrPagePanel::ShowPage() {
  // This deletes the old buttons, so buttons_ must be emptied with it, or EnableButtons would
  // reach for deleted windows.
  grid_->DestroyChildren();
  buttons_.clear();
  const int chosen = pages_->GetSelection();
  // No selection is -1 and must not index page_ids_; it becomes the end iterator, so it shares the
  // placeholder with a page that is not found.
  McrConfiguration::SourcePageMap::iterator page =
      chosen == wxNOT_FOUND
          ? McrConfiguration::Get()->GetSourcePageEnd()
          : McrConfiguration::Get()->FindSourcePage(page_ids_[chosen]);
  if (page == McrConfiguration::Get()->GetSourcePageEnd()) {
    wxBoxSizer* empty = new wxBoxSizer(wxVERTICAL);
    empty->Add(new wxStaticText(grid_, wxID_ANY, "No MCR pages loaded."), 0,
               wxALL, 8);
    grid_->SetSizer(empty);
    Layout();
    return;
  }

  const SourcePage& shown = page->second;
  // The band above the grid carries the page's own colour.
  const wxColour band =
      BoardStyle::ParseColour(shown.colour, GetBackgroundColour());
  // The counts are the highest row and column plus one: buttons at (0,0) and (2,5) make 3 rows and
  // 6 columns.
  unsigned long rows = 0, cols = 0;
  for (const SourcePage::ButtonMap::value_type& button : shown.buttons) {
    rows = std::max(rows, button.first.first + 1);
    cols = std::max(cols, button.first.second + 1);
  }
  // A page may name a far cell by mistake; the grid stays a usable size.
  rows = std::min(rows, 16ul);
  // Cells beyond the limits are not looked up below and get no button: a button at row 20 asks for
  // 21 rows, but only rows 0 to 15 are built.
  cols = std::min(cols, 8ul);

  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  wxPanel* strip =
      new wxPanel(grid_, wxID_ANY, wxDefaultPosition, wxSize(-1, 4));
  strip->SetBackgroundColour(band);
  column->Add(strip, 0, wxEXPAND | wxBOTTOM, 6);
  wxGridSizer* cells =
      new wxGridSizer(static_cast<int>(rows), static_cast<int>(cols), 6, 6);
  const Configuration* config = Configuration::Get();
  for (unsigned long r = 0; r < rows; ++r) {
    for (unsigned long c = 0; c < cols; ++c) {
      SourcePage::ButtonMap::const_iterator cell =
          shown.buttons.find(std::make_pair(r, c));
      if (cell == shown.buttons.end()) {
        // The sizer fills its cells in the order of adding, so a gap needs a spacer to keep later
        // buttons in their columns.
        cells->AddSpacer(0);
        continue;
      }
      const int source = static_cast<int>(cell->second);
      wxButton* button =
          new wxButton(grid_, wxID_ANY, config->GetSourceName(source),
                       wxDefaultPosition, wxSize(120, 44));
      button->Bind(wxEVT_BUTTON, [this, source](wxCommandEvent&) {
        // Calling an empty std::function would throw, hence the test.
        if (on_source_) on_source_(source);
      });
      cells->Add(button, 1, wxEXPAND);
      buttons_.push_back(std::make_pair(button, source));
    }
  }
  column->Add(cells, 0, wxEXPAND);
  grid_->SetSizer(column);
  EnableButtons();
  Layout();
}

// The order of the tests matters: the network is checked for null before it is asked anything, and
// the source is compared with the end before it is dereferenced.
void McrPagePanel::EnableButtons() {
  const Configuration* config = Configuration::Get();
  for (const std::pair<wxButton*, int>& button : buttons_) {
    Configuration::SourceMap::const_iterator source =
        config->FindSource(static_cast<unsigned int>(button.second));
    // A button may name a number that is no source; there is nothing to set.
    const bool usable = network_ && !network_->IsReadOnly() &&
                        source != config->GetSourcesEnd() &&
                        !source->second.IsNetworkExcluded(network_->GetId());
    button.first->Enable(usable);
    // The theme shows a disabled button in its own colours no less bright,
    // so an unusable source is greyed out here.
    const wxColour colour =
        usable ? BoardStyle::ParseColour(config->GetSourceColour(button.second),
                                         BoardStyle::kOff)
               : BoardStyle::kOff;
    button.first->SetBackgroundColour(colour);
    button.first->SetForegroundColour(BoardStyle::TextOn(colour));
  }
}
