/*
 * Draws and measures for the board's panels and keeps no state of its own: what has to be
 * remembered, such as the tooltip last set, stays with the caller. Text is measured with the font
 * selected in the dc, so a caller sets the font first. The chip functions leave their pen, brush
 * and text colour in the dc, so a caller sets its own again before it draws on.
 */
#include "BoardStyle.h"

#include <algorithm>
#include <cmath>

#include <wx/control.h>
#include <wx/dc.h>

const wxColour BoardStyle::kOff(0xd4, 0xd4, 0xd4);
const wxColour BoardStyle::kOffText(0x8c, 0x8c, 0x8c);
const wxColour BoardStyle::kGood(0x2e, 0x7d, 0x32);
const wxColour BoardStyle::kWarn(0xf0, 0xb4, 0x29);
const wxColour BoardStyle::kAlarm(0xc6, 0x28, 0x28);

namespace {

// Relative luminance as the WCAG contrast rule defines it, from 0 to 1.
double Luminance(const wxColour& colour) {
  const auto linear = [](unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green()) +
         0.0722 * linear(colour.Blue());
}

// Centres the label and keeps 4 pixels free on each side: a box 54 wide leaves 46 for the text.
void DrawLabel(wxDC& dc, const wxRect& box, const wxString& label,
               const wxColour& text) {
  dc.SetTextForeground(text);
  // Long source names are shortened rather than spilling over the next
  // chip.
  const wxString shown = BoardStyle::Fit(dc, label, box.width - 8);
  const wxSize extent = dc.GetTextExtent(shown);
  dc.DrawText(shown, box.x + (box.width - extent.x) / 2,
              box.y + (box.height - extent.y) / 2);
}

}  // namespace

wxColour BoardStyle::ParseColour(const wxString& text,
                                 const wxColour& fallback) {
  wxColour colour;
  // Set returns false for text it cannot read, and colour is then not used.
  if (text.empty() || !colour.Set(text)) return fallback;
  return colour;
}

wxString BoardStyle::Fit(wxDC& dc, const wxString& text, int width) {
  // A narrow box can make width zero or negative, so at least 1 is handed on.
  return wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, std::max(width, 1));
}

void BoardStyle::DrawFitted(wxDC& dc, const wxString& text, int x, int y,
                            int width) {
  dc.DrawText(Fit(dc, text, width), x, y);
}

wxColour BoardStyle::TextOn(const wxColour& background) {
  // Contrast ratios (L1 + 0.05) / (L2 + 0.05) against white (L 1) and black
  // (L 0), compared without the common divisions.
  const double l = Luminance(background) + 0.05;
  // Black wins when l / 0.05 > 1.05 / l, that is, when l * l > 0.0525. The amber kWarn has a
  // luminance of about 0.51 and gets black text; the green kGood, at about 0.15, gets white.
  return l * l > 1.05 * 0.05 ? *wxBLACK : *wxWHITE;
}

void BoardStyle::DrawChip(wxDC& dc, const wxRect& box, const wxString& label,
                          const wxColour& colour, bool lit) {
  dc.SetPen(wxPen(lit ? colour : kOff, 1));
  dc.SetBrush(lit ? wxBrush(colour) : *wxTRANSPARENT_BRUSH);
  dc.DrawRoundedRectangle(box, 4);
  DrawLabel(dc, box, label, lit ? TextOn(colour) : kOffText);
}

void BoardStyle::DrawOutlinedChip(wxDC& dc, const wxRect& box,
                                  const wxString& label,
                                  const wxColour& colour) {
  dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SHORT_DASH));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRoundedRectangle(box, 4);
  DrawLabel(dc, box, label, colour);
}

void BoardStyle::SetUpCanvas(wxScrolledCanvas* canvas, int x_rate, int y_rate,
                             std::function<void()> paint,
                             std::function<void()> relayout) {
  canvas->SetBackgroundColour(wxColour(0xf4, 0xf4, 0xf4));
  canvas->SetScrollRate(x_rate, y_rate);
  // Both handlers hold their own copy of the callback, so the caller's may go out of scope.
  canvas->Bind(wxEVT_PAINT, [paint](wxPaintEvent&) { paint(); });
  canvas->Bind(wxEVT_SIZE, [relayout](wxSizeEvent& event) {
    relayout();
    // Lets wx go on with its own handling of the new size.
    event.Skip();
  });
}

void BoardStyle::ShowHelp(wxWindow* window, const wxString& help,
                          wxString* shown) {
  if (help == *shown) return;
  *shown = help;
  if (help.empty()) {
    window->UnsetToolTip();
  } else {
    window->SetToolTip(help);
  }
}
