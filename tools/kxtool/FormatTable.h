// What the three file formats know: which elements stand where, their
// attributes, and which of their numbers are read leniently or strictly.
// kxtool needs it to tell a misspelt name from a foreign one, and to find
// numbers that load but read differently from how they look.
#ifndef KXTOOL_FORMATTABLE_H
#define KXTOOL_FORMATTABLE_H

#include <vector>

#include <wx/string.h>

#include "ConfigDirectory.h"

class wxXmlNode;

namespace kxtool {

struct ElementFormat {
  FileKind kind;
  const char* parent;  // "" for a section, a child of the root
  const char* name;
  std::vector<const char*> attributes;  // every attribute the format has
  std::vector<const char*> lenient;     // those read as lenient numbers
  bool lenient_content;                 // the text content is one
  std::vector<const char*> strict;      // those read as strict numbers
};

class FormatTable {
 public:
  // Whether element names of the file compare without regard to case; in
  // the chains file only "network" does.
  static bool SameName(FileKind kind, const wxString& written,
                       const char* name);

  // The format of an element written as name under an element written as
  // parent ("" for the root); null when the format has none there.
  static const ElementFormat* Find(FileKind kind, const wxString& parent,
                                   const wxString& name);
  // The format of node, found through its parent; root is the document's
  // root element, whose children are the sections.
  static const ElementFormat* Of(FileKind kind, const wxXmlNode* root,
                                 const wxXmlNode* node);
  // The elements the format knows under parent.
  static std::vector<const ElementFormat*> Children(FileKind kind,
                                                    const wxString& parent);
  // Every place of the file where the format has an element of that name.
  static std::vector<const ElementFormat*> Places(FileKind kind,
                                                  const wxString& name);

  // The candidate closest to written, when a slip of one or two letters
  // (or of case alone) separates them; empty otherwise.
  static wxString Closest(const wxString& written,
                          const std::vector<wxString>& candidates);
};

}  // namespace kxtool

#endif  // KXTOOL_FORMATTABLE_H
