// A page of the MCR panel configuration as a grid of source buttons, laid
// out by the buttons' rows and columns to the space the panel has, with a
// choice of the pages. A name too long for its button is wrapped, then set
// smaller down to a readable size, and only then shortened at its end; the
// button's tooltip always gives the whole name.
#ifndef KXZ_BOARD_MCRPAGEPANEL_H
#define KXZ_BOARD_MCRPAGEPANEL_H

#include <functional>
#include <vector>

#include <wx/panel.h>

class Network;
class wxButton;
class wxChoice;

// Reads McrConfiguration::Get() and Configuration::Get() when it shows a
// page; both must stay loaded while the panel lives.
class McrPagePanel : public wxPanel {
 public:
  // Told the source number of the button the operator pressed.
  typedef std::function<void(int source)> SourceChosen;

  McrPagePanel(wxWindow* parent, SourceChosen on_source);

  // Buttons of sources that the network excludes, or of a read-only
  // network, are disabled; null disables all.
  void ShowNetwork(const Network* network);
  // Offers the pages of the MCR configuration loaded now, showing the
  // first; after a reload.
  void ShowPages();

 private:
  void ShowPage();
  void EnableButtons();
  // Sizes and places the buttons in their cells, and fits their names.
  void PlaceButtons();

  struct Cell {
    wxButton* button;
    int source;
    unsigned long row, col;
    wxString name;
  };

  SourceChosen on_source_;
  const Network* network_;
  wxChoice* pages_;
  std::vector<unsigned long> page_ids_;
  wxPanel* grid_;
  wxPanel* strip_;  // the band in the page's colour
  unsigned long rows_, cols_;
  wxSize padding_;     // around a button's text
  wxSize placed_for_;  // the grid's size at the last placement
  // Each button with the source it sets and its cell.
  std::vector<Cell> buttons_;
};

#endif  // KXZ_BOARD_MCRPAGEPANEL_H
