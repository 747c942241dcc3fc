// The detailed view of a network's chains: a card per platform with its
// sides P and Q (main/reserve, the DCS input, trigger, ECD and countdown,
// shelf local, remote and forced, BCD flags), the online side framed, a
// card saying so for a platform that has no chain monitoring, and tooltips
// that explain the row under the pointer.
#ifndef KXZ_BOARD_CHAINCARDS_H
#define KXZ_BOARD_CHAINCARDS_H

#include <wx/scrolwin.h>
#include <wx/string.h>

#include "ChainWatch.h"

class kxRadioPlatform;
class wxDC;

// Reads the platforms of the watch through their status queries at every
// paint; the watch must outlive the canvas.
class ChainCards : public wxScrolledCanvas {
 public:
  ChainCards(wxWindow* parent, const ChainWatch* watch);

  // After the watch's rows changed.
  void Relayout();
  // Redraws the cards of the platform and of the one latest before it.
  void PlatformChanged(const kxRadioPlatform* platform,
                       const kxRadioPlatform* before);
  // Scrolls the card of the platform at that position into view and frames
  // it as the one opened.
  void Open(unsigned long id);

  // The legend of the card's marks, a line per group of related marks.
  static wxString Legend();

 private:
  void OnPaint();
  void OnMotion(wxMouseEvent& event);
  int CardsAcross() const;
  wxRect CardRect(size_t index) const;
  void DrawCard(wxDC& dc, const wxRect& card, const ChainWatch::Row& row) const;
  void DrawUnmonitoredCard(wxDC& dc, const wxRect& card,
                           const ChainWatch::Row& row) const;
  void DrawSide(wxDC& dc, const wxRect& area, bool side,
                const kxRadioPlatform& platform) const;

  const ChainWatch* watch_;
  wxString shown_help_;
  unsigned long opened_;  // position of the card opened; 0: none
};

#endif  // KXZ_BOARD_CHAINCARDS_H
