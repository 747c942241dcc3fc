#include "ChainPanel.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <kxzizizirolib.h>

#include "BoardStyle.h"

namespace {

const int kCardWidth = 440;
const int kCardHeight = 172;
const int kCardGap = 10;
const int kLabelWidth = 56;
const int kSideWidth = 184;
const int kHeader = 28;
const int kLine = 26;

const char* const kRowLabels[] = {"Main", "DCS", "Shelf", "BCD"};

}  // namespace

ChainPanel::ChainPanel(wxWindow* parent)
    : wxPanel(parent),
      switching_(nullptr),
      latest_(nullptr),
      online_changes_(0) {
  title_ = new wxStaticText(this, wxID_ANY, "Transmission chains");
  title_->SetFont(title_->GetFont().Bold());
  cards_ = new wxScrolledCanvas(this, wxID_ANY, wxDefaultPosition,
                                wxDefaultSize, wxBORDER_THEME);
  cards_->SetBackgroundColour(wxColour(0xf4, 0xf4, 0xf4));
  cards_->SetScrollRate(10, 10);
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(title_, 0, wxBOTTOM, 4);
  column->Add(cards_, 1, wxEXPAND);
  SetSizer(column);
  cards_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintCards(); });
  cards_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Relayout();
    event.Skip();
  });
}

void ChainPanel::ShowNetwork(const kxRadioNetwork* chains,
                             const Network* switching) {
  switching_ = switching;
  shown_.clear();
  if (chains) {
    for (kxRadioNetwork::PlatformMap::const_iterator it =
             chains->GetPlatformsBegin();
         it != chains->GetPlatformsEnd(); ++it) {
      shown_.push_back(std::make_pair(it->first, it->second));
    }
    title_->SetLabel(wxString::Format(
        "Transmission chains of %s%s", chains->GetLabel(),
        chains->IsSplit() ? " (split)" : ""));
  } else {
    title_->SetLabel("Transmission chains: none configured for this network");
  }
  Relayout();
}

void ChainPanel::PlatformChanged(const kxRadioPlatform* platform,
                                 const wxString& kind) {
  Seen& seen = seen_[platform];
  const bool online = platform->GetOnlineSide();
  if (seen.events && online != seen.online) ++online_changes_;
  ++seen.events;
  seen.last = kind;
  seen.online = online;
  const kxRadioPlatform* before = latest_;
  latest_ = platform;
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i].second == platform || shown_[i].second == before) {
      wxRect card = CardRect(i);
      card.SetPosition(cards_->CalcScrolledPosition(card.GetPosition()));
      cards_->RefreshRect(card);
    }
  }
}

void ChainPanel::Relayout() {
  const int across =
      std::max(1, (cards_->GetClientSize().x - kCardGap) / (kCardWidth + kCardGap));
  const int down = (static_cast<int>(shown_.size()) + across - 1) / across;
  cards_->SetVirtualSize(kCardGap + across * (kCardWidth + kCardGap),
                         kCardGap + down * (kCardHeight + kCardGap));
  cards_->Refresh();
}

wxRect ChainPanel::CardRect(size_t index) const {
  const int across =
      std::max(1, (cards_->GetClientSize().x - kCardGap) / (kCardWidth + kCardGap));
  const int i = static_cast<int>(index);
  return wxRect(kCardGap + (i % across) * (kCardWidth + kCardGap),
                kCardGap + (i / across) * (kCardHeight + kCardGap), kCardWidth,
                kCardHeight);
}

void ChainPanel::OnPaintCards() {
  wxPaintDC dc(cards_);
  cards_->DoPrepareDC(dc);
  for (size_t i = 0; i < shown_.size(); ++i) {
    DrawCard(dc, CardRect(i), shown_[i].first, *shown_[i].second);
  }
}

void ChainPanel::DrawCard(wxDC& dc, const wxRect& card, unsigned long id,
                          const kxRadioPlatform& platform) const {
  const bool latest = &platform == latest_;
  dc.SetPen(wxPen(latest ? wxColour(0x2a, 0x6f, 0xb0) : wxColour(0xc8, 0xc8, 0xc8),
                  latest ? 2 : 1));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRoundedRectangle(card, 6);

  const wxFont normal = cards_->GetFont();
  // The chains file numbers its platforms by their positions in the
  // switching network of the same id.
  wxString name = wxString::Format("Platform %lu", id);
  if (switching_) {
    Network::PlatformMap::const_iterator found = switching_->FindPlatform(id);
    if (found != switching_->GetPlatformsEnd()) {
      name = wxString::Format("%lu  %s", id, found->second->GetName());
    }
  }
  dc.SetFont(normal.Bold());
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(name, card.x + 10, card.y + 7);

  std::map<const kxRadioPlatform*, Seen>::const_iterator seen =
      seen_.find(&platform);
  const wxString events =
      seen == seen_.end()
          ? wxString("no events yet")
          : wxString::Format("%lu events, last %s", seen->second.events,
                             seen->second.last);
  dc.SetFont(normal.Smaller());
  dc.SetTextForeground(wxColour(0x70, 0x70, 0x70));
  const wxSize extent = dc.GetTextExtent(events);
  dc.DrawText(events, card.GetRight() - 10 - extent.x, card.y + 9);

  const int top = card.y + kHeader;
  for (int row = 0; row < 4; ++row) {
    dc.DrawText(kRowLabels[row], card.x + 10, top + 24 + row * kLine + 5);
  }
  const int left = card.x + kLabelWidth;
  DrawSide(dc, left, top, true, platform);
  DrawSide(dc, left + kSideWidth + 4, top, false, platform);
}

void ChainPanel::DrawSide(wxDC& dc, int left, int top, bool side,
                          const kxRadioPlatform& platform) const {
  const bool online = platform.GetOnlineSide() == side;
  const wxFont normal = cards_->GetFont();
  if (online) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(BoardStyle::kOnline));
    dc.DrawRoundedRectangle(left - 4, top - 2, kSideWidth, 24 + 4 * kLine + 4, 4);
  }
  dc.SetFont(normal.Bold());
  dc.SetTextForeground(online ? BoardStyle::kGood : wxColour(0x50, 0x50, 0x50));
  dc.DrawText(wxString(side ? "Side P" : "Side Q") + (online ? "  ON AIR" : ""),
              left, top + 2);

  dc.SetFont(normal.Smaller());
  int y = top + 24;
  const int chip = kLine - 6;
  const bool main = platform.IsMainOnline(side);
  BoardStyle::DrawChip(dc, wxRect(left, y, 80, chip), main ? "MAIN" : "RESERVE",
                       main ? BoardStyle::kGood : BoardStyle::kWarn, true);

  y += kLine;
  dc.SetTextForeground(*wxBLACK);
  if (platform.GetDcs(side).driver == 0) {
    dc.SetTextForeground(BoardStyle::kDim);
    dc.DrawText("no DCS", left, y + 3);
  } else {
    const unsigned long countdown = platform.GetDCSCountdown(side);
    dc.DrawText(wxString::Format("input %lu", platform.GetDCSInput(side)), left,
                y + 3);
    BoardStyle::DrawChip(dc, wxRect(left + 70, y, 100, chip),
                         wxString::Format("countdown %lu", countdown),
                         countdown ? BoardStyle::kWarn : BoardStyle::kDim,
                         countdown != 0);
  }

  y += kLine;
  if (platform.GetTxShelf(side).driver[0] == 0) {
    dc.SetTextForeground(BoardStyle::kDim);
    dc.DrawText("no shelf", left, y + 3);
  } else {
    // The revertive group: what the shelf reports, not what was commanded.
    BoardStyle::DrawChip(dc, wxRect(left, y, 54, chip), "LOCAL",
                         BoardStyle::kGood, platform.IsTxShelfLocal(side, false));
    BoardStyle::DrawChip(dc, wxRect(left + 58, y, 58, chip), "REMOTE",
                         BoardStyle::kWarn, platform.IsTxShelfRemote(side, false));
    BoardStyle::DrawChip(dc, wxRect(left + 120, y, 56, chip), "FORCED",
                         BoardStyle::kAlarm, platform.IsTxShelfForced(side, false));
  }

  y += kLine;
  const kxRadioPlatform::bcd_co& bcd = platform.GetBCD(side);
  if (bcd.revertive_driver == 0 && bcd.command_driver == 0) {
    dc.SetTextForeground(BoardStyle::kDim);
    dc.DrawText("no BCD", left, y + 3);
  } else {
    BoardStyle::DrawChip(dc, wxRect(left, y, 40, chip), "sel Q",
                         BoardStyle::kWarn, platform.IsBCDSelectedToQ(side));
    BoardStyle::DrawChip(dc, wxRect(left + 44, y, 44, chip), "pref Q",
                         BoardStyle::kWarn, platform.IsBCDPreferedToQ(side));
    BoardStyle::DrawChip(dc, wxRect(left + 92, y, 40, chip), "frc P",
                         BoardStyle::kAlarm, platform.IsBCDForcedToP(side));
    BoardStyle::DrawChip(dc, wxRect(left + 136, y, 40, chip), "frc Q",
                         BoardStyle::kAlarm, platform.IsBCDForcedToQ(side));
  }
}
