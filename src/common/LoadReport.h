// The loaders' side of LoadObserver: every place that passes over an element
// or a value calls Skip, which costs a pointer test when nobody listens.
#ifndef KXZ_COMMON_LOADREPORT_H
#define KXZ_COMMON_LOADREPORT_H

#include <vector>

#include <wx/string.h>

#include "common/IdList.h"
#include "common/LoadObserver.h"

class wxXmlDocument;
class wxXmlNode;

namespace kxz {

class LoadReport {
 public:
  static bool Active() { return LoadObserver::Installed() != nullptr; }

  // Names the file that the reports come from for as long as it lives: a
  // load holds one from its parse to its end. Reports outside any name no
  // file; a nested scope gives the outer name back when it ends.
  class FileScope {
   public:
    explicit FileScope(const wxString& file);
    ~FileScope();
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

   private:
    wxString outer_;
  };

  // Hands the tree of the file just loaded to the observer, which may keep
  // it; a loader calls it last, when it no longer reads the document.
  static void Loaded(wxXmlDocument* document);

  static void Skip(const wxXmlNode* node, LoadObserver::Reason reason,
                   const wxString& attribute = wxString(),
                   const wxString& value = wxString());
  // The same for an element that has no node, as one the parse refused.
  static void Skip(int line, const wxString& element,
                   LoadObserver::Reason reason);

  // Reports node as an element the format does not know at its place; text,
  // comments and other nodes that are no elements pass silently.
  static void UnknownElement(const wxXmlNode* node);

  // Reports every element child of node, for elements that hold none.
  static void UnknownChildren(const wxXmlNode* node);

  // Reports the rejected items of an id list read from node's attribute
  // (attribute empty for element content).
  static void ListItems(const wxXmlNode* node, const wxString& attribute,
                        const std::vector<IdList::Rejected>& rejected);
};

}  // namespace kxz

#endif  // KXZ_COMMON_LOADREPORT_H
