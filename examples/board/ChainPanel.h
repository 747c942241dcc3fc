// The transmission chains of one network, in two views: the overview, a
// compact tile per platform that shows the whole network at a glance (the
// default), and the detailed cards, to which a click on a tile leads. A
// filter keeps only the platforms that need a look; the legend explains
// the view shown.
#ifndef KXZ_BOARD_CHAINPANEL_H
#define KXZ_BOARD_CHAINPANEL_H

#include <wx/panel.h>
#include <wx/string.h>

#include "ChainWatch.h"

class ChainCards;
class ChainOverview;
class Network;
class kxRadioNetwork;
class kxRadioPlatform;
class wxButton;
class wxCheckBox;
class wxSimplebook;
class wxStaticText;

// Reads the platforms it shows through their status queries at every paint;
// it owns none of them, and they must outlive the panel's use of them.
class ChainPanel : public wxPanel {
 public:
  explicit ChainPanel(wxWindow* parent);

  // The chains of a network, named after the platforms of the switching
  // network at the same positions, and a not-monitored tile for each
  // switching platform the chains leave out; chains may be null (none
  // configured) and so may switching.
  void ShowNetwork(const kxRadioNetwork* chains, const Network* switching);
  // Forgets every platform, before the chains model is cleared.
  void Forget();
  // A platform posted an event of the given kind ("DCS"...).
  void PlatformChanged(const kxRadioPlatform* platform, const wxString& kind);
  // Keeps only the platforms that need a look in the overview, or all, as
  // the filter's check box does.
  void SetFilter(bool needing_look);
  // Opens the detailed card of the platform at that position.
  void OpenCard(unsigned long id);

  const ChainWatch& GetWatch() const { return watch_; }
  const ChainOverview& GetOverview() const { return *overview_; }
  size_t CountMonitored() const { return watch_.CountMonitored(); }
  size_t CountUnmonitored() const {
    return watch_.Rows().size() - CountMonitored();
  }

 private:
  void ShowView(bool cards);
  // The legend of the view shown, wrapped to the panel's width.
  void WrapLegend(int width);

  ChainWatch watch_;
  wxStaticText* title_;
  // The view shown is the one whose button is disabled; labels never
  // change, since GTK does not always redraw a relabelled button.
  wxButton* overview_button_;
  wxButton* cards_button_;
  wxCheckBox* filter_;
  wxSimplebook* book_;
  ChainOverview* overview_;
  ChainCards* cards_;
  wxStaticText* legend_;
};

#endif  // KXZ_BOARD_CHAINPANEL_H
