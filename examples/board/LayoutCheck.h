// Counts the labels of a window that do not show their whole text: a
// button, check box, static text or choice whose text needs more room than
// the control has. A static text that ellipsizes itself and offers its
// whole text in a tooltip is shortened, not clipped.
#ifndef KXZ_BOARD_LAYOUTCHECK_H
#define KXZ_BOARD_LAYOUTCHECK_H

#include <vector>

#include <wx/string.h>

class wxWindow;

class LayoutCheck {
 public:
  // Walks the shown windows below top, which must be laid out.
  explicit LayoutCheck(wxWindow* top);

  size_t CountClipped() const { return clipped_.size(); }
  // "class \"label\": needs WxH, has WxH", one per clipped label.
  const std::vector<wxString>& Clipped() const { return clipped_; }

 private:
  void Visit(wxWindow* window);

  std::vector<wxString> clipped_;
};

#endif  // KXZ_BOARD_LAYOUTCHECK_H
