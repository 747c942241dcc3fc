// Downloads and loads the three configuration files of a number, switching
// first, then MCR and chains, as the board does at its start and at every
// reload, and words what happened for the status bar and standard error.
#ifndef KXZ_BOARD_CONFIGURATIONLOAD_H
#define KXZ_BOARD_CONFIGURATIONLOAD_H

#include <vector>

#include <wx/string.h>

class ConfigurationLoad {
 public:
  // Runs the downloads and loads; the share and the client's local
  // directory must be set. The previous models are emptied by the
  // downloads, so nothing handed out by them may be used afterwards.
  explicit ConfigurationLoad(unsigned long number);

  // The switching configuration loaded: there is a board to show. A
  // missing MCR or chains file leaves its model empty and is no failure;
  // a present file that does not load is one.
  bool HasSwitching() const { return has_switching_; }
  bool Failed() const { return !failures_.empty(); }
  // "Configuration 1: 40 networks, 400 MCR pages, 40 chain networks".
  const wxString& Summary() const { return summary_; }
  // One reason per file that did not arrive or did not load, each with
  // kxtool check's line for the file when it does not read as XML.
  const std::vector<wxString>& Failures() const { return failures_; }

 private:
  // Why the load of a downloaded file gave false: kxtool check's line for
  // it, as "DIR/kxziziziro_001.xml:61: error: cannot be read as XML: ...".
  static wxString LoadFailure(const wxString& what, const wxString& name,
                              const wxString& too_deep);

  // A part's file that did not download: the summary tells it is absent
  // (absent_note), and the failures list it unless the share simply holds
  // no master copy of it (missing), which leaves the part out.
  void PartNotDownloaded(const wxString& absent_note, const wxString& what,
                         unsigned long n, const wxString& why, bool missing);

  // Empties the MCR and chains models when the switching one failed.
  static void ClearOthers();

  bool has_switching_;
  wxString summary_;
  std::vector<wxString> failures_;
};

#endif  // KXZ_BOARD_CONFIGURATIONLOAD_H
