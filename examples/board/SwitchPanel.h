// The platforms of one network with their switches, each switch showing its
// current source by name in the colour of the source's class, and the
// controls that select platforms singly, all at once or by group.
#ifndef KXZ_BOARD_SWITCHPANEL_H
#define KXZ_BOARD_SWITCHPANEL_H

#include <functional>
#include <vector>

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

class Network;
class wxButton;
class wxChoice;
class wxStaticText;

// Shows the network it is given without owning it; the network must outlive
// the panel's use of it (until the next ShowNetwork or the panel's end).
class SwitchPanel : public wxPanel {
 public:
  // Told whenever the operator changes the selection.
  typedef std::function<void()> SelectionChanged;

  // panel names the board's panel, whose groups the group list offers.
  SwitchPanel(wxWindow* parent, const wxString& panel,
              SelectionChanged on_selection);

  // Null shows nothing.
  void ShowNetwork(Network* network);
  // Redraws the switch labels after their sources were set.
  void RefreshSwitches();
  size_t CountSelectedPlatforms() const;

 private:
  void OnSelectAll(bool selected);
  void OnGroup();
  void OnPaintRows();
  void OnClickRows(wxMouseEvent& event);
  // The tooltip gives the row's platform and switches in full.
  void OnMotionRows(wxMouseEvent& event);
  // Row heights follow the switches a row holds at the present width.
  void Relayout();
  int RowAt(int y) const;
  int ChipsAcross() const;
  int ChipWidth() const;
  static wxString SwitchLabel(const wxString& name, int source);
  void SelectionDone();

  Network* network_;
  wxString panel_;
  SelectionChanged on_selection_;
  wxStaticText* title_;
  wxStaticText* origin_;  // where the start sources came from
  wxButton* all_;
  wxButton* none_;
  wxChoice* groups_;
  wxScrolledCanvas* rows_;
  // Positions of the platforms, in the order the rows show them.
  std::vector<unsigned long> positions_;
  // The top of each row, and after them the bottom of the last.
  std::vector<int> row_tops_;
  wxString shown_help_;
};

#endif  // KXZ_BOARD_SWITCHPANEL_H
