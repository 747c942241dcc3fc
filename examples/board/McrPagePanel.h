// A page of the MCR panel configuration as a grid of source buttons, laid
// out by the buttons' rows and columns, with a choice of the pages.
#ifndef KXZ_BOARD_MCRPAGEPANEL_H
#define KXZ_BOARD_MCRPAGEPANEL_H

#include <functional>
#include <utility>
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

 private:
  void ShowPage();
  void EnableButtons();

  SourceChosen on_source_;
  const Network* network_;
  wxChoice* pages_;
  std::vector<unsigned long> page_ids_;
  wxPanel* grid_;
  // Each button with the source it sets.
  std::vector<std::pair<wxButton*, int>> buttons_;
};

#endif  // KXZ_BOARD_MCRPAGEPANEL_H
