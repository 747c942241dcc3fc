/*
 * Paints the cards straight from the platforms' current state and keeps no copy of it, so a change
 * shows once its card is refreshed. Relayout sizes the scrolled area from the watch's rows, and
 * CardRect turns a row's index into its place there; painting, tooltips, refreshing and scrolling
 * all go through CardRect and so agree. Those places are in unscrolled coordinates: mouse
 * positions are converted to them, and rectangles to refresh are converted back. PlatformChanged
 * repaints single cards, while Open also moves the frame and the view.
 */
#include "ChainCards.h"

#include <algorithm>

#include <wx/dcclient.h>

#include <kxzizizirolib.h>

#include "BoardStyle.h"
#include "ChainState.h"

namespace {

// Across a card: 84 for the labels and two sides of 182 with 10 between them make 458, which
// leaves 12 at the right edge.
const int kCardWidth = 470;
const int kCardGap = 10;
const int kHeader = 30;
const int kLabelWidth = 84;
const int kSideWidth = 182;
const int kSideGap = 10;
const int kSideHeader = 26;
const int kLine = 26;
// The order of the rows from top to bottom. It indexes kRowLabels and kRowHelp, OnMotion derives
// it from the pointer's height, and DrawSide draws its rows in the same order, so a new or moved
// row has to be changed in all of them.
enum { ROW_MAIN, ROW_DCS, ROW_COUNTDOWN, ROW_SHELF, ROW_BCD, kRows };
// 30 + 26 + 5 * 26 + 12 = 198 pixels; the last 12 are a margin below the BCD row.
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
    "ON AIR (assumed), dashed: nothing configured tells it, or the side it "
    "names has nothing configured.";
const char* const kSplitHelp =
    "split: the chains file marks the network as split.";

const wxColour kCardBorder(0xc8, 0xc8, 0xc8);
const wxColour kLatestBorder(0x2a, 0x6f, 0xb0);
const wxColour kMutedText(0x70, 0x70, 0x70);

// side is true for P and false for Q, as in the platform's own queries. DrawSide and the tooltip
// share this text, so the tooltip gives whole what the card may shorten.
wxString DcsText(const kxRadioPlatform& platform, bool side) {
  return wxString::Format(
      "input %lu   trigger %lu   ECD %lu", platform.GetDCSInput(side),
      platform.GetDCSTrigger(side), platform.GetDCSECD(side));
}

void DrawQuietText(wxDC& dc, const wxString& text, int x, int y) {
  dc.SetTextForeground(BoardStyle::kOffText);
  dc.DrawText(text, x, y);
}

}  // namespace

ChainCards::ChainCards(wxWindow* parent, const ChainWatch* watch)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxBORDER_THEME),
      watch_(watch),
      opened_(0) {
  // Scrolls in units of 10 pixels both ways; Open has to convert its pixels to these units.
  BoardStyle::SetUpCanvas(
      this, 10, 10, [this] { OnPaint(); }, [this] { Relayout(); });
  Bind(wxEVT_MOTION, &ChainCards::OnMotion, this);
}

wxString ChainCards::Legend() {
  const wxString gap("  ");
  // Built from the same texts as the tooltips, so that the two cannot differ. Rows with short help
  // share a line; BCD has one to itself.
  return "Filled: on; grey: off." + gap + kRowHelp[ROW_MAIN] + gap +
         kRowHelp[ROW_SHELF] + "\n" + kRowHelp[ROW_DCS] + gap +
         kRowHelp[ROW_COUNTDOWN] + "\n" + kRowHelp[ROW_BCD] + "\n" +
         kOnlineHelp + gap + kSplitHelp;
}

void ChainCards::OnMotion(wxMouseEvent& event) {
  // The event counts from the window's corner, the cards from the corner of the scrolled area.
  const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
  const std::vector<ChainWatch::Row>& rows = watch_->Rows();
  wxString help;
  for (size_t i = 0; i < rows.size() && help.empty(); ++i) {
    const wxRect card = CardRect(i);
    // A card that is not monitored has no rows to explain, so it gives no tooltip.
    if (!rows[i].platform || !card.Contains(at)) continue;
    const int top = card.y + kHeader;
    if (at.y < top) {
      // The whole name, since DrawCard may have had to shorten it.
      help = rows[i].name;
    } else if (at.y < top + kSideHeader) {
      help = kOnlineHelp;
    } else {
      // 60 pixels below the side header gives 60 / 26 = 2, the countdown row. The margin at the
      // foot of the card gives 5, which is kRows, and has to be kept from indexing kRowHelp.
      const int row = (at.y - top - kSideHeader) / kLine;
      if (row < kRows) help = kRowHelp[row];
      // The values, which a narrow side may have had to shorten.
      if (row == ROW_DCS || row == ROW_COUNTDOWN) {
        const kxRadioPlatform& platform = *rows[i].platform;
        for (bool side : {true, false}) {
          // A side without a DCS has no values to add; the card says "no DCS" there.
          if (platform.GetDcs(side).driver == 0) continue;
          help += wxString::Format("\nSide %s: %s, countdown %lu",
                                   side ? "P" : "Q", DcsText(platform, side),
                                   platform.GetDCSCountdown(side));
        }
      }
    }
  }
  // Also called with an empty text, which takes the tooltip off when the pointer is between cards.
  BoardStyle::ShowHelp(this, help, &shown_help_);
  event.Skip();
}

void ChainCards::PlatformChanged(const kxRadioPlatform* platform,
                                 const kxRadioPlatform* before) {
  const std::vector<ChainWatch::Row>& rows = watch_->Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The test for null comes first because before may be null, which would otherwise match every
    // card that is not monitored. The loop does not stop at the first match, as two different
    // cards may need redrawing: the one that gains the frame and the one that loses it.
    if (rows[i].platform &&
        (rows[i].platform == platform || rows[i].platform == before)) {
      wxRect card = CardRect(i);
      // RefreshRect wants window coordinates, so the scroll offset is taken off.
      card.SetPosition(CalcScrolledPosition(card.GetPosition()));
      // One pixel more on each side, because the 2 pixel frame reaches beyond the card's
      // rectangle.
      RefreshRect(card.Inflate(1));
    }
  }
}

void ChainCards::Open(unsigned long id) {
  // Kept even when no row has this id; then no card is framed. With 0 the frame goes back to the
  // platform of the latest event.
  opened_ = id;
  const std::vector<ChainWatch::Row>& rows = watch_->Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id != id) continue;
    int unit_x = 1, unit_y = 1;
    GetScrollPixelsPerUnit(&unit_x, &unit_y);
    const wxRect card = CardRect(i);
    // Scroll takes units, not pixels. A card in the second line is at y = 218, so (218 - 10) / 10
    // = 20 units scroll by 200 pixels and leave its top 18 below the window's edge. The lower
    // bound of 1 guards the division against a direction that does not scroll, whose unit is 0.
    Scroll(0, (card.y - kCardGap) / std::max(1, unit_y));
  }
  Refresh();
}

int ChainCards::CardsAcross() const {
  // A client width of 1280 gives (1280 - 10) / 480 = 2 cards. At least one is kept in a narrower
  // window, since Relayout and CardRect divide by the result.
  return std::max(1, (GetClientSize().x - kCardGap) / (kCardWidth + kCardGap));
}

void ChainCards::Relayout() {
  const int across = CardsAcross();
  const int count = static_cast<int>(watch_->Rows().size());
  // Rounded up, so that a last line partly filled still counts: 5 cards, 2 across, need (5 + 1) /
  // 2 = 3 lines and 10 + 3 * 208 = 634 pixels of height.
  const int down = (count + across - 1) / across;
  SetVirtualSize(kCardGap + across * (kCardWidth + kCardGap),
                 kCardGap + down * (kCardHeight + kCardGap));
  Refresh();
}

wxRect ChainCards::CardRect(size_t index) const {
  const int across = CardsAcross();
  const int i = static_cast<int>(index);
  // Cards fill a line from left to right before the next begins. With 2 across, index 3 lands at x
  // = 10 + 480 = 490 and y = 10 + 208 = 218.
  return wxRect(kCardGap + (i % across) * (kCardWidth + kCardGap),
                kCardGap + (i / across) * (kCardHeight + kCardGap), kCardWidth,
                kCardHeight);
}

void ChainCards::OnPaint() {
  wxPaintDC dc(this);
  // Moves the dc's origin by the scroll offset, so that everything below draws in the coordinates
  // of CardRect.
  DoPrepareDC(dc);
  const std::vector<ChainWatch::Row>& rows = watch_->Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].platform) {
      DrawCard(dc, CardRect(i), rows[i]);
    } else {
      DrawUnmonitoredCard(dc, CardRect(i), rows[i]);
    }
  }
}

void ChainCards::DrawUnmonitoredCard(wxDC& dc, const wxRect& card,
                                     const ChainWatch::Row& row) const {
  // Only opening frames this card: without a platform it can never be the one of the latest event.
  const bool opened = row.id == opened_;
  dc.SetPen(wxPen(opened ? kLatestBorder : kCardBorder, opened ? 2 : 1,
                  wxPENSTYLE_SHORT_DASH));
  dc.SetBrush(wxBrush(wxColour(0xfa, 0xfa, 0xfa)));
  dc.DrawRoundedRectangle(card, 6);
  const wxFont normal = GetFont();
  dc.SetFont(normal.Bold());
  dc.SetTextForeground(kMutedText);
  BoardStyle::DrawFitted(dc, row.name, card.x + 10, card.y + 7,
                         card.width - 20);
  dc.DrawText("Not monitored", card.x + 10, card.y + kHeader + 20);
  dc.SetFont(normal.Smaller());
  dc.DrawText(
      wxString::Format("The chains file has no platform %lu for this network:",
                       row.id),
      card.x + 10, card.y + kHeader + 46);
  dc.DrawText("nothing here tells its main/reserve, DCS, shelf or BCD state.",
              card.x + 10, card.y + kHeader + 64);
}

void ChainCards::DrawCard(wxDC& dc, const wxRect& card,
                          const ChainWatch::Row& row) const {
  const kxRadioPlatform& platform = *row.platform;
  // The card opened from the overview keeps its frame; otherwise the one of
  // the latest event is framed.
  const bool framed =
      opened_ ? row.id == opened_ : &platform == watch_->Latest();
  dc.SetPen(wxPen(framed ? kLatestBorder : kCardBorder, framed ? 2 : 1));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRoundedRectangle(card, 6);

  const ChainWatch::Seen* seen = watch_->Find(&platform);
  const wxString events =
      seen ? wxString::Format("%lu events, last %s", seen->events, seen->last)
           : wxString("no events yet");
  const wxFont normal = GetFont();
  dc.SetFont(normal.Smaller());
  dc.SetTextForeground(kMutedText);
  // The events text is measured and drawn first, in the small font, because the name gets only
  // what it leaves: with a text 150 wide, 470 - 30 - 150 = 290 pixels. The 30 are 10 at each edge
  // and 10 between the two.
  const wxSize extent = dc.GetTextExtent(events);
  dc.DrawText(events, card.GetRight() - 10 - extent.x, card.y + 9);

  dc.SetFont(normal.Bold());
  dc.SetTextForeground(*wxBLACK);
  BoardStyle::DrawFitted(dc, row.name, card.x + 10, card.y + 7,
                         card.width - 30 - extent.x);

  dc.SetFont(normal.Smaller());
  dc.SetTextForeground(kMutedText);
  const int top = card.y + kHeader;
  for (int line = 0; line < kRows; ++line) {
    dc.DrawText(kRowLabels[line], card.x + 10,
                top + kSideHeader + line * kLine + 5);
  }
  // The sides start at the header's lower edge and have the same height as the labels' rows, so
  // that each value stands beside its label.
  const wxRect side_p(card.x + kLabelWidth, top, kSideWidth,
                      kSideHeader + kRows * kLine);
  DrawSide(dc, side_p, true, platform);
  const wxRect side_q(side_p.x + kSideWidth + kSideGap, top, kSideWidth,
                      side_p.height);
  DrawSide(dc, side_q, false, platform);
}

void ChainCards::DrawSide(wxDC& dc, const wxRect& area, bool side,
                          const kxRadioPlatform& platform) const {
  // The platform names one side as online even when nothing tells it; whether the answer was read
  // or assumed is asked separately below.
  const bool online = platform.GetOnlineSide() == side;
  const wxFont normal = GetFont();
  const int left = area.x + 4;
  // A frame drawn dashed, like the badge, marks a side only assumed online.
  const bool read = ChainState::OnlineSideIsRead(platform);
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
    // Starts behind the "Side P" title and ends 4 pixels before the area's edge: 58 + (182 - 62) =
    // 178.
    const wxRect badge(area.x + 58, area.y + 4, area.width - 62, kLine - 8);
    if (read) {
      BoardStyle::DrawChip(dc, badge, "ON AIR", BoardStyle::kGood, true);
    } else {
      BoardStyle::DrawOutlinedChip(dc, badge, "ON AIR (assumed)",
                                   BoardStyle::kGood);
    }
  }

  int y = area.y + kSideHeader;
  const int chip = kLine - 6;
  const bool main = platform.IsMainOnline(side);
  // Lit in both states, since either one is a state to read: green for main, amber for reserve.
  BoardStyle::DrawChip(dc, wxRect(left, y, 80, chip), main ? "MAIN" : "RESERVE",
                       main ? BoardStyle::kGood : BoardStyle::kWarn, true);

  y += kLine;
  // Driver 0 stands for no DCS configured on this side. The countdown row depends on the same test
  // and stays empty without one.
  const bool dcs = platform.GetDcs(side).driver != 0;
  if (dcs) {
    dc.SetTextForeground(*wxBLACK);
    // Large values are shortened; the row's tooltip gives them whole.
    BoardStyle::DrawFitted(dc, DcsText(platform, side), left, y + 3,
                           area.width - 8);
  } else {
    DrawQuietText(dc, "no DCS", left, y + 3);
  }

  // y moves on by a line whether or not the row above drew anything; otherwise the later rows
  // would slip away from their labels.
  y += kLine;
  if (dcs) {
    const unsigned long countdown = platform.GetDCSCountdown(side);
    // At 0 no countdown runs, and the chip stays in its place in grey.
    BoardStyle::DrawChip(dc, wxRect(left, y, 100, chip),
                         wxString::Format("countdown %lu", countdown),
                         BoardStyle::kWarn, countdown != 0);
  }

  y += kLine;
  if (platform.GetTxShelf(side).driver[0] == 0) {
    DrawQuietText(dc, "no shelf", left, y + 3);
  } else {
    // The revertive group: what the shelf reports, not what was commanded.
    BoardStyle::DrawChip(dc, wxRect(left, y, 54, chip), "LOCAL",
                         BoardStyle::kGood,
                         platform.IsTxShelfLocal(side, false));
    BoardStyle::DrawChip(dc, wxRect(left + 58, y, 58, chip), "REMOTE",
                         BoardStyle::kWarn,
                         ChainState::IsRemote(platform, side));
    BoardStyle::DrawChip(dc, wxRect(left + 120, y, 56, chip), "FORCED",
                         BoardStyle::kAlarm,
                         platform.IsTxShelfForced(side, false));
  }

  y += kLine;
  const kxRadioPlatform::bcd_co& bcd = platform.GetBCD(side);
  // Only a side with neither device is said to have no BCD; with one of them, the chips of that
  // one are drawn.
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
  if (bcd.command_driver != 0) {
    // The places are fixed, so these three stay where they are when there is no status device and
    // "sel Q" is left out.
    BoardStyle::DrawChip(dc, wxRect(left + 44, y, 44, chip), "pref Q",
                         BoardStyle::kWarn, platform.IsBCDPreferedToQ(side));
    BoardStyle::DrawChip(dc, wxRect(left + 92, y, 40, chip), "frc P",
                         BoardStyle::kAlarm, platform.IsBCDForcedToP(side));
    BoardStyle::DrawChip(dc, wxRect(left + 136, y, 40, chip), "frc Q",
                         BoardStyle::kAlarm, platform.IsBCDForcedToQ(side));
  }
}
