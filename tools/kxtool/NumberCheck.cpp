#include "NumberCheck.h"
#include <kxzizizirolib.h>

#include <string.h>

#include <set>
#include <utility>
#include <vector>

#include <wx/xml/xml.h>

#include "FormatTable.h"
#include "Numbers.h"
#include "XmlFile.h"

namespace kxtool {

namespace {

// Where a lenient 0 makes the loader skip the element and say so itself.
bool LoaderReportsZero(FileKind kind, const char* attribute) {
  return kind == SWITCHING && (strcmp(attribute, "position") == 0 ||
                               strcmp(attribute, "slot_base") == 0);
}

// How a message names the number: " id " for an attribute, " content " for
// the element's text (attribute null).
wxString What(const char* attribute) {
  return attribute ? wxString(" ") + attribute + " " : wxString(" content ");
}

class Walker {
 public:
  Walker(FileKind kind, const wxString& path, std::vector<Finding>* findings)
      : kind_(kind), path_(path), findings_(findings) {}

  // The element and the known elements inside it, in document order and
  // without recursion.
  void Element(const wxXmlNode* top, const ElementFormat& top_format) {
    std::vector<std::pair<const wxXmlNode*, const ElementFormat*>> pending(
        1, std::make_pair(top, &top_format));
    while (!pending.empty()) {
      const wxXmlNode* node = pending.back().first;
      const ElementFormat& format = *pending.back().second;
      pending.pop_back();
      for (const char* attribute : format.lenient) {
        wxString text;
        if (XmlFile::Attribute(node, attribute, &text)) {
          Check(node, attribute, text);
        }
      }
      for (const char* attribute : format.strict) {
        wxString text;
        unsigned long value = 0;
        // A strict number that does not read is the loader's to report.
        if (XmlFile::Attribute(node, attribute, &text) &&
            NumberText::ReadStrict(text, &value)) {
          Minus(node, attribute, text, value);
        }
      }
      if (format.lenient_content) {
        Check(node, nullptr, node->GetNodeContent());
      }
      const std::vector<const wxXmlNode*> children = XmlFile::Elements(node);
      for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const ElementFormat* inner = FormatTable::Find(
                kind_, node->GetName(), (*child)->GetName())) {
          pending.emplace_back(*child, inner);
        }
      }
    }
  }

 private:
  // Most numbers read as they look, so a message is put together only for
  // one that does not. attribute is null for the element's content.
  void Check(const wxXmlNode* node, const char* attribute,
             const wxString& text) {
    wxString rest;
    bool overflow = false;
    const unsigned long value = NumberText::ReadLenient(text, &rest, &overflow);
    if (value == 0 && attribute && LoaderReportsZero(kind_, attribute)) return;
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

  FileKind kind_;
  wxString path_;
  std::vector<Finding>* findings_;
};

}  // namespace

void NumberCheck::Run(FileKind kind, const XmlFile& file, const wxString& path,
                      std::vector<Finding>* findings) {
  const wxXmlNode* root = file.Root();
  if (!root) return;
  Walker walker(kind, path, findings);
  // The switching and MCR loaders read the first section of a name only;
  // the chains loader reads every "txrouter".
  std::set<const ElementFormat*> seen;
  for (const wxXmlNode* child : XmlFile::Elements(root)) {
    const ElementFormat* format = FormatTable::Find(kind, "", child->GetName());
    if (!format) continue;
    if (kind != CHAINS && !seen.insert(format).second) continue;
    walker.Element(child, *format);
  }
}

}  // namespace kxtool
