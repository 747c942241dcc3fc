/*
 * Reads XML nodes by the entries of the format tables, so a loader passes an entry and an
 * attribute name and gets the value, or the table's default when the node lacks it. Entry finds
 * the table row and Missing takes the default from it; the readers build on these two. Nothing
 * here keeps state, and only UnknownAttributes reports to the load report.
 */
#include "common/FormatRead.h"

#include <string.h>

#include <wx/xml/xml.h>

#include "common/LoadReport.h"
#include "common/NameCase.h"
#include "common/NumberText.h"
#include "common/XmlRead.h"

namespace kxz {

namespace {

const FileFormat::Attribute* Entry(const FileFormat::Element& element,
                                   const char* name) {
  for (size_t i = 0; i < element.attribute_count; ++i) {
    if (strcmp(element.attributes[i].name, name) == 0) {
      return &element.attributes[i];
    }
  }
  return nullptr;
}

// An attribute the entry does not list and one whose missing value is null both give "", so the
// result is never null.
const char* Missing(const FileFormat::Element& element, const char* name) {
  const FileFormat::Attribute* attribute = Entry(element, name);
  return attribute && attribute->missing ? attribute->missing : "";
}

}  // namespace

// The node type is tested first because a root entry accepts any name and would otherwise match a
// text or comment node too.
bool FormatRead::Is(const wxXmlNode* node, const FileFormat::Element& element) {
  return node->GetType() == wxXML_ELEMENT_NODE && Is(node->GetName(), element);
}

bool FormatRead::Is(const wxString& name, const FileFormat::Element& element) {
  switch (element.match) {
    case FileFormat::EXACT: return XmlRead::Equals(name, element.name);
    case FileFormat::ANY_CASE: return NameCase::Equal(name, element.name);
    case FileFormat::ANY_NAME: break;
  }
  return true;
}

wxString FormatRead::Attribute(const wxXmlNode* node,
                               const FileFormat::Element& element,
                               const char* name) {
  return XmlRead::Attribute(node, name, Missing(element, name));
}

// A missing attribute is compared by its table default, so it can say yes when that default is the
// keyword's spelling.
bool FormatRead::Says(const wxXmlNode* node, const FileFormat::Element& element,
                      const char* name) {
  const FileFormat::Attribute* attribute = Entry(element, name);
  return attribute && attribute->keyword &&
         Attribute(node, element, name) == attribute->keyword->spelling;
}

unsigned long FormatRead::Lenient(const wxXmlNode* node,
                                  const FileFormat::Element& element,
                                  const char* name) {
  // The default applies only when the attribute is absent; one that is present but has no digits
  // reads as 0.
  if (const wxString* value = XmlRead::Find(node, name))
    return NumberText::ReadLenient(*value);
  return NumberText::ReadLenient(wxString::FromUTF8(Missing(element, name)));
}

void FormatRead::UnknownAttributes(const wxXmlNode* node,
                                   const FileFormat::Element& element) {
  if (!LoadReport::Active()) return;
  for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
    if (!FileFormat::FindAttribute(element, a->GetName())) {
      LoadReport::Skip(node, LoadObserver::UNKNOWN_ATTRIBUTE, a->GetName(),
                       a->GetValue());
    }
  }
}

}  // namespace kxz
