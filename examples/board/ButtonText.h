// Fits a name into the text room of a button: on one line, else wrapped on
// two at a space, in the button's font or smaller down to kMinPoints, and
// only when none of that fits, shortened at its end to an ellipsis.
#ifndef KXZ_BOARD_BUTTONTEXT_H
#define KXZ_BOARD_BUTTONTEXT_H

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

class ButtonText {
 public:
  // The smallest size that an operator reads at a glance on a 1280x1024
  // screen.
  static constexpr int kMinPoints = 7;

  wxString text;  // with "\n" where it wraps
  wxFont font;

  // room is the space inside the button's padding; window measures text.
  static ButtonText Fit(const wxString& name, const wxFont& font,
                        const wxSize& room, const wxWindow* window);
};

#endif  // KXZ_BOARD_BUTTONTEXT_H
