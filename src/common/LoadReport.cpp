/*
 * Turns what a loader passes over into LoadObserver callbacks, stamped with the name of the file
 * being loaded. A FileScope sets that name, both Skip overloads end in Report, and the other
 * helpers go through Skip. Without an installed observer nothing is reported, though scopes still
 * keep the name current.
 */
#include "common/LoadReport.h"

#include <wx/xml/xml.h>

#include "common/XmlRead.h"

namespace kxz {

namespace {

// One string shared by the whole process, empty until a FileScope sets it.
wxString& CurrentFile() {
  static wxString file;
  return file;
}

LoadObserver::Reason ReasonOf(IdList::Problem problem) {
  switch (problem) {
    case IdList::BAD_FIRST: return LoadObserver::LIST_ITEM_NOT_A_NUMBER;
    case IdList::BAD_LAST: return LoadObserver::LIST_ITEM_BAD_LAST;
    case IdList::REVERSED: return LoadObserver::LIST_RANGE_REVERSED;
    case IdList::TOO_WIDE: return LoadObserver::LIST_RANGE_TOO_WIDE;
  }
  return LoadObserver::LIST_ITEM_NOT_A_NUMBER;
}

// Uses the observer without a null test, so callers must check Active() first.
void Report(int line, const wxString& element, const wxString& attribute,
            const wxString& value, LoadObserver::Reason reason) {
  LoadObserver::Skip skip;
  skip.file = CurrentFile();
  skip.line = line;
  skip.element = element;
  skip.attribute = attribute;
  skip.value = value;
  skip.reason = reason;
  LoadObserver::Installed()->OnSkip(skip);
}

}  // namespace

// outer_ takes the old name before the body overwrites it, so nested scopes must end in reverse
// order of their start.
LoadReport::FileScope::FileScope(const wxString& file) : outer_(CurrentFile()) {
  CurrentFile() = file;
}

LoadReport::FileScope::~FileScope() { CurrentFile() = outer_; }

void LoadReport::Loaded(wxXmlDocument* document) {
  if (LoadObserver* observer = LoadObserver::Installed())
    observer->OnLoaded(CurrentFile(), document);
}

void LoadReport::Skip(const wxXmlNode* node, LoadObserver::Reason reason,
                      const wxString& attribute, const wxString& value) {
  if (!Active()) return;
  Report(node->GetLineNumber(), node->GetName(), attribute, value, reason);
}

void LoadReport::Skip(int line, const wxString& element,
                      LoadObserver::Reason reason) {
  if (!Active()) return;
  Report(line, element, wxString(), wxString(), reason);
}

void LoadReport::UnknownElement(const wxXmlNode* node) {
  if (node->GetType() == wxXML_ELEMENT_NODE) {
    Skip(node, LoadObserver::UNKNOWN_ELEMENT);
  }
}

void LoadReport::UnknownChildren(const wxXmlNode* node) {
  // Skip tests this again for each child; testing here saves the walk.
  if (!Active()) return;
  for (const wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    UnknownElement(child);
  }
}

void LoadReport::ListItems(const wxXmlNode* node, const wxString& attribute,
                           const std::vector<IdList::Rejected>& rejected) {
  for (const IdList::Rejected& r : rejected) {
    // Every rejected item gets its own report, all with node's line.
    Skip(node, ReasonOf(r.problem), attribute, r.item);
  }
}

}  // namespace kxz
