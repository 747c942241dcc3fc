#include "common/XmlRead.h"

#include <wx/xml/xml.h>

#include "common/LoadReport.h"

namespace kxz {

bool XmlRead::NameIs(const wxXmlNode* node, const char* name) {
  return node->GetType() == wxXML_ELEMENT_NODE &&
         node->GetName().CmpNoCase(name) == 0;
}

bool XmlRead::NameIsExactly(const wxXmlNode* node, const char* name) {
  return node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == name;
}

wxString XmlRead::Attribute(const wxXmlNode* node, const char* name,
                            const wxString& def) {
  return node->GetAttribute(name, def);
}

bool XmlRead::HasAttribute(const wxXmlNode* node, const char* name,
                           wxString* value) {
  return node->GetAttribute(name, value);
}

wxString XmlRead::Content(const wxXmlNode* node) {
  for (const wxXmlNode* child = node->GetChildren(); child;
       child = child->GetNext()) {
    if (child->GetType() == wxXML_TEXT_NODE ||
        child->GetType() == wxXML_CDATA_SECTION_NODE) {
      return child->GetContent();
    }
  }
  return wxString();
}

wxXmlNode* XmlRead::FindSection(const wxXmlNode* root, const char* name) {
  wxXmlNode* found = nullptr;
  for (wxXmlNode* child = root->GetChildren(); child;
       child = child->GetNext()) {
    if (!NameIs(child, name)) continue;
    if (!found) {
      found = child;
      if (!LoadReport::Active()) break;
    } else {
      LoadReport::Skip(child, LoadObserver::DUPLICATE_SECTION);
    }
  }
  return found;
}

}  // namespace kxz
