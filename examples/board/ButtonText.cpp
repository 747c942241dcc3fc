#include "ButtonText.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/window.h>

namespace {

wxSize Extent(const wxWindow* window, const wxString& text,
              const wxFont& font) {
  int width = 0, height = 0;
  window->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
  return wxSize(width, height);
}

// The name on two lines, broken at the space that makes the longer line
// shortest; empty when the name has no space.
wxString Wrapped(const wxWindow* window, const wxString& name,
                 const wxFont& font, int* width) {
  wxString best;
  *width = 0;
  for (size_t at = name.find(' '); at != wxString::npos;
       at = name.find(' ', at + 1)) {
    const int longer = std::max(Extent(window, name.substr(0, at), font).x,
                                Extent(window, name.substr(at + 1), font).x);
    if (best.empty() || longer < *width) {
      best = name.substr(0, at) + "\n" + name.substr(at + 1);
      *width = longer;
    }
  }
  return best;
}

}  // namespace

ButtonText ButtonText::Fit(const wxString& name, const wxFont& font,
                           const wxSize& room, const wxWindow* window) {
  ButtonText fitted;
  const int largest = std::max(kMinPoints, font.GetPointSize());
  for (int points = largest; points >= kMinPoints; --points) {
    fitted.font = font;
    fitted.font.SetPointSize(points);
    const wxSize one = Extent(window, name, fitted.font);
    if (one.x <= room.x && one.y <= room.y) {
      fitted.text = name;
      return fitted;
    }
    int width = 0;
    const wxString two = Wrapped(window, name, fitted.font, &width);
    if (!two.empty() && width <= room.x && 2 * one.y <= room.y) {
      fitted.text = two;
      return fitted;
    }
  }
  // At the smallest size: the start of the name, on the line it has room
  // for.
  wxClientDC dc(const_cast<wxWindow*>(window));
  dc.SetFont(fitted.font);
  fitted.text =
      wxControl::Ellipsize(name, dc, wxELLIPSIZE_END, std::max(room.x, 1));
  return fitted;
}
