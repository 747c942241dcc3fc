/// \file
/// A switch of a platform: the point at which a programme source is routed
/// onto the platform, found in the configuration by its switch index.
#ifndef KXZ_SWITCHING_SWITCH_H
#define KXZ_SWITCHING_SWITCH_H

#include <stdint.h>

#include <wx/event.h>
#include <wx/string.h>

#include "common/Export.h"

class Platform;

/// Owned by its platform and destroyed with it; the platform pointer does not
/// own. The switch-state fields are the application's: the library only
/// stores them (no range test, no notification) and never fills them from
/// the file. Numbers are 32-bit, as on the target: where unsigned long is
/// wider, only its low 32 bits are kept. Use from the application's thread
/// only.
class KXZ_API Switch : public wxEvtHandler {
 public:
  /// The slot is slot base x 10 in 32-bit arithmetic, so a slot base of
  /// 429496730 or more wraps.
  Switch(Platform* platform, const wxString& name, unsigned int slotBase);
  /// Destroyed with its platform.
  virtual ~Switch() override;

  /// The platform that holds the switch.
  Platform* GetPlatform() const;
  /// Unique on its platform, case-sensitively.
  const wxString& GetName() const;
  /// Slot base x 10, from the file.
  unsigned GetSlot() const;
  /// Slot / 10: the key of the configuration's switch lookup.
  unsigned GetIndex() const;

  /** @{ */
  /// Current source; -1 until set, meaning none known.
  int GetSource() const;
  void SetSource(int source);
  /** @} */
  /** @{ */
  /// Next source; 0 until set.
  int GetNext() const;
  void SetNext(int next);
  /** @} */
  /** @{ */
  /// Switch status; 0 until set.
  unsigned long GetStatus() const;
  void SetStatus(unsigned long status);
  /** @} */
  /** @{ */
  /// Workstation numbers; 0 means none. Network::CheckLock reads them.
  unsigned long GetWorkstationOffering() const;
  void SetWorkstationOffering(unsigned long workstation);
  unsigned long GetWorkstationRequesting() const;
  void SetWorkstationRequesting(unsigned long workstation);
  /** @} */
  /** @{ */
  /// Sustaining source; 0 until set.
  int GetSustainingSource() const;
  void SetSustainingSource(int source);
  /** @} */
  /** @{ */
  /// Master value; 0 until set.
  unsigned long GetMaster() const;
  void SetMaster(unsigned long master);
  /** @} */
  /** @{ */
  /// Comparison status text; empty until set.
  const wxString& GetComparisonStatus() const;
  void SetComparisonStatus(const wxString& status);
  /** @} */
  /** @{ */
  /// Tieline sources text; empty until set.
  const wxString& GetTielineSources() const;
  void SetTielineSources(const wxString& sources);
  /** @} */

  /** @{ */
  /// Thirteen flags, 0 to 12, all false at first. A larger i reads as false
  /// and is never stored.
  bool IsAllowed(unsigned int i) const;
  void UpdateAllowed(unsigned int i, bool allowed);
  /** @} */
  /// Sets every allowed flag false.
  void ResetAllowed();

  /// The number of allowed flags.
  static const unsigned int kAllowedFlags = 13;

 private:
  Platform* platform_;
  wxString name_;
  uint32_t slot_;
  int32_t source_;
  int32_t next_;
  uint32_t status_;
  uint32_t workstation_offering_;
  uint32_t workstation_requesting_;
  int32_t sustaining_source_;
  wxString comparison_status_;
  uint32_t master_;
  bool allowed_[kAllowedFlags];
  wxString tieline_sources_;
};

#endif  // KXZ_SWITCHING_SWITCH_H
