/*
 * Shows a network's platforms as cards, each with its P and Q sides and five rows of state.
 * ShowNetwork merges the platforms of the switching and chain configurations into shown_, whose
 * order fixes each card's place; painting, tooltips and partial redraws all find a card through
 * CardRect. State is read from the platform at each paint, so PlatformChanged only updates its
 * tallies and invalidates the cards concerned. The platforms are held by pointer and must outlive
 * their time in shown_.
 */
#include "ChainPanel.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <kxzizizirolib.h>

#include "BoardStyle.h"

namespace {

// Sizes in pixels. Across a card lie 84 for the labels, 182 for side P, a gap of 10 and 182 for
// side Q, 458 in all, which leaves 12 at the right edge.
const int kCardWidth = 470;
const int kCardGap = 10;
const int kHeader = 30;
const int kLabelWidth = 84;
const int kSideWidth = 182;
const int kSideGap = 10;
const int kSideHeader = 26;
const int kLine = 26;
// The order of the rows from top to bottom. kRowLabels, kRowHelp and the drawing steps in DrawSide
// follow it, so a new row needs a place in each; kRows must stay last, as it is the count.
enum { ROW_MAIN, ROW_DCS, ROW_COUNTDOWN, ROW_SHELF, ROW_BCD, kRows };
// 30 + 26 + 5 * 26 + 12 = 198 pixels.
const int kCardHeight = kHeader + kSideHeader + kRows * kLine + 12;

const char* const kRowLabels[kRows] = {"Main", "DCS", "Countdown", "Shelf",
                                       "BCD"};
// What each row's marks mean: the row's tooltip, and a part of the legend.
const char* const kRowHelp[kRows] = {
    "MAIN, RESERVE: the side's main/reserve state.",
    "DCS: the input, trigger and ECD the side's DCS reports.",
    "countdown: the DCS counts down to a switch-over; grey at 0.",
    "Shelf LOCAL, REMOTE, FORCED: what the transmitter shelf reports, not "
    "what was commanded.",
    "BCD change-over: sel Q = it reports side Q selected;  pref Q = side Q "
    "preferred;  frc P, frc Q = forced to side P, to side Q (the commands "
    "given)."};
const char* const kOnlineHelp =
    "ON AIR: the online side, told by shelf P's local signal, else by BCD P.  "
    "ON AIR (default): nothing configured tells it, so side P is assumed.";
const char* const kSplitHelp =
    "split: the chains file marks the network as split.";

const wxColour kCardBorder(0xc8, 0xc8, 0xc8);
const wxColour kLatestBorder(0x2a, 0x6f, 0xb0);
const wxColour kMutedText(0x70, 0x70, 0x70);

// Side P is online unless shelf P or BCD P reports otherwise; with neither
// configured, nothing is read and P is only the default.
bool OnlineSideIsRead(const kxRadioPlatform& platform) {
  // A driver of 0 means that the device is not configured. Only side P's devices are asked, since
  // side Q's do not decide which side is online.
  return platform.GetTxShelf(true).driver[0] != 0 ||
         platform.GetBCD(true).revertive_driver != 0;
}

void DrawQuietText(wxDC& dc, const wxString& text, int x, int y) {
  dc.SetTextForeground(BoardStyle::kOffText);
  dc.DrawText(text, x, y);
}

}  // namespace

ChainPanel::ChainPanel(wxWindow* parent)
    : wxPanel(parent),
      switching_(nullptr),
      latest_(nullptr),
      online_changes_(0) {
  title_ = new wxStaticText(this, wxID_ANY, "Transmission chains");
  title_->SetFont(title_->GetFont().Bold());
  // The cards are not child windows: the panel paints them on this canvas, and its handlers for
  // paint, size and motion are bound below.
  cards_ = new wxScrolledCanvas(this, wxID_ANY, wxDefaultPosition,
                                wxDefaultSize, wxBORDER_THEME);
  cards_->SetBackgroundColour(wxColour(0xf4, 0xf4, 0xf4));
  cards_->SetScrollRate(10, 10);
  title_->SetToolTip(kSplitHelp);
  legend_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
  legend_->SetFont(legend_->GetFont().Smaller());
  legend_->SetForegroundColour(kMutedText);
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  column->Add(title_, 0, wxBOTTOM, 4);
  column->Add(cards_, 1, wxEXPAND);
  column->Add(legend_, 0, wxEXPAND | wxTOP, 4);
  SetSizer(column);
  cards_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaintCards(); });
  // The number of cards in a row depends on the width, so each change of size needs a new virtual
  // size. Skip lets wx do its own size handling as well.
  cards_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Relayout();
    event.Skip();
  });
  cards_->Bind(wxEVT_MOTION, &ChainPanel::OnMotion, this);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    WrapLegend(event.GetSize().x);
    event.Skip();
  });
}

// Wrap writes line breaks into the label itself, so the full text is set anew each time; otherwise
// the breaks of a narrow window would remain after it is widened. Layout follows because the
// legend's height may have changed, which alters the room left for the cards.
void ChainPanel::WrapLegend(int width) {
  // Four lines of related marks; Wrap breaks them further when narrow.
  const wxString gap("  ");
  const wxString legend = "Filled: on; grey: off." + gap + kRowHelp[ROW_MAIN] +
                          gap + kRowHelp[ROW_SHELF] + "\n" + kRowHelp[ROW_DCS] +
                          gap + kRowHelp[ROW_COUNTDOWN] + "\n" +
                          kRowHelp[ROW_BCD] + "\n" + kOnlineHelp + gap +
                          kSplitHelp;
  legend_->SetLabel(legend);
  legend_->Wrap(width);
  Layout();
}

// Finds the help for the place under the mouse by the same arithmetic that draws the cards. At 70
// pixels below a card's top the row is (70 - 30 - 26) / 26 = 0, Main; at 190 it is 5, the bottom
// margin, which has no help. Card headers, gaps and unmonitored cards have none either.
void ChainPanel::OnMotion(wxMouseEvent& event) {
  // Mouse positions are relative to the visible window, card rectangles to the whole scrolled
  // area.
  const wxPoint at = cards_->CalcUnscrolledPosition(event.GetPosition());
  wxString help;
  for (size_t i = 0; i < shown_.size() && help.empty(); ++i) {
    const wxRect card = CardRect(i);
    if (!shown_[i].second || !card.Contains(at)) continue;
    const int top = card.y + kHeader;
    if (at.y >= top && at.y < top + kSideHeader) {
      help = kOnlineHelp;
    } else if (at.y >= top + kSideHeader) {
      const int row = (at.y - top - kSideHeader) / kLine;
      if (row < kRows) help = kRowHelp[row];
    }
  }
  // Setting the same tip again would restart its delay at every move.
  if (help != shown_help_) {
    shown_help_ = help;
    if (help.empty()) {
      cards_->UnsetToolTip();
    } else {
      cards_->SetToolTip(help);
    }
  }
  event.Skip();
}

// Either argument may be null. Platforms of the switching network enter with a null chain
// platform, which the chain network then fills in where it has the id: with 1, 2, 3 on the
// switches and 1, 3 in the chains, platform 2 keeps null and gets the unmonitored card. An id
// known to the chains alone is added too. seen_ is left as it is, so event counts survive a change
// of network.
void ChainPanel::ShowNetwork(const kxRadioNetwork* chains,
                             const Network* switching) {
  switching_ = switching;
  std::map<unsigned long, const kxRadioPlatform*> platforms;
  if (switching) {
    for (Network::PlatformMap::const_iterator it =
             switching->GetPlatformsBegin();
         it != switching->GetPlatformsEnd(); ++it) {
      platforms[it->first] = nullptr;
    }
  }
  if (chains) {
    for (kxRadioNetwork::PlatformMap::const_iterator it =
             chains->GetPlatformsBegin();
         it != chains->GetPlatformsEnd(); ++it) {
      platforms[it->first] = it->second;
    }
    title_->SetLabel(wxString::Format("Transmission chains of %s%s",
                                      chains->GetLabel(),
                                      chains->IsSplit() ? " (split)" : ""));
  } else {
    title_->SetLabel("Transmission chains: none configured for this network");
  }
  // The map hands the platforms over sorted by id, which becomes the order of the cards.
  shown_.assign(platforms.begin(), platforms.end());
  Relayout();
}

size_t ChainPanel::CountMonitored() const {
  return static_cast<size_t>(std::count_if(
      shown_.begin(), shown_.end(),
      [](const std::pair<unsigned long, const kxRadioPlatform*>& entry) {
        return entry.second != nullptr;
      }));
}

// Called for platforms of every watched network; those not on view are counted but cause no
// redraw.
void ChainPanel::PlatformChanged(const kxRadioPlatform* platform,
                                 const wxString& kind) {
  Seen& seen = seen_[platform];
  const bool online = platform->GetOnlineSide();
  // The first event of a platform only sets the side to compare with. Events that find P, P, Q, P
  // count two changes.
  if (seen.events && online != seen.online) ++online_changes_;
  ++seen.events;
  seen.last = kind;
  seen.online = online;
  // The card that was latest is redrawn as well, or it would keep its highlighted border.
  const kxRadioPlatform* before = latest_;
  latest_ = platform;
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i].second &&
        (shown_[i].second == platform || shown_[i].second == before)) {
      wxRect card = CardRect(i);
      // RefreshRect wants window coordinates, so the card's place is shifted by the scroll
      // position. The extra pixel around it covers the thicker border of the latest card.
      card.SetPosition(cards_->CalcScrolledPosition(card.GetPosition()));
      cards_->RefreshRect(card.Inflate(1));
    }
  }
}

// A client width of 1000 gives (1000 - 10) / 480 = 2 cards. Below 490 the division gives 0, which
// is raised to 1 because callers divide by the result; the canvas then scrolls sideways.
int ChainPanel::CardsAcross() const {
  return std::max(
      1, (cards_->GetClientSize().x - kCardGap) / (kCardWidth + kCardGap));
}

void ChainPanel::Relayout() {
  const int across = CardsAcross();
  // Rounds up to whole rows: 5 cards, 2 across, give (5 + 1) / 2 = 3. No cards give 0 rows.
  const int down = (static_cast<int>(shown_.size()) + across - 1) / across;
  cards_->SetVirtualSize(kCardGap + across * (kCardWidth + kCardGap),
                         kCardGap + down * (kCardHeight + kCardGap));
  cards_->Refresh();
}

// Place of a card in the unscrolled area, filled row by row. With 2 across, index 3 is column 1,
// row 1, and starts at x = 10 + 480 = 490, y = 10 + 208 = 218.
wxRect ChainPanel::CardRect(size_t index) const {
  const int across = CardsAcross();
  const int i = static_cast<int>(index);
  return wxRect(kCardGap + (i % across) * (kCardWidth + kCardGap),
                kCardGap + (i / across) * (kCardHeight + kCardGap), kCardWidth,
                kCardHeight);
}

void ChainPanel::OnPaintCards() {
  wxPaintDC dc(cards_);
  // Moves the DC's origin by the scroll position, so the cards can be drawn at the coordinates
  // CardRect gives.
  cards_->DoPrepareDC(dc);
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (shown_[i].second) {
      DrawCard(dc, CardRect(i), shown_[i].first, *shown_[i].second);
    } else {
      DrawUnmonitoredCard(dc, CardRect(i), shown_[i].first);
    }
  }
}

wxString ChainPanel::PlatformName(unsigned long id) const {
  // The chains file numbers its platforms by their positions in the
  // switching network of the same id.
  if (switching_) {
    // An id that the switching network lacks, or no switching network at all, gets the plain
    // numbered name below.
    Network::PlatformMap::const_iterator found = switching_->FindPlatform(id);
    if (found != switching_->GetPlatformsEnd()) {
      return wxString::Format("%lu  %s", id, found->second->GetName());
    }
  }
  return wxString::Format("Platform %lu", id);
}

// Stands in for a platform without chain data. The dashed border and grey text keep it apart from
// a card whose flags are merely off.
void ChainPanel::DrawUnmonitoredCard(wxDC& dc, const wxRect& card,
                                     unsigned long id) const {
  dc.SetPen(wxPen(kCardBorder, 1, wxPENSTYLE_SHORT_DASH));
  dc.SetBrush(wxBrush(wxColour(0xfa, 0xfa, 0xfa)));
  dc.DrawRoundedRectangle(card, 6);
  const wxFont normal = cards_->GetFont();
  dc.SetFont(normal.Bold());
  dc.SetTextForeground(kMutedText);
  dc.DrawText(PlatformName(id), card.x + 10, card.y + 7);
  dc.DrawText("Not monitored", card.x + 10, card.y + kHeader + 20);
  dc.SetFont(normal.Smaller());
  dc.DrawText(wxString::Format(
                  "The chains file has no platform %lu for this network:", id),
              card.x + 10, card.y + kHeader + 46);
  dc.DrawText("nothing here tells its main/reserve, DCS, shelf or BCD state.",
              card.x + 10, card.y + kHeader + 64);
}

void ChainPanel::DrawCard(wxDC& dc, const wxRect& card, unsigned long id,
                          const kxRadioPlatform& platform) const {
  // Compared by address: latest_ is the platform whose event came last, and its card gets the
  // thicker blue border.
  const bool latest = &platform == latest_;
  dc.SetPen(wxPen(latest ? kLatestBorder : kCardBorder, latest ? 2 : 1));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRoundedRectangle(card, 6);

  const wxFont normal = cards_->GetFont();
  dc.SetFont(normal.Bold());
  dc.SetTextForeground(*wxBLACK);
  dc.DrawText(PlatformName(id), card.x + 10, card.y + 7);

  // Looked up with find, since this method is const and operator[] would add an entry for a
  // platform that has had no event.
  std::map<const kxRadioPlatform*, Seen>::const_iterator seen =
      seen_.find(&platform);
  const wxString events =
      seen == seen_.end()
          ? wxString("no events yet")
          : wxString::Format("%lu events, last %s", seen->second.events,
                             seen->second.last);
  dc.SetFont(normal.Smaller());
  dc.SetTextForeground(kMutedText);
  const wxSize extent = dc.GetTextExtent(events);
  // Set against the right edge by its measured width, as the text grows with the count.
  dc.DrawText(events, card.GetRight() - 10 - extent.x, card.y + 9);

  const int top = card.y + kHeader;
  // The labels use the small font and grey still set from the event text, and the same 26-pixel
  // steps as DrawSide, so that each stands beside its row.
  for (int row = 0; row < kRows; ++row) {
    dc.DrawText(kRowLabels[row], card.x + 10,
                top + kSideHeader + row * kLine + 5);
  }
  const wxRect side_p(card.x + kLabelWidth, top, kSideWidth,
                      kSideHeader + kRows * kLine);
  DrawSide(dc, side_p, true, platform);
  const wxRect side_q(side_p.x + kSideWidth + kSideGap, top, kSideWidth,
                      side_p.height);
  DrawSide(dc, side_q, false, platform);
}

// Draws one side's column; side is true for P and false for Q, as in the platform's own calls. y
// moves down one line for each row even when a device is missing, so the rows stay level with the
// labels and with the other side.
void ChainPanel::DrawSide(wxDC& dc, const wxRect& area, bool side,
                          const kxRadioPlatform& platform) const {
  const bool online = platform.GetOnlineSide() == side;
  const wxFont normal = cards_->GetFont();
  const int left = area.x + 4;
  // A frame drawn dashed, like the badge, marks the default side.
  const bool read = OnlineSideIsRead(platform);
  if (online) {
    dc.SetPen(wxPen(BoardStyle::kGood, read ? 2 : 1,
                    read ? wxPENSTYLE_SOLID : wxPENSTYLE_SHORT_DASH));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRoundedRectangle(area, 5);
  }
  dc.SetFont(normal.Bold());
  dc.SetTextForeground(online ? *wxBLACK : kMutedText);
  dc.DrawText(side ? "Side P" : "Side Q", left, area.y + 5);
  dc.SetFont(normal.Smaller());
  if (online) {
    // Starts right of the side's name and is 182 - 62 = 120 wide, which leaves 4 pixels before the
    // frame.
    const wxRect badge(area.x + 58, area.y + 4, area.width - 62, kLine - 8);
    if (read) {
      BoardStyle::DrawChip(dc, badge, "ON AIR", BoardStyle::kGood, true);
    } else {
      BoardStyle::DrawOutlinedChip(dc, badge, "ON AIR (default)",
                                   BoardStyle::kGood);
    }
  }

  int y = area.y + kSideHeader;
  const int chip = kLine - 6;
  const bool main = platform.IsMainOnline(side);
  // Lit in both cases, since main and reserve are both states worth seeing; only text and colour
  // differ.
  BoardStyle::DrawChip(dc, wxRect(left, y, 80, chip), main ? "MAIN" : "RESERVE",
                       main ? BoardStyle::kGood : BoardStyle::kWarn, true);

  y += kLine;
  const bool dcs = platform.GetDcs(side).driver != 0;
  if (dcs) {
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText(wxString::Format("input %lu   trigger %lu   ECD %lu",
                                 platform.GetDCSInput(side),
                                 platform.GetDCSTrigger(side),
                                 platform.GetDCSECD(side)),
                left, y + 3);
  } else {
    DrawQuietText(dc, "no DCS", left, y + 3);
  }

  y += kLine;
  // Without a DCS this row stays blank, as the row above already says so.
  if (dcs) {
    const unsigned long countdown = platform.GetDCSCountdown(side);
    BoardStyle::DrawChip(dc, wxRect(left, y, 100, chip),
                         wxString::Format("countdown %lu", countdown),
                         BoardStyle::kWarn, countdown != 0);
  }

  y += kLine;
  // The first driver decides whether a shelf is configured, the same test that OnlineSideIsRead
  // uses.
  if (platform.GetTxShelf(side).driver[0] == 0) {
    DrawQuietText(dc, "no shelf", left, y + 3);
  } else {
    // The revertive group: what the shelf reports, not what was commanded.
    BoardStyle::DrawChip(dc, wxRect(left, y, 54, chip), "LOCAL",
                         BoardStyle::kGood,
                         platform.IsTxShelfLocal(side, false));
    // The three chips take 54, 58 and 56 pixels with gaps of 4, ending at 176 from left, just
    // inside the column. They are lit independently, so more than one can be on.
    BoardStyle::DrawChip(dc, wxRect(left + 58, y, 58, chip), "REMOTE",
                         BoardStyle::kWarn,
                         platform.IsTxShelfRemote(side, false));
    BoardStyle::DrawChip(dc, wxRect(left + 120, y, 56, chip), "FORCED",
                         BoardStyle::kAlarm,
                         platform.IsTxShelfForced(side, false));
  }

  y += kLine;
  const kxRadioPlatform::bcd_co& bcd = platform.GetBCD(side);
  // Leaving early is possible only because BCD is the last row; a row added after it would be lost
  // for sides without a BCD.
  if (bcd.revertive_driver == 0 && bcd.command_driver == 0) {
    DrawQuietText(dc, "no BCD", left, y + 3);
    return;
  }
  // The status GPI comes with the status device, the three commands with
  // the command device.
  if (bcd.revertive_driver != 0) {
    BoardStyle::DrawChip(dc, wxRect(left, y, 40, chip), "sel Q",
                         BoardStyle::kWarn, platform.IsBCDSelectedToQ(side));
  }
  // Each chip has a fixed place, so with a command device alone the space of "sel Q" stays empty
  // and the others still line up from card to card.
  if (bcd.command_driver != 0) {
    BoardStyle::DrawChip(dc, wxRect(left + 44, y, 44, chip), "pref Q",
                         BoardStyle::kWarn, platform.IsBCDPreferedToQ(side));
    BoardStyle::DrawChip(dc, wxRect(left + 92, y, 40, chip), "frc P",
                         BoardStyle::kAlarm, platform.IsBCDForcedToP(side));
    BoardStyle::DrawChip(dc, wxRect(left + 136, y, 40, chip), "frc Q",
                         BoardStyle::kAlarm, platform.IsBCDForcedToQ(side));
  }
}
