/*
 * Builds the chains area, a title, a filter, two view buttons, a two-page book and a legend,
 * around one ChainWatch. ShowNetwork, Forget and PlatformChanged update the watch first and then
 * tell the overview and the cards, since both read from it. Changes of view go through ShowView,
 * which keeps the page, the buttons and the legend in step.
 */
#include "ChainPanel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <kxzizizirolib.h>

#include "ChainCards.h"
#include "ChainOverview.h"

namespace {

// Page numbers in book_, so their order must match the AddPage calls in the constructor.
enum { PAGE_OVERVIEW, PAGE_CARDS };

const wxColour kMutedText(0x70, 0x70, 0x70);

}  // namespace

ChainPanel::ChainPanel(wxWindow* parent) : wxPanel(parent) {
  title_ =
      new wxStaticText(this, wxID_ANY, "Transmission chains", wxDefaultPosition,
                       wxDefaultSize, wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
  title_->SetFont(title_->GetFont().Bold());
  // The title takes the bar's spare width and may shrink to 60 pixels, its text then ending in an
  // ellipsis.
  title_->SetMinSize(wxSize(60, -1));
  title_->SetToolTip("split: the chains file marks the network as split.");
  overview_button_ = new wxButton(this, wxID_ANY, "Overview");
  cards_button_ = new wxButton(this, wxID_ANY, "Cards");
  filter_ = new wxCheckBox(this, wxID_ANY, "Only those needing a look");
  book_ = new wxSimplebook(this);
  overview_ = new ChainOverview(book_, &watch_,
                                [this](unsigned long id) { OpenCard(id); });
  cards_ = new ChainCards(book_, &watch_);
  book_->AddPage(overview_, "Overview");
  book_->AddPage(cards_, "Cards");
  legend_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
  legend_->SetFont(legend_->GetFont().Smaller());
  legend_->SetForegroundColour(kMutedText);

  wxBoxSizer* bar = new wxBoxSizer(wxHORIZONTAL);
  bar->Add(title_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  bar->Add(filter_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  bar->Add(overview_button_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  bar->Add(cards_button_, 0, wxALIGN_CENTER_VERTICAL);
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(bar, 0, wxEXPAND | wxBOTTOM, 4);
  column->Add(book_, 1, wxEXPAND);
  column->Add(legend_, 0, wxEXPAND | wxTOP, 4);
  SetSizer(column);

  overview_button_->Bind(wxEVT_BUTTON,
                         [this](wxCommandEvent&) { ShowView(false); });
  cards_button_->Bind(wxEVT_BUTTON,
                      [this](wxCommandEvent&) { ShowView(true); });
  filter_->Bind(wxEVT_CHECKBOX,
                [this](wxCommandEvent&) { SetFilter(filter_->GetValue()); });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    WrapLegend(event.GetSize().x);
    event.Skip();
  });
  ShowView(false);
}

void ChainPanel::ShowView(bool cards) {
  book_->SetSelection(cards ? PAGE_CARDS : PAGE_OVERVIEW);
  overview_button_->Enable(cards);
  cards_button_->Enable(!cards);
  WrapLegend(GetClientSize().x);
}

void ChainPanel::SetFilter(bool needing_look) {
  // SetValue sends no checkbox event, so a call from the box's own handler does not come back
  // here.
  filter_->SetValue(needing_look);
  overview_->SetFilter(needing_look);
  ShowView(false);
}

void ChainPanel::OpenCard(unsigned long id) {
  ShowView(true);
  cards_->Open(id);
}

void ChainPanel::WrapLegend(int width) {
  // Wrap writes its line breaks into the label, so the full text is set again each time; otherwise
  // the breaks of a narrower width would remain.
  legend_->SetLabel(book_->GetSelection() == PAGE_CARDS
                        ? ChainCards::Legend()
                        : ChainOverview::Legend());
  // Layout follows because the number of lines, and with it the legend's height, may have changed.
  if (width > 0) legend_->Wrap(width);
  Layout();
}

void ChainPanel::ShowNetwork(const kxRadioNetwork* chains,
                             const Network* switching) {
  watch_.Show(chains, switching);
  if (chains) {
    title_->SetLabel(wxString::Format("Transmission chains of %s%s",
                                      chains->GetLabel(),
                                      chains->IsSplit() ? " (split)" : ""));
  } else {
    title_->SetLabel("Transmission chains: none configured for this network");
  }
  // The label is cut short when the bar is narrow, so the tooltip repeats it in full.
  title_->SetToolTip(title_->GetLabel() +
                     "\nsplit: the chains file marks the network as split.");
  overview_->Relayout();
  cards_->Relayout();
  cards_->Open(0);
  ShowView(false);
}

void ChainPanel::Forget() {
  watch_.Forget();
  overview_->Relayout();
  cards_->Relayout();
}

void ChainPanel::PlatformChanged(const kxRadioPlatform* platform,
                                 const wxString& kind) {
  // Changed overwrites Latest, so the platform of the previous event is read first; it is null for
  // the first event after a start or a Forget.
  const kxRadioPlatform* before = watch_.Latest();
  const bool changed = watch_.Changed(platform, kind);
  overview_->PlatformChanged(platform, changed);
  cards_->PlatformChanged(platform, before);
}
