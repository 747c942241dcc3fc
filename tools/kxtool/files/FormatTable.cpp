/*
 * Answers questions about where an element belongs, on top of the FileFormat tables and the parsed
 * XML. Walk goes down a document and its format together, while Of finds the format of a single
 * node by climbing to the root and coming back down. At, Is, Places, Value and Attributes look
 * things up in the tables, and Closest picks a likely intended name for a misspelt one.
 */
#include "files/FormatTable.h"

#include <algorithm>
#include <set>

#include <wx/xml/xml.h>

#include "common/NameCase.h"
#include "files/XmlFile.h"

namespace kxtool {

namespace {

// Edits between two names, a swap of neighbours counting as one.
size_t Distance(const wxString& a, const wxString& b) {
  // d[i][j] is the number of edits that turn the first i letters of a into the first j of b, so
  // the first row and column count plain insertions and deletions.
  const size_t n = a.length();
  const size_t m = b.length();
  std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = 1; j <= m; ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // Neighbours in swapped order cost one edit on top of the text before both: "chian" is 1
      // away from "chain", where two replacements would make 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[n][m];
}

// Visits a parent before its children. An element that the format does not know is passed over
// with everything below it.
void WalkChildren(
    FileFormat::File file, const wxXmlNode* node, const ElementFormat& format,
    const std::function<void(const wxXmlNode*, const ElementFormat&)>& visit) {
  std::set<const ElementFormat*> seen;
  for (const wxXmlNode* child : XmlFile::Elements(node)) {
    const ElementFormat* inner = FileFormat::Child(file, format, child);
    if (!inner) continue;
    // The set belongs to one parent, so a FIRST element is visited once under each parent; later
    // ones there are skipped together with their children.
    if (inner->count == FileFormat::FIRST && !seen.insert(inner).second) {
      continue;
    }
    visit(child, *inner);
    WalkChildren(file, child, *inner, visit);
  }
}

}  // namespace

// The root itself is not visited, and a null root visits nothing.
void FormatTable::Walk(
    FileKind kind, const wxXmlNode* root,
    const std::function<void(const wxXmlNode*, const ElementFormat&)>& visit) {
  if (root)
    WalkChildren(FileOf(kind), root, FileFormat::Root(FileOf(kind)), visit);
}

FileFormat::File FormatTable::FileOf(FileKind kind) {
  switch (kind) {
    case MCR: return FileFormat::MCR;
    case CHAINS: return FileFormat::CHAINS;
    // Left to the return after the switch, so that the function has a result for each value.
    case SWITCHING: break;
  }
  return FileFormat::SWITCHING;
}

const ElementFormat& FormatTable::At(FileKind kind, const wxString& path) {
  // Not the root, whose rule takes any name.
  static const ElementFormat none = {"",
                                     nullptr,
                                     FileFormat::EXACT,
                                     FileFormat::EACH,
                                     FileFormat::NOTHING,
                                     nullptr,
                                     0,
                                     ""};
  // An unknown path gives the empty entry rather than null, so callers can use the reference
  // without a test.
  const ElementFormat* element = FileFormat::Find(FileOf(kind), path);
  return element ? *element : none;
}

bool FormatTable::Is(const wxXmlNode* node, FileKind kind,
                     const wxString& path) {
  return FileFormat::Matches(At(kind, path), node);
}

// Null for the root itself, for a node that is not below root, and for one that has an unknown
// element on its way. Unlike Walk it takes no notice of FIRST, so a repeated element gets its
// format too.
const ElementFormat* FormatTable::Of(FileKind kind, const wxXmlNode* root,
                                     const wxXmlNode* node) {
  if (!node || !root || node == root) return nullptr;
  std::vector<const wxXmlNode*> line;
  for (const wxXmlNode* up = node; up != root; up = up->GetParent()) {
    if (!up) return nullptr;
    line.push_back(up);
  }
  const ElementFormat* element = &FileFormat::Root(FileOf(kind));
  // The line runs from the node up, so it is read backwards to start with the root's child. The
  // loop ends as soon as a step has no format.
  for (size_t i = line.size(); element && i-- > 0;) {
    element = FileFormat::Child(FileOf(kind), *element, line[i]);
  }
  return element;
}

std::vector<const ElementFormat*> FormatTable::Places(FileKind kind,
                                                      const wxString& name) {
  std::vector<const ElementFormat*> places;
  for (const ElementFormat* element : FileFormat::Elements(FileOf(kind))) {
    // The root's entry has no parent and would match any name, so it is left out.
    if (element->parent && FileFormat::Matches(*element, name)) {
      places.push_back(element);
    }
  }
  return places;
}

wxString FormatTable::Value(const wxXmlNode* node, const ElementFormat& element,
                            const char* name) {
  const FileFormat::Attribute* attribute =
      FileFormat::FindAttribute(element, name);
  const char* missing =
      attribute && attribute->missing ? attribute->missing : "";
  // The table's default stands in only for an absent attribute; one written as empty stays empty.
  return node->GetAttribute(name, missing);
}

std::vector<const char*> FormatTable::Attributes(const ElementFormat& element) {
  // The pointers are those of the format table, not copies of the names.
  std::vector<const char*> names;
  for (size_t i = 0; i < element.attribute_count; ++i) {
    names.push_back(element.attributes[i].name);
  }
  return names;
}

std::vector<const char*> FormatTable::Attributes(const ElementFormat& element,
                                                 FileFormat::Reading reading) {
  std::vector<const char*> names;
  for (size_t i = 0; i < element.attribute_count; ++i) {
    if (element.attributes[i].reading == reading) {
      names.push_back(element.attributes[i].name);
    }
  }
  return names;
}

// Gives the nearest candidate, or empty text when none is near enough. For "nmae" the candidate
// "name" has 4 letters, which allows 1 edit, and the swap is 1, so it is chosen. On equal distance
// the earlier candidate stays.
wxString FormatTable::Closest(const wxString& written,
                              const std::vector<wxString>& candidates) {
  wxString best;
  // One more than the largest distance allowed below, so the first acceptable candidate wins.
  size_t best_distance = 3;
  const wxString lower = NameCase::Lower(written);
  for (const wxString& candidate : candidates) {
    // The name as written is no suggestion, but one that differs only in case is, at distance 0,
    // even when it is too short for any edit.
    if (candidate == written) continue;
    const size_t distance = Distance(lower, NameCase::Lower(candidate));
    // Short names differ in a letter too easily to be guessed at.
    const size_t allowed = candidate.length() >= 6   ? 2
                           : candidate.length() >= 3 ? 1
                                                     : 0;
    if (distance < best_distance && distance <= allowed) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace kxtool
