#include "common/XmlRead.h"

#include <wx/xml/xml.h>

#include "common/LoadReport.h"
#include "common/NameCase.h"
#include "common/NumberText.h"
#include "common/TextUnits.h"

namespace kxz {

namespace {

// The names the loaders look for are ASCII literals. Comparing them in place
// gives what comparing with wxString(name) gives, without building that
// string: from a char pointer it goes through the C library's locale
// conversion, which cost more than the rest of a load's reading together.

bool SameName(const wxString& text, const char* name) {
  return TextUnits::Matches(text, name, [](unsigned c) { return c; });
}

}  // namespace

bool XmlRead::NameIs(const wxXmlNode* node, const char* name) {
  return node->GetType() == wxXML_ELEMENT_NODE &&
         NameCase::Equal(node->GetName(), name);
}

bool XmlRead::NameIsExactly(const wxXmlNode* node, const char* name) {
  return node->GetType() == wxXML_ELEMENT_NODE &&
         SameName(node->GetName(), name);
}

bool XmlRead::Equals(const wxString& text, const char* name) {
  return SameName(text, name);
}

wxString XmlRead::Attribute(const wxXmlNode* node, const char* name,
                            const wxString& def) {
  const wxString* value = Find(node, name);
  return value ? *value : def;
}

wxString XmlRead::Attribute(const wxXmlNode* node, const char* name,
                            const char* def) {
  const wxString* value = Find(node, name);
  // Not FromAscii, which ends the program when memory runs out.
  return value ? *value : wxString::FromUTF8(def);
}

bool XmlRead::HasAttribute(const wxXmlNode* node, const char* name,
                           wxString* value) {
  const wxString* found = Find(node, name);
  if (!found) return false;
  *value = *found;
  return true;
}

const wxString* XmlRead::Find(const wxXmlNode* node, const char* name) {
  for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
    if (SameName(a->GetName(), name)) return &a->GetValue();
  }
  return nullptr;
}

bool XmlRead::StrictNumber(const wxXmlNode* node, const char* name,
                           unsigned long* value, wxString* text) {
  const wxString missing;
  const wxString* found = Find(node, name);
  const wxString& written = found ? *found : missing;
  if (text) *text = written;
  if (NumberText::ReadStrict(written, value)) return true;
  LoadReport::Skip(node, LoadObserver::NOT_A_NUMBER, name, written);
  return false;
}

wxString XmlRead::Content(const wxXmlNode* node) {
  // wx's own reading is exactly the files' rule: the first text or CDATA
  // child, comments and elements passed over.
  return node->GetNodeContent();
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
