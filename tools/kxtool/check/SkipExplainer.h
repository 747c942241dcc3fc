// Turns a report of the loaders into a finding: a stable code and a plain
// sentence that says what was skipped and why, with what the file shows
// around it (a case slip, white space, the earlier element that won).
#ifndef KXTOOL_SKIPEXPLAINER_H
#define KXTOOL_SKIPEXPLAINER_H

#include <wx/string.h>

#include "check/Finding.h"
#include "common/LoadObserver.h"
#include "files/ConfigDirectory.h"

class wxXmlNode;

namespace kxtool {

class ModelLocator;
class XmlFile;

// Reads the file and, for switch indexes, the loaded switching model; holds
// neither.
class SkipExplainer {
 public:
  // path names the file in findings when a report carries no file name.
  SkipExplainer(FileKind kind, const wxString& path, const XmlFile& file,
                const ModelLocator& locator);

  Finding Explain(const LoadObserver::Skip& skip) const;
  // Whether the report is about something the loader discarded afterwards:
  // a switch filed from a platform or network that was then dropped as a
  // repeat, whose own finding says so.
  bool Moot(const LoadObserver::Skip& skip) const;

 private:
  wxString NotANumber(const LoadObserver::Skip& skip, const wxXmlNode* node,
                      Finding* finding) const;
  wxString Zero(const LoadObserver::Skip& skip, const wxXmlNode* node,
                Finding* finding) const;
  wxString Duplicate(const LoadObserver::Skip& skip, const wxXmlNode* node,
                     Finding* finding) const;
  wxString UnknownElement(const LoadObserver::Skip& skip, const wxXmlNode* node,
                          Finding* finding) const;
  wxString UnknownAttribute(const LoadObserver::Skip& skip,
                            const wxXmlNode* node, Finding* finding) const;
  wxString UnknownReference(const LoadObserver::Skip& skip,
                            const wxXmlNode* node, Finding* finding) const;
  wxString ListItem(const LoadObserver::Skip& skip, const wxXmlNode* node,
                    Finding* finding) const;
  wxString IndexTaken(const LoadObserver::Skip& skip, Finding* finding) const;
  // The switch an index report is about: of the switches on its line with
  // that slot base, the one the model keeps other than holder, the element
  // of the switch FindSwitch gives. Null when there is none.
  const wxXmlNode* HiddenSwitch(const LoadObserver::Skip& skip,
                                const wxXmlNode* holder) const;
  // The element of the switch that FindSwitch gives for the index; null when
  // there is none.
  const wxXmlNode* Holder(unsigned long index) const;

  // Why an attribute that should hold a number is missing: a case slip of
  // its name, when there is one.
  wxString MissingAttribute(const wxXmlNode* node,
                            const wxString& attribute) const;
  // The line of the earlier element that holds the same key; 0 when none is
  // found.
  int EarlierTwin(const wxXmlNode* node, const wxString& attribute,
                  const wxString& value) const;

  FileKind kind_;
  wxString path_;
  const XmlFile& file_;
  const ModelLocator& locator_;
};

}  // namespace kxtool

#endif  // KXTOOL_SKIPEXPLAINER_H
