// The board's look, shared by its panels: colours read from configuration
// texts, text that stays readable on them, and the small labelled boxes
// ("chips") in which switches and chain flags are drawn.
#ifndef KXZ_BOARD_BOARDSTYLE_H
#define KXZ_BOARD_BOARDSTYLE_H

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

class BoardStyle {
 public:
  // Configuration files write colours as free text ("#2a6fb0"); text that
  // wx cannot read gives the fallback.
  static wxColour ParseColour(const wxString& text, const wxColour& fallback);
  // Black or white, whichever reads better on background.
  static wxColour TextOn(const wxColour& background);
  // A rounded box with a centred label: filled when lit, outlined when not.
  static void DrawChip(wxDC& dc, const wxRect& box, const wxString& label,
                       const wxColour& colour, bool lit);

  static const wxColour kDim;      // switched-off flags, missing parts
  static const wxColour kOnline;   // the online side of a chain
  static const wxColour kGood;     // main online, local control
  static const wxColour kWarn;     // reserve, remote, a count in progress
  static const wxColour kAlarm;    // forced
};

#endif  // KXZ_BOARD_BOARDSTYLE_H
