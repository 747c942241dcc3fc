// kxtool's view of the library's description of the three file formats
// (FileFormat): where an element of a file stands in it, the elements a
// place takes, and a guess at the name a slip of the pen was meant to be.
// kxtool needs it to tell a misspelt name from a foreign one, and to find
// numbers that load but read differently from how they look.
#ifndef KXTOOL_FORMATTABLE_H
#define KXTOOL_FORMATTABLE_H

#include <functional>
#include <vector>

#include <kxzizizirolib.h>
#include <wx/string.h>

#include "files/ConfigDirectory.h"

class wxXmlNode;

namespace kxtool {

typedef FileFormat::Element ElementFormat;

class FormatTable {
 public:
  static FileFormat::File FileOf(FileKind kind);

  // The element at path (see FileFormat::Find); for a path the format does
  // not have, an element that no node is.
  static const ElementFormat& At(FileKind kind, const wxString& path);

  // Whether node is the element at path, by the element's rule for names.
  static bool Is(const wxXmlNode* node, FileKind kind, const wxString& path);

  // The format of node, found by walking down from root, the document's
  // root element, as the loader does; null for the root itself and for a
  // node the format has no place for.
  static const ElementFormat* Of(FileKind kind, const wxXmlNode* root,
                                 const wxXmlNode* node);
  // Calls visit for each element below root that the loader reads, a
  // parent before its children; of a kind read once, for the first only.
  // Only elements of the format are entered, so the walk goes no deeper
  // than the format does, however deep the file nests.
  static void Walk(
      FileKind kind, const wxXmlNode* root,
      const std::function<void(const wxXmlNode*, const ElementFormat&)>& visit);
  // Every place of the file, below the root, where the format has an
  // element of that name.
  static std::vector<const ElementFormat*> Places(FileKind kind,
                                                  const wxString& name);

  // The attribute's value on node, or what the format reads a missing one
  // as; name must be an attribute of the element.
  static wxString Value(const wxXmlNode* node, const ElementFormat& element,
                        const char* name);
  // The names of the element's attributes: all, or those of a reading.
  static std::vector<const char*> Attributes(const ElementFormat& element);
  static std::vector<const char*> Attributes(const ElementFormat& element,
                                             FileFormat::Reading reading);

  // The candidate closest to written, when a slip of one or two letters
  // (or of case alone) separates them; empty otherwise.
  static wxString Closest(const wxString& written,
                          const std::vector<wxString>& candidates);
};

}  // namespace kxtool

#endif  // KXTOOL_FORMATTABLE_H
