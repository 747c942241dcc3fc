// The references between the elements of a set's three texts, as an editor
// follows them: a source index to its <source>, a network id to its
// <network>, a platform position (a group's list, a chains platform) to the
// switching platform, a class name to its <class>, a favourite to the MCR
// platform source it names. Built from scans of the texts as typed, so a
// text that does not parse still links what it can; values that do not read
// as the loaders read them link nothing.
#ifndef KXTOOL_REFERENCEINDEX_H
#define KXTOOL_REFERENCEINDEX_H

#include <stddef.h>

#include <string>
#include <vector>

#include "files/ConfigDirectory.h"
#include "files/FormatTable.h"
#include "files/XmlScan.h"

namespace kxtool {

class ReferenceIndex {
 public:
  // What a key names; keys read as "source:7", "network:1",
  // "platform:1/4" (network, position), "class:studio", "mcr-platform:3".
  enum Kind { SOURCE, NETWORK, PLATFORM, CLASS, MCR_PLATFORM };

  struct Entry {
    std::string key;
    Kind kind;
    FileKind file;
    size_t begin;  // the value (or the list item) in the file's text
    size_t end;
    bool definition;  // the element that the key names, not a reference
    int element;      // in the file's scan
  };

  // The scans (null for a file that is not there) and their Formats must
  // outlive the index.
  ReferenceIndex(
      const XmlScan* const scans[kFileKinds],
      const std::vector<const ElementFormat*>* const formats[kFileKinds]);

  // The format of each element of the scan, as the loader walks the file:
  // null for a root after the first, and for an element the format has no
  // place for (and all inside it).
  static std::vector<const ElementFormat*> Formats(FileKind file,
                                                   const XmlScan& scan);
  // What the attribute of the element refers to (attribute null: its
  // content); false when it refers to nothing.
  static bool RefersTo(FileKind file, const ElementFormat* element,
                       const char* attribute, Kind* kind);

  // The entries whose value holds offset of the file (an item of a range
  // such as "1-3" is three entries on one span).
  std::vector<const Entry*> At(FileKind file, size_t offset) const;
  std::vector<const Entry*> Definitions(const std::string& key) const;
  std::vector<const Entry*> References(const std::string& key) const;
  // Every definition of a kind, in file and document order.
  std::vector<const Entry*> Defined(Kind kind) const;

 private:
  void Add(FileKind file, int element, const XmlScan::Attribute* attribute,
           const struct ReferenceRule& rule);

  const XmlScan* scans_[kFileKinds];
  std::vector<Entry> entries_;
};

}  // namespace kxtool

#endif  // KXTOOL_REFERENCEINDEX_H
