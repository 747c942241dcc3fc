/// \file
/// The three configuration file formats as read-only data: every element
/// with its parent, the rule its name is matched by, which of its kind are
/// read, what its text content is read as, and its attributes with their
/// readings and the values they take when missing. The loaders take their
/// names, defaults and the attributes they know from here, so a tool that
/// checks, shows or describes a file (or writes a schema of it) tells what
/// the loaders do. Everything is static and never changes.
#ifndef KXZ_COMMON_FILEFORMAT_H
#define KXZ_COMMON_FILEFORMAT_H

#include <stddef.h>

#include <vector>

#include <wx/string.h>

#include "common/Export.h"

class wxXmlNode;

/// The element and attribute tables of the three files; static, read-only
/// data that any thread may read.
class KXZ_API FileFormat {
 public:
  /// The three files of a configuration number.
  enum File {
    SWITCHING,  //!< kxziziziro_NNN.xml
    MCR,        //!< kxziziziro_mcr_NNN.xml
    CHAINS      //!< kxziziziro_chains_NNN.xml
  };

  /// How an element's name is matched.
  enum Match {
    EXACT,     //!< the name as written, case included
    ANY_CASE,  //!< the name in any case
    ANY_NAME,  //!< not examined (the root element)
  };

  /// Which elements of a kind among their siblings are read.
  enum Count {
    FIRST,  //!< the first only (a section); later ones are ignored whole
    EACH,   //!< each one; of two that share a key, the first one stays
    LAST,   //!< each one, over the same record: the last one's values stay
  };

  /// What a text (an attribute's value, an element's content) is read as.
  enum Reading {
    NOTHING,         //!< not read
    TEXT,            //!< the text as written
    COLOUR,          //!< text kept as written, which the application shows as a
                     //!< `#rrggbb` colour
    STRICT_NUMBER,   //!< a strict number; when it does not read, the element
                     //!< is skipped
    LENIENT_NUMBER,  //!< a lenient number, 0 when there are no digits
    ID_LIST,         //!< numbers and ranges a-b, joined by ","
    NUMBER_LIST,     //!< strict numbers joined by ",", no ranges
  };

  /// A text value compared with one spelling, case included: that spelling
  /// means one thing, and every other text the other.
  struct Keyword {
    const char* spelling;   //!< the one text that counts, as "true"
    bool says_yes;          //!< the spelling is a "yes" (as "true" or "1")
    const char* means;      //!< what it gives, as "the network is read-only"
    const char* otherwise;  //!< what any other text gives
  };

  /// An attribute of an element.
  struct Attribute {
    const char* name;     //!< as written, case included
    Reading reading;      //!< what its value is read as
    const char* missing;  //!< what a missing attribute reads as; null when
                          //!< the element is then skipped
    bool zero_skips;      //!< a lenient 0 skips the element
    const char* about;    //!< what the value means, for a reader of the file
    /// For a TEXT compared with one spelling, that spelling; else null.
    const Keyword* keyword = nullptr;
  };

  /// An element of a file, with its attributes.
  struct Element {
    const char* name;             //!< the canonical, lower-case spelling
    const Element* parent;        //!< null for the root
    Match match;                  //!< how its name is matched
    Count count;                  //!< which of its kind are read
    Reading content;              //!< what its text content is read as
    const Attribute* attributes;  //!< attribute_count of them
    size_t attribute_count;       //!< the number of attributes
    const char* about;            //!< what it is, for a reader of the file
  };

  /// Every element of the file, the root first and each parent before its
  /// children; children stand in the order the loader knows them (the
  /// monitoring points in the order of kxRadioPlatform's points).
  static const std::vector<const Element*>& Elements(File file);
  /// The root element of the file.
  static const Element& Root(File file);
  /// The children of parent, in the order of Elements.
  static std::vector<const Element*> Children(File file, const Element& parent);

  /// Whether node's name is that of the element, by the element's rule.
  static bool Matches(const Element& element, const wxXmlNode* node);
  /// The same for a name as written; the root takes any name.
  static bool Matches(const Element& element, const wxString& name);
  /// The child of parent that node is, by the children's rules; null when
  /// the format has no such element there.
  static const Element* Child(File file, const Element& parent,
                              const wxXmlNode* node);
  /// The attribute of that exact name; null when the element has none.
  static const Attribute* FindAttribute(const Element& element,
                                        const wxString& name);
  /// The element at path: canonical names below the root joined by "/", as
  /// "networks/network"; "" is the root. Null when the format has none.
  static const Element* Find(File file, const wxString& path);
  /// The path of the element as Find takes it.
  static wxString Path(const Element& element);

  /// Whether a file must write the attribute for the element to load.
  static bool IsRequired(const Attribute& attribute);

  /// "switching", "mcr" or "chains".
  static const char* Name(File file);
};

#endif  // KXZ_COMMON_FILEFORMAT_H
