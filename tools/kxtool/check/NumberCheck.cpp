#include "check/NumberCheck.h"
#include <kxzizizirolib.h>

#include <vector>

#include <wx/xml/xml.h>

#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"

namespace kxtool {

namespace {

// How a message names the number: " id " for an attribute, " content " for
// the element's text (attribute null).
wxString What(const char* attribute) {
  return attribute ? wxString(" ") + attribute + " " : wxString(" content ");
}

class Walker {
 public:
  Walker(const wxString& path, std::vector<Finding>* findings)
      : path_(path), findings_(findings) {}

  void Element(const wxXmlNode* node, const ElementFormat& format) {
    for (size_t i = 0; i < format.attribute_count; ++i) {
      const FileFormat::Attribute& attribute = format.attributes[i];
      wxString text;
      if (!XmlFile::Attribute(node, attribute.name, &text)) continue;
      unsigned long value = 0;
      if (attribute.reading == FileFormat::LENIENT_NUMBER) {
        Check(node, attribute.name, text, attribute.zero_skips);
      } else if (attribute.reading == FileFormat::STRICT_NUMBER &&
                 NumberText::ReadStrict(text, &value)) {
        // A strict number that does not read is the loader's to report.
        Minus(node, attribute.name, text, value);
      }
    }
    if (format.content == FileFormat::LENIENT_NUMBER) {
      Check(node, nullptr, node->GetNodeContent(), false);
    }
    if (format.content != FileFormat::NOTHING) Cut(node);
  }

 private:
  // Most numbers read as they look, so a message is put together only for
  // one that does not. attribute is null for the element's content;
  // zero_skips: a 0 makes the loader skip the element and say so itself.
  void Check(const wxXmlNode* node, const char* attribute, const wxString& text,
             bool zero_skips) {
    wxString rest;
    bool overflow = false;
    const unsigned long value = NumberText::ReadLenient(text, &rest, &overflow);
    if (value == 0 && zero_skips) return;
    if (!overflow) Minus(node, attribute, text, value);
    wxString problem;
    if (overflow) {
      problem = " does not fit in 32 bits and reads as 4294967295";
    } else if (rest == text) {
      problem = NumberText::IsBlank(text) ? " is empty and reads as 0"
                                          : " is not a number and reads as 0";
    } else if (!NumberText::IsBlank(rest)) {
      problem = wxString::Format(" reads as %lu; ", value) +
                Numbers::Quote(rest) + " after the number is ignored";
    } else {
      return;
    }
    Add(node, "lenient-number",
        "<" + node->GetName() + ">" + What(attribute) + Numbers::Quote(text) +
            problem);
  }

  // The loaders read an element's first text; what follows a comment, an
  // instruction or an element inside it is lost, as when one item in the
  // middle of a list is commented out.
  void Cut(const wxXmlNode* node) {
    const wxXmlNode* child = node->GetChildren();
    while (child && !IsText(child)) child = child->GetNext();
    if (!child) return;
    const wxString read = child->GetContent();
    wxString lost;
    for (child = child->GetNext(); child; child = child->GetNext()) {
      if (IsText(child)) lost += child->GetContent();
    }
    if (NumberText::IsBlank(lost)) return;
    Add(node, "content-cut",
        "<" + node->GetName() + ">: only its first text " +
            Numbers::Quote(read) + " is read; " +
            Numbers::Quote(lost.Strip(wxString::both)) +
            " after the comment, instruction or element inside it is not");
  }

  static bool IsText(const wxXmlNode* node) {
    return node->GetType() == wxXML_TEXT_NODE ||
           node->GetType() == wxXML_CDATA_SECTION_NODE;
  }

  // Files mean no negative numbers; a minus wraps the value round 2^32.
  void Minus(const wxXmlNode* node, const char* attribute, const wxString& text,
             unsigned long value) {
    if (value == 0 || !NumberText::HasMinus(text)) return;
    Add(node, "minus-number",
        "<" + node->GetName() + ">" + What(attribute) + Numbers::Quote(text) +
            wxString::Format(" reads as %lu: a minus sign negates the "
                             "number modulo 2^32, and no number of the "
                             "file is meant to be negative",
                             value));
  }

  void Add(const wxXmlNode* node, const char* code, const wxString& message) {
    Finding finding;
    finding.file = path_;
    finding.line = node->GetLineNumber();
    finding.code = code;
    finding.message = message;
    findings_->push_back(finding);
  }

  wxString path_;
  std::vector<Finding>* findings_;
};

}  // namespace

void NumberCheck::Run(FileKind kind, const XmlFile& file, const wxString& path,
                      std::vector<Finding>* findings) {
  Walker walker(path, findings);
  FormatTable::Walk(
      kind, file.Root(),
      [&walker](const wxXmlNode* node, const ElementFormat& format) {
        walker.Element(node, format);
      });
}

}  // namespace kxtool
