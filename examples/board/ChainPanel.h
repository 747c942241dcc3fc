// The transmission chains of one network: a card per platform with its
// sides P and Q (main/reserve, the DCS input, trigger, ECD and countdown,
// shelf local, remote and forced, BCD flags), the online side framed, a card
// saying so for a platform that has no chain monitoring, and a legend and
// tooltips that explain the abbreviations.
#ifndef KXZ_BOARD_CHAINPANEL_H
#define KXZ_BOARD_CHAINPANEL_H

#include <map>
#include <utility>
#include <vector>

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

class Network;
class kxRadioNetwork;
class kxRadioPlatform;
class wxDC;
class wxStaticText;

// Reads the platforms it shows through their status queries at every paint;
// it owns none of them, and they must outlive the panel's use of them.
class ChainPanel : public wxPanel {
 public:
  explicit ChainPanel(wxWindow* parent);

  // The chains of a network, named after the platforms of the switching
  // network at the same positions, and a not-monitored card for each
  // switching platform the chains leave out; chains may be null (none
  // configured) and so may switching.
  void ShowNetwork(const kxRadioNetwork* chains, const Network* switching);
  // A platform posted an event of the given kind ("DCS"...): counts it and
  // redraws the platform's card when it is shown.
  void PlatformChanged(const kxRadioPlatform* platform, const wxString& kind);
  // How often an event found a platform's online side changed since its
  // previous event, over all platforms, shown or not.
  unsigned long GetOnlineChanges() const { return online_changes_; }
  // Cards shown for the network: of monitored platforms, and of platforms
  // without chain monitoring.
  size_t CountMonitored() const;
  size_t CountUnmonitored() const { return shown_.size() - CountMonitored(); }

 private:
  struct Seen {
    unsigned long events = 0;
    wxString last;
    bool online = true;  // the online side after the last event
  };

  void OnPaintCards();
  // The legend's text, wrapped to the panel's width.
  void WrapLegend(int width);
  // The tooltip explains the row (or the ON AIR line) under the pointer.
  void OnMotion(wxMouseEvent& event);
  void Relayout();
  int CardsAcross() const;
  wxRect CardRect(size_t index) const;
  wxString PlatformName(unsigned long id) const;
  void DrawCard(wxDC& dc, const wxRect& card, unsigned long id,
                const kxRadioPlatform& platform) const;
  void DrawUnmonitoredCard(wxDC& dc, const wxRect& card,
                           unsigned long id) const;
  void DrawSide(wxDC& dc, const wxRect& area, bool side,
                const kxRadioPlatform& platform) const;

  wxStaticText* title_;
  wxScrolledCanvas* cards_;
  wxStaticText* legend_;
  wxString shown_help_;
  const Network* switching_;
  // Platform ids, ascending, with their chain platforms; null for a platform
  // of the switching network that the chains file does not monitor.
  std::vector<std::pair<unsigned long, const kxRadioPlatform*>> shown_;
  std::map<const kxRadioPlatform*, Seen> seen_;
  const kxRadioPlatform* latest_;
  unsigned long online_changes_;
};

#endif  // KXZ_BOARD_CHAINPANEL_H
