// The board's look, shared by its panels: colours read from configuration
// texts, text that stays readable on them, and the small labelled boxes
// ("chips") in which switches and chain flags are drawn.
#ifndef KXZ_BOARD_BOARDSTYLE_H
#define KXZ_BOARD_BOARDSTYLE_H

#include <functional>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

class wxDC;

class BoardStyle {
 public:
  // Configuration files write colours as free text ("#2a6fb0"); text that
  // wx cannot read gives the fallback.
  static wxColour ParseColour(const wxString& text, const wxColour& fallback);
  // Black or white, whichever contrasts more with background.
  static wxColour TextOn(const wxColour& background);
  // A rounded box with a centred label. Lit, it is filled with colour; off,
  // it is drawn in the quiet grey of kOff whatever colour is, so that only
  // what is on catches the eye.
  static void DrawChip(wxDC& dc, const wxRect& box, const wxString& label,
                       const wxColour& colour, bool lit);
  // Text that fits width: whole, or its start and an ellipsis; never its
  // middle. The caller offers the whole text in a tooltip.
  static wxString Fit(wxDC& dc, const wxString& text, int width);
  // Draws Fit's text at (x, y).
  static void DrawFitted(wxDC& dc, const wxString& text, int x, int y,
                         int width);
  // A chip outlined and lettered in colour: a state that is assumed, not
  // read.
  static void DrawOutlinedChip(wxDC& dc, const wxRect& box,
                               const wxString& label, const wxColour& colour);
  // A chain view's canvas: the board's pale background, scrolling by
  // x_rate and y_rate pixels, painted by paint and laid out again by
  // relayout whenever it changes size.
  static void SetUpCanvas(wxScrolledCanvas* canvas, int x_rate, int y_rate,
                          std::function<void()> paint,
                          std::function<void()> relayout);
  // Makes help the window's tooltip, none when it is empty; shown holds
  // the tip last set, since setting the same tip again would restart its
  // delay at every move of the mouse.
  static void ShowHelp(wxWindow* window, const wxString& help, wxString* shown);

  static const wxColour kOff;      // switched-off flags, missing parts
  static const wxColour kOffText;  // their labels
  static const wxColour kGood;     // on air, main online, local control
  static const wxColour kWarn;     // reserve, remote, a count in progress
  static const wxColour kAlarm;    // forced
};

#endif  // KXZ_BOARD_BOARDSTYLE_H
