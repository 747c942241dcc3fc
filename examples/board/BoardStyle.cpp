#include "BoardStyle.h"

#include <wx/control.h>
#include <wx/dc.h>

const wxColour BoardStyle::kDim(0xb8, 0xb8, 0xb8);
const wxColour BoardStyle::kOnline(0xdc, 0xf2, 0xd8);
const wxColour BoardStyle::kGood(0x2e, 0x8b, 0x3e);
const wxColour BoardStyle::kWarn(0xd0, 0x8a, 0x10);
const wxColour BoardStyle::kAlarm(0xc0, 0x2a, 0x2a);

wxColour BoardStyle::ParseColour(const wxString& text,
                                 const wxColour& fallback) {
  wxColour colour;
  if (text.empty() || !colour.Set(text)) return fallback;
  return colour;
}

wxColour BoardStyle::TextOn(const wxColour& background) {
  // Perceived brightness (ITU-R BT.601 weights), out of 255 000.
  const int luma = 299 * background.Red() + 587 * background.Green() +
                   114 * background.Blue();
  return luma > 150000 ? *wxBLACK : *wxWHITE;
}

void BoardStyle::DrawChip(wxDC& dc, const wxRect& box, const wxString& label,
                          const wxColour& colour, bool lit) {
  dc.SetPen(wxPen(colour, 1));
  dc.SetBrush(lit ? wxBrush(colour) : *wxTRANSPARENT_BRUSH);
  dc.DrawRoundedRectangle(box, 4);
  dc.SetTextForeground(lit ? TextOn(colour) : colour);
  // Long source names are cut rather than spilling over the next chip.
  const wxString shown =
      wxControl::Ellipsize(label, dc, wxELLIPSIZE_END, box.width - 8);
  const wxSize extent = dc.GetTextExtent(shown);
  dc.DrawText(shown, box.x + (box.width - extent.x) / 2,
              box.y + (box.height - extent.y) / 2);
}
