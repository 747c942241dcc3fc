// How the loaders read a wxXmlNode: element names with or without regard to
// case, attributes with a default, the text content, the sections of a root.
// Names to look for are ASCII.
#ifndef KXZ_COMMON_XMLREAD_H
#define KXZ_COMMON_XMLREAD_H

#include <wx/string.h>

class wxXmlNode;

namespace kxz {

class XmlRead {
 public:
  // True for an element node whose name equals name, ignoring case by the
  // ASCII rule of NameCase.
  static bool NameIs(const wxXmlNode* node, const char* name);

  // True for an element node whose name equals name exactly.
  static bool NameIsExactly(const wxXmlNode* node, const char* name);

  // True when text equals name exactly, as text == name without making name
  // a wxString.
  static bool Equals(const wxString& text, const char* name);

  // The attribute's value; def when the attribute is missing. A present but
  // empty attribute gives the empty text. Names match exactly.
  static wxString Attribute(const wxXmlNode* node, const char* name,
                            const wxString& def = wxString());
  // The same with an ASCII default, made into a wxString only when used.
  static wxString Attribute(const wxXmlNode* node, const char* name,
                            const char* def);

  // True when the attribute exists, with its value in *value.
  static bool HasAttribute(const wxXmlNode* node, const char* name,
                           wxString* value);

  // The attribute's value where the node holds it, for reading it without a
  // copy; null when the attribute is missing.
  static const wxString* Find(const wxXmlNode* node, const char* name);

  // The attribute read with the strict conversion. False when it is missing
  // or does not read, which is reported to the load observer as
  // NOT_A_NUMBER with the text as written. *text, when given, receives that
  // text either way.
  static bool StrictNumber(const wxXmlNode* node, const char* name,
                           unsigned long* value, wxString* text = nullptr);

  // The text of the first text or CDATA child; empty when there is none.
  static wxString Content(const wxXmlNode* node);

  // The first child of root whose name equals name, ignoring case; null when
  // there is none. Later children of that name are reported to the load
  // observer as ignored.
  static wxXmlNode* FindSection(const wxXmlNode* root, const char* name);
};

}  // namespace kxz

#endif  // KXZ_COMMON_XMLREAD_H
