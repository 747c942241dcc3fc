// The compact view of a network's chains: a tile per platform in position
// order with its name, its online side, main or reserve on each side and
// any remote or forced control, coloured by how urgently it needs a look.
// A tile whose state changed within the last seconds is marked; a filter
// keeps only the tiles that need a look. A click asks for the platform's
// card.
#ifndef KXZ_BOARD_CHAINOVERVIEW_H
#define KXZ_BOARD_CHAINOVERVIEW_H

#include <functional>
#include <map>
#include <vector>

#include <wx/scrolwin.h>
#include <wx/string.h>
#include <wx/timer.h>

#include "ChainWatch.h"

class wxDC;

// Reads the platforms of the watch at every paint; the watch must outlive
// the canvas.
class ChainOverview : public wxScrolledCanvas {
 public:
  // Told the position of the platform whose tile was clicked.
  typedef std::function<void(unsigned long id)> TileChosen;

  ChainOverview(wxWindow* parent, const ChainWatch* watch, TileChosen on_tile);

  // After the watch's rows changed.
  void Relayout();
  // Keeps only the platforms that need a look (amber or red), or all.
  void SetFilter(bool needing_look);
  // A platform's event arrived; changed tells whether its tile's state did
  // since the platform's previous event.
  void PlatformChanged(const kxRadioPlatform* platform, bool changed);
  // Tiles wholly inside the visible area.
  size_t CountVisible() const;
  // How many tiles one screen of the canvas holds at most, at its present
  // size.
  size_t TilesPerScreen() const;
  // Paints done since the canvas was made.
  unsigned long GetPaints() const { return paints_; }
  // Tiles whose pixels, as last painted, do not show their platform's
  // present state.
  size_t CountStale() const;

  // The legend of the tiles' colours and marks.
  static wxString Legend();

 private:
  bool NeedsLook(const ChainWatch::Row& row) const;
  void Refilter();
  void OnPaint();
  void OnMotion(wxMouseEvent& event);
  void OnClick(wxMouseEvent& event);
  void OnRecentTick();
  int Across() const;
  int TileWidth() const;
  wxRect TileRect(size_t index) const;
  // The index in shown_ of the tile under a point of the canvas; -1: none.
  int TileAt(const wxPoint& scrolled) const;
  void DrawTile(wxDC& dc, const wxRect& tile, const ChainWatch::Row& row,
                ChainWatch::Clock::time_point now) const;

  const ChainWatch* watch_;
  TileChosen on_tile_;
  bool needing_look_;
  // Indexes into the watch's rows of the tiles shown, in position order.
  std::vector<size_t> shown_;
  wxString shown_help_;
  // Takes the marks off tiles when their change is no longer recent.
  wxTimer recent_timer_;
  unsigned long paints_;
  // ChainState::Look of each platform as its tile was last painted.
  std::map<const kxRadioPlatform*, unsigned> painted_;
};

#endif  // KXZ_BOARD_CHAINOVERVIEW_H
