/// \file
/// One radio network of the transmission chains: a label, a split flag and
/// its radio platforms, to which it hands the application's event handler.
#ifndef KXZ_TXCHAIN_KXRADIONETWORK_H
#define KXZ_TXCHAIN_KXRADIONETWORK_H

#include <map>

#include <wx/event.h>
#include <wx/string.h>

#include "common/Export.h"

class kxRadioPlatform;
class wxXmlNode;

/// Owns its platforms and destroys them (ascending id) when destroyed. The
/// network's own id is its key in TxChainConfiguration's map. The handler
/// given to SetPlatformsHandler is not owned. Use from the application's
/// thread only.
class KXZ_API kxRadioNetwork : public wxEvtHandler {
 public:
  /// Platform id -> owned platform, ascending.
  typedef std::map<unsigned long, kxRadioPlatform*> PlatformMap;

  /// Empty label, no platforms, not split.
  kxRadioNetwork();
  /// Destroys its platforms, ascending id.
  ~kxRadioNetwork() override;
  /** @{ */
  /// Not copyable.
  kxRadioNetwork(const kxRadioNetwork&) = delete;
  kxRadioNetwork& operator=(const kxRadioNetwork&) = delete;
  /** @} */

  /// Reads a "network" element; every platform receives the three devices of
  /// the enclosing "txrouter". Of two platforms with one id the first stays.
  void LoadNetwork(wxXmlNode* node, unsigned long alarm_p_device,
                   unsigned long alarm_q_device, unsigned long nws_device);

  /// The network's label as written; may be empty.
  const wxString& GetLabel() const;
  /// True exactly when the file says split="true"; the library gives the flag
  /// no meaning of its own.
  bool IsSplit() const;

  /** @{ */
  /// The platforms, ascending id.
  PlatformMap::const_iterator GetPlatformsBegin() const;
  PlatformMap::const_iterator GetPlatformsEnd() const;
  /** @} */
  /// GetPlatformsEnd() when no platform has the id.
  PlatformMap::const_iterator FindPlatform(unsigned long id) const;

  /// Hands the handler to every platform, ascending; null makes every
  /// platform end its registrations.
  void SetPlatformsHandler(wxEvtHandler* handler);
  /// Platforms carry no name, so there is nothing to hand the handler to:
  /// kept for applications that call it, and has no effect.
  void SetPlatformHandler(const wxString& name, wxEvtHandler* handler);

 private:
  wxString label_;
  PlatformMap platforms_;
  bool split_;
};

#endif  // KXZ_TXCHAIN_KXRADIONETWORK_H
