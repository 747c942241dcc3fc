/*
 * Packs one small tile per platform into the window and fits their number across to its size.
 * shown_ lists the rows that pass the filter, as indexes into the watch's rows; Relayout rebuilds
 * it, so it has to run after the rows change and before anything else here uses them. Events
 * refresh single tiles, or lay all out again under the filter. A one-second timer runs while marks
 * of recent changes have to be taken off. OnPaint notes in painted_ the state each tile was drawn
 * with, and CountStale compares that with the present one.
 */
#include "ChainOverview.h"

#include <algorithm>

#include <wx/dcclient.h>

#include <kxzizizirolib.h>

#include "BoardStyle.h"
#include "ChainState.h"

namespace {

// Small enough that a 1280x1024 screen holds eight across and seven down,
// large enough for a name and two lines of state in the small font.
const int kTileMinWidth = 128;
// Wider tiles show longer names, as long as the network still fits.
const int kTileMaxWidth = 260;
// Holds the name at 3, a line of chips at 21 and another at 39, each chip 15 high, which leaves 4
// pixels at the bottom.
const int kTileHeight = 58;
const int kGap = 6;
const int kBar = 5;  // the level's colour down the tile's left edge

const wxColour kTileBorder(0xc8, 0xc8, 0xc8);
const wxColour kRecent(0x2a, 0x6f, 0xb0);
const wxColour kMutedText(0x70, 0x70, 0x70);

// A pale tint of the level's colour, so that the tile's text stays black.
wxColour Tint(const wxColour& colour, double amount) {
  // Moves each channel towards white: amount 0 gives white, 1 the colour itself. At 0.35 a channel
  // of 41 becomes 255 - 214 * 0.35 = 180.
  const auto mix = [amount](unsigned char channel) {
    return static_cast<unsigned char>(255 - (255 - channel) * amount);
  };
  return wxColour(mix(colour.Red()), mix(colour.Green()), mix(colour.Blue()));
}

}  // namespace

ChainOverview::ChainOverview(wxWindow* parent, const ChainWatch* watch,
                             TileChosen on_tile)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxBORDER_THEME),
      watch_(watch),
      on_tile_(on_tile),
      needing_look_(false),
      paints_(0) {
  // A horizontal rate of 0 keeps the overview from scrolling sideways; the tiles are sized to the
  // width instead.
  BoardStyle::SetUpCanvas(
      this, 0, 8, [this] { OnPaint(); }, [this] { Relayout(); });
  Bind(wxEVT_MOTION, &ChainOverview::OnMotion, this);
  Bind(wxEVT_LEFT_DOWN, &ChainOverview::OnClick, this);
  // Bound on the timer itself, so its ticks do not pass through the canvas's own events.
  recent_timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnRecentTick(); });
}

wxString ChainOverview::Legend() {
  return "A tile per platform: its online side, then main or RES (reserve) "
         "on sides P and Q. Green: normal; amber: reserve, remote control, a "
         "countdown or a change-over on Q; red: forced; grey, dashed: not "
         "monitored.  Framed in blue: changed in the last 5 s.  Click a tile "
         "for its card.";
}

bool ChainOverview::NeedsLook(const ChainWatch::Row& row) const {
  // A platform that is not monitored has no state to judge, so it never needs a look and the
  // filter hides it.
  return row.platform && ChainState::Of(*row.platform) != ChainState::GOOD;
}

void ChainOverview::Refilter() {
  shown_.clear();
  const std::vector<ChainWatch::Row>& rows = watch_->Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Stores the row's index, not the row. The order of the rows is kept.
    if (!needing_look_ || NeedsLook(rows[i])) shown_.push_back(i);
  }
}

void ChainOverview::SetFilter(bool needing_look) {
  needing_look_ = needing_look;
  Relayout();
}

void ChainOverview::Relayout() {
  // Has to come first: Across, and with it the height, depends on the number of tiles shown.
  Refilter();
  // The rows may hold other platforms now, at addresses seen before.
  painted_.clear();
  const int across = Across();
  const int down = (static_cast<int>(shown_.size()) + across - 1) / across;
  // Only the height is set. 20 tiles, 8 across, need (20 + 7) / 8 = 3 lines and 6 + 3 * 64 = 198
  // pixels.
  SetVirtualSize(-1, kGap + down * (kTileHeight + kGap));
  Refresh();
}

int ChainOverview::Across() const {
  const wxSize room = GetClientSize();
  // The result is at least 1 even before the window has a size, since the callers divide by it.
  const int most = std::max(1, (room.x - kGap) / (kTileMinWidth + kGap));
  // As few columns as show every tile without scrolling, but no tile wider
  // than kTileMaxWidth; never more than the narrowest tiles allow.
  const int down = std::max(1, (room.y - kGap) / (kTileHeight + kGap));
  const int tiles = static_cast<int>(shown_.size());
  const int needed = (tiles + down - 1) / down;
  const int narrow =
      (room.x - kGap + kTileMaxWidth + kGap - 1) / (kTileMaxWidth + kGap);
  // With 100 tiles in 1280 x 900, 9 columns are the most and 13 lines fit; needed is 112 / 13 = 8
  // and narrow is 1539 / 266 = 5, so 8 columns are used. When even the narrowest tiles do not all
  // fit, most wins and the overview scrolls.
  return std::min(most, std::max({1, needed, narrow}));
}

int ChainOverview::TileWidth() const {
  // The tiles share the width out, so that a row ends at the right edge.
  return std::max(kTileMinWidth, (GetClientSize().x - kGap) / Across() - kGap);
}

wxRect ChainOverview::TileRect(size_t index) const {
  const int across = Across();
  const int i = static_cast<int>(index);
  const int width = TileWidth();
  return wxRect(kGap + (i % across) * (width + kGap),
                kGap + (i / across) * (kTileHeight + kGap), width, kTileHeight);
}

// Gives a position in shown_, not in the watch's rows; callers go through shown_ to reach the row.
// The result is -1 in a gap or beyond the last tile.
int ChainOverview::TileAt(const wxPoint& scrolled) const {
  const wxPoint at = CalcUnscrolledPosition(scrolled);
  for (size_t i = 0; i < shown_.size(); ++i) {
    if (TileRect(i).Contains(at)) return static_cast<int>(i);
  }
  return -1;
}

size_t ChainOverview::CountVisible() const {
  const wxRect view(CalcUnscrolledPosition(wxPoint(0, 0)), GetClientSize());
  size_t visible = 0;
  for (size_t i = 0; i < shown_.size(); ++i) {
    // Counts a tile only when the whole of it lies in the view, not when an edge cuts it.
    if (view.Contains(TileRect(i))) ++visible;
  }
  return visible;
}

size_t ChainOverview::TilesPerScreen() const {
  // Counts room, not tiles: the narrowest tiles that fit at once, whatever the network holds. 1280
  // x 900 gives 13 lines of 9, that is 117. A window too low for one line gives 0.
  const int down = (GetClientSize().y - kGap) / (kTileHeight + kGap);
  const int most =
      std::max(1, (GetClientSize().x - kGap) / (kTileMinWidth + kGap));
  return static_cast<size_t>(std::max(0, down) * most);
}

void ChainOverview::PlatformChanged(const kxRadioPlatform* platform,
                                    bool changed) {
  // Every event redraws its tile: the first ones after a platform starts
  // bring its state, though they are no change to mark. Under the filter an
  // event may bring a tile in or take it out.
  if (needing_look_) {
    // Goes through the whole layout, as one tile more or less moves all those after it.
    Relayout();
  } else {
    const std::vector<ChainWatch::Row>& rows = watch_->Rows();
    for (size_t i = 0; i < shown_.size(); ++i) {
      if (rows[shown_[i]].platform != platform) continue;
      wxRect tile = TileRect(i);
      tile.SetPosition(CalcScrolledPosition(tile.GetPosition()));
      // The 3 pixel pen of a recent tile draws beyond its rectangle, so the area refreshed is a
      // little larger.
      RefreshRect(tile.Inflate(2));
    }
  }
  // Not started again while it runs: that would begin its second anew, and a steady flow of events
  // could put the tick off for good.
  if (changed && !recent_timer_.IsRunning()) recent_timer_.Start(1000);
}

void ChainOverview::OnRecentTick() {
  // Taken once, so that all rows are judged at the same moment.
  const ChainWatch::Clock::time_point now = ChainWatch::Clock::now();
  bool any = false;
  for (const ChainWatch::Row& row : watch_->Rows()) {
    any = any || (row.platform && watch_->IsRecent(row.platform, now));
  }
  // The paint after the last mark expired takes it off.
  Refresh();
  // Stopping after the refresh is enough, since a mark that has expired by now is expired at the
  // paint too. The next change starts the timer again.
  if (!any) recent_timer_.Stop();
}

void ChainOverview::OnMotion(wxMouseEvent& event) {
  const int index = TileAt(event.GetPosition());
  wxString help;
  if (index >= 0) {
    const ChainWatch::Row& row = watch_->Rows()[shown_[index]];
    help = row.name;
    // Has to be asked before Reasons, which needs a platform.
    if (!row.platform) {
      help += ": not monitored";
    } else {
      const wxString reasons = ChainState::Reasons(*row.platform);
      help += reasons.empty() ? wxString(": normal") : ": " + reasons;
    }
    help += "\nClick for the platform's card.";
  }
  // An empty text, between the tiles, takes the tooltip off.
  BoardStyle::ShowHelp(this, help, &shown_help_);
  event.Skip();
}

void ChainOverview::OnClick(wxMouseEvent& event) {
  const int index = TileAt(event.GetPosition());
  // Hands over the row's id, the value ChainCards::Open looks for, not the tile's position, which
  // changes with the filter.
  if (index >= 0 && on_tile_) on_tile_(watch_->Rows()[shown_[index]].id);
  event.Skip();
}

void ChainOverview::OnPaint() {
  wxPaintDC dc(this);
  DoPrepareDC(dc);
  ++paints_;
  const ChainWatch::Clock::time_point now = ChainWatch::Clock::now();
  const std::vector<ChainWatch::Row>& rows = watch_->Rows();
  if (shown_.empty()) {
    dc.SetTextForeground(kMutedText);
    dc.DrawText(needing_look_ ? "No platform needs a look."
                              : "No platforms in this network.",
                kGap + 4, kGap + 4);
    return;
  }
  // Only the tiles in the update region reach the screen.
  const wxRegion update = GetUpdateRegion();
  // Every tile is drawn and the dc clips what lies outside the region, so the region matters only
  // for what may be noted as painted.
  for (size_t i = 0; i < shown_.size(); ++i) {
    const wxRect tile = TileRect(i);
    DrawTile(dc, tile, rows[shown_[i]], now);
    const kxRadioPlatform* platform = rows[shown_[i]].platform;
    wxRect on_screen = tile;
    on_screen.SetPosition(CalcScrolledPosition(tile.GetPosition()));
    // Only a tile that lies wholly in the region is noted. One repainted in part may still show an
    // older state in the rest, and counting it as up to date would hide that from CountStale.
    if (platform && update.Contains(on_screen) == wxInRegion) {
      painted_[platform] = ChainState::Look(*platform);
    }
  }
}

size_t ChainOverview::CountStale() const {
  size_t stale = 0;
  for (size_t index : shown_) {
    const kxRadioPlatform* platform = watch_->Rows()[index].platform;
    if (!platform) continue;
    std::map<const kxRadioPlatform*, unsigned>::const_iterator found =
        painted_.find(platform);
    // A tile without an entry has not been painted whole since the last Relayout and counts as
    // stale, as does one whose state has changed since.
    if (found == painted_.end() ||
        found->second != ChainState::Look(*platform)) {
      ++stale;
    }
  }
  return stale;
}

void ChainOverview::DrawTile(wxDC& dc, const wxRect& tile,
                             const ChainWatch::Row& row,
                             ChainWatch::Clock::time_point now) const {
  const wxFont normal = GetFont();
  const wxFont small = normal.Smaller();
  const int left = tile.x + kBar + 6;
  // What is left for text and chips: a tile 153 wide gives 152 - 11 - 4 = 137.
  const int width = tile.GetRight() - left - 4;
  if (!row.platform) {
    dc.SetPen(wxPen(kTileBorder, 1, wxPENSTYLE_SHORT_DASH));
    dc.SetBrush(wxBrush(wxColour(0xfa, 0xfa, 0xfa)));
    dc.DrawRoundedRectangle(tile, 4);
    dc.SetFont(normal.Bold());
    dc.SetTextForeground(kMutedText);
    BoardStyle::DrawFitted(dc, row.name, left, tile.y + 4, width);
    dc.SetFont(small);
    dc.DrawText("not monitored", left, tile.y + 24);
    return;
  }
  const kxRadioPlatform& platform = *row.platform;
  const ChainState::Level level = ChainState::Of(platform);
  const wxColour colour = ChainState::Colour(level);
  const bool recent = watch_->IsRecent(&platform, now);
  // The blue frame of a recent change takes the place of the level's frame; the bar and the tint
  // still show the level.
  dc.SetPen(recent ? wxPen(kRecent, 3)
                   : wxPen(level == ChainState::GOOD ? kTileBorder : colour,
                           level == ChainState::GOOD ? 1 : 2));
  dc.SetBrush(
      wxBrush(level == ChainState::GOOD ? *wxWHITE : Tint(colour, 0.35)));
  dc.DrawRoundedRectangle(tile, 4);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(colour));
  dc.DrawRectangle(tile.x + 2, tile.y + 2, kBar, tile.height - 4);

  dc.SetFont(normal.Bold());
  dc.SetTextForeground(*wxBLACK);
  BoardStyle::DrawFitted(dc, row.name, left, tile.y + 3, width);

  // The online side, dashed when it is only assumed.
  dc.SetFont(small);
  const bool online = platform.GetOnlineSide();
  const bool read = ChainState::OnlineSideIsRead(platform);
  const wxString on_air = read ? (online ? "ON AIR P" : "ON AIR Q")
                               : (online ? "P assumed" : "Q assumed");
  // Measured in the small font just set. The 10 extra pixels cover the 8 that the chip keeps free
  // around its label, so the label is shortened only when the tile itself is too narrow.
  const wxRect air(left, tile.y + 21,
                   std::min(width, dc.GetTextExtent(on_air).x + 10), 15);
  if (read) {
    BoardStyle::DrawChip(dc, air, on_air, BoardStyle::kGood, true);
  } else {
    BoardStyle::DrawOutlinedChip(dc, air, on_air, BoardStyle::kGood);
  }
  // Control of the online side's shelf: forced outranks remote.
  wxString control;
  wxColour control_colour = BoardStyle::kWarn;
  // Looks at both sides, P first. A forced side ends the search and replaces a remote one found
  // before it: P remote and Q forced shows FORCED Q, while both remote shows REMOTE P.
  for (bool side : {true, false}) {
    if (ChainState::IsForced(platform, side)) {
      control = side ? "FORCED P" : "FORCED Q";
      control_colour = BoardStyle::kAlarm;
      break;
    }
    if (control.empty() && ChainState::IsRemote(platform, side)) {
      control = side ? "REMOTE P" : "REMOTE Q";
    }
  }
  if (!control.empty()) {
    // Takes the rest of the line beside the online chip, where a long label is shortened.
    BoardStyle::DrawChip(dc,
                         wxRect(air.GetRight() + 4, air.y,
                                tile.GetRight() - air.GetRight() - 8, 15),
                         control, control_colour, true);
  }

  // Main or reserve on each side.
  const int half = (width - 4) / 2;
  // Only RES is lit. Main is drawn in the quiet grey, so that a side on reserve stands out among
  // many tiles. A width of 137 gives each side (137 - 4) / 2 = 66 pixels.
  for (bool side : {true, false}) {
    const bool main = platform.IsMainOnline(side);
    const wxString label =
        wxString(side ? "P " : "Q ") + (main ? "main" : "RES");
    BoardStyle::DrawChip(
        dc, wxRect(side ? left : left + half + 4, tile.y + 39, half, 15), label,
        main ? BoardStyle::kGood : BoardStyle::kWarn, !main);
  }
}
