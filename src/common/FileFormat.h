// The three configuration file formats as read-only data: every element
// with its parent, the rule its name is matched by, which of its kind are
// read, what its text content is read as, and its attributes with their
// readings and the values they take when missing. The loaders take their
// names, defaults and the attributes they know from here, so a tool that
// checks, shows or describes a file (or writes a schema of it) tells what
// the loaders do. Everything is static and never changes.
#ifndef KXZ_COMMON_FILEFORMAT_H
#define KXZ_COMMON_FILEFORMAT_H

#include <stddef.h>

#include <vector>

#include <wx/string.h>

#include "common/Export.h"

class wxXmlNode;

class KXZ_API FileFormat {
 public:
  enum File { SWITCHING, MCR, CHAINS };

  enum Match {
    EXACT,     // the name as written, case included
    ANY_CASE,  // the name in any case
    ANY_NAME,  // not examined (the root element)
  };

  // Which elements of a kind among their siblings are read.
  enum Count {
    FIRST,  // the first only (a section); later ones are ignored whole
    EACH,   // each one; of two that share a key, the first one stays
    LAST,   // each one, over the same record: the last one's values stay
  };

  enum Reading {
    NOTHING,         // not read
    TEXT,            // the text as written
    COLOUR,          // text kept as written, which the application shows as a
                     // #rrggbb colour
    STRICT_NUMBER,   // a strict number; when it does not read, the element
                     // is skipped
    LENIENT_NUMBER,  // a lenient number, 0 when there are no digits
    ID_LIST,         // numbers and ranges a-b, joined by ","
    NUMBER_LIST,     // strict numbers joined by ",", no ranges
  };

  struct Attribute {
    const char* name;
    Reading reading;
    const char* missing;  // what a missing attribute reads as; null when
                          // the element is then skipped
    bool zero_skips;      // a lenient 0 skips the element
    const char* about;    // what the value means, for a reader of the file
  };

  struct Element {
    const char* name;       // the canonical, lower-case spelling
    const Element* parent;  // null for the root
    Match match;
    Count count;
    Reading content;
    const Attribute* attributes;
    size_t attribute_count;
    const char* about;
  };

  // Every element of the file, the root first and each parent before its
  // children; children stand in the order the loader knows them (the
  // monitoring points in the order of kxRadioPlatform's points).
  static const std::vector<const Element*>& Elements(File file);
  static const Element& Root(File file);
  static std::vector<const Element*> Children(File file, const Element& parent);

  // Whether node's name is that of the element, by the element's rule.
  static bool Matches(const Element& element, const wxXmlNode* node);
  // The same for a name as written; the root takes any name.
  static bool Matches(const Element& element, const wxString& name);
  // The child of parent that node is, by the children's rules; null when
  // the format has no such element there.
  static const Element* Child(File file, const Element& parent,
                              const wxXmlNode* node);
  // The attribute of that exact name; null when the element has none.
  static const Attribute* FindAttribute(const Element& element,
                                        const wxString& name);
  // The element at path: canonical names below the root joined by "/", as
  // "networks/network"; "" is the root. Null when the format has none.
  static const Element* Find(File file, const wxString& path);
  // The path of the element as Find takes it.
  static wxString Path(const Element& element);

  // Whether a file must write the attribute for the element to load.
  static bool IsRequired(const Attribute& attribute);

  // "switching", "mcr" or "chains".
  static const char* Name(File file);
};

#endif  // KXZ_COMMON_FILEFORMAT_H
