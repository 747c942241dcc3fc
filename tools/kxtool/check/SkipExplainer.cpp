/*
 * Turns a loader's skip report into a Finding with a code, a message and, where a known name is
 * close, a suggested spelling. Explain looks up the element the report is about and picks a
 * wording method by the reason; that method sets the code, may add notes or suggestions, and
 * returns the message. The element may not be found, so these methods accept a null node and fall
 * back on the text in the report. Reports of taken switch indexes also consult the loaded
 * Configuration and the ModelLocator, so the model must still be the one the report came from.
 */
#include "check/SkipExplainer.h"
#include <kxzizizirolib.h>

#include <stdint.h>

#include <algorithm>

#include <wx/xml/xml.h>

#include "files/FormatTable.h"
#include "files/Numbers.h"
#include "files/XmlFile.h"
#include "model/ModelLocator.h"
#include "switching/Configuration.h"
#include "switching/Network.h"
#include "switching/Platform.h"
#include "switching/Switch.h"

namespace kxtool {

namespace {

typedef LoadObserver::Skip Skip;

wxString Tag(const wxString& name) { return "<" + name + ">"; }

wxString Q(const wxString& text) { return Numbers::Quote(text); }

// Without the white space that the number readings skip, at either end.
wxString Trimmed(const wxString& text) {
  // Both ends move inwards, and the second loop stops at the first end, so text of nothing but
  // white space gives an empty string.
  wxString::const_iterator first = text.begin();
  wxString::const_iterator last = text.end();
  while (first != last && NumberText::IsSpace(*first)) ++first;
  while (last != first && NumberText::IsSpace(*(last - 1))) --last;
  return wxString(first, last);
}

// A null node counts as having no children, which lets SkippedWhat word a report whose element was
// not found.
bool HasElementChildren(const wxXmlNode* node) {
  return node && !XmlFile::Elements(node).empty();
}

wxString SkippedWhat(const wxXmlNode* node, const wxString& element) {
  return Tag(element) + (HasElementChildren(node)
                             ? " skipped with everything inside it"
                             : " skipped");
}

// An id-list item that reads once the white space in it is gone: around the
// item and around the "-" of a range.
bool ReadsWithoutSpace(const wxString& item, bool ranges) {
  // True means that white space alone is to blame. "5 " gives true because "5" reads and differs
  // from the item, while a plain "5" gives false as nothing was wrong with it. "3 - 7" fails as
  // one number, then splits at the first "-" into 3 and 7 and gives true; "7 - 3" gives false,
  // since removing the space would leave a reversed range.
  const wxString trimmed = Trimmed(item);
  unsigned long first = 0;
  unsigned long last = 0;
  if (NumberText::ReadStrict(trimmed, &first)) return trimmed != item;
  if (!ranges || trimmed.Find('-') == wxNOT_FOUND) return false;
  return NumberText::ReadStrict(Trimmed(trimmed.BeforeFirst('-')), &first) &&
         NumberText::ReadStrict(Trimmed(trimmed.AfterFirst('-')), &last) &&
         first <= last;
}

bool IsAllDigits(const wxString& text) {
  // The loop would accept empty text, and a lone sign would then be called too large by
  // WhyNotANumber.
  if (text.empty()) return false;
  for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
    if (*c < '0' || *c > '9') return false;
  }
  return true;
}

// What makes a strict number fail, in words, when it is one of the usual
// slips; empty otherwise.
wxString WhyNotANumber(const wxString& value) {
  // Expects a value that already failed the strict reading, since the later tests conclude from
  // that failure.
  const wxString trimmed = Trimmed(value);
  unsigned long number = 0;
  if (trimmed != value && NumberText::ReadStrict(trimmed, &number)) {
    return ": white space after the number is not allowed";
  }
  wxString digits = trimmed;
  if (digits.StartsWith("+") || digits.StartsWith("-")) digits = digits.Mid(1);
  // Digits that still do not read can fail by size alone, as 4294967296 does. One sign is taken
  // off first so that a signed number gets the same answer.
  if (IsAllDigits(digits)) return ": it does not fit in 32 bits";
  if (trimmed.Lower().StartsWith("0x")) return ": hexadecimal is not read";
  return wxString();
}

// The id of the "network" element that holds node, for messages.
wxString NetworkOf(const wxXmlNode* node) {
  // The search starts at the node itself and climbs, so a network element yields its own id. The
  // "?" stands both for a missing id and for no network above, which includes a null node.
  for (const wxXmlNode* up = node; up; up = up->GetParent()) {
    if (NameCase::Equal(up->GetName(), "network")) {
      return up->GetAttribute("id", "?");
    }
  }
  return "?";
}

std::vector<wxString> Names(const std::vector<const ElementFormat*>& formats) {
  std::vector<wxString> names;
  for (const ElementFormat* format : formats) names.push_back(format->name);
  return names;
}

wxString Joined(const std::vector<const char*>& names) {
  wxString text;
  for (const char* name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// The index of a switch of that slot base: its slot, the base times ten in
// 32 bits, over ten.
unsigned long IndexOf(const wxString& slot_base) {
  // The cast and the unsigned factor keep the product in 32 bits, where it may wrap, so the result
  // is not always the slot base. 429496729 times ten is 4294967290 and gives 429496729 back;
  // 429496730 times ten wraps to 4 and gives index 0. Lookups by index must use this value, not
  // the text of the attribute.
  return (static_cast<uint32_t>(NumberText::ReadLenient(slot_base)) * 10u) /
         10u;
}

}  // namespace

SkipExplainer::SkipExplainer(FileKind kind, const wxString& path,
                             const XmlFile& file, const ModelLocator& locator)
    : kind_(kind), path_(path), file_(file), locator_(locator) {}

// Path, line and severity are filled in first, and the wording method may lower the severity or
// replace the code. The path of the explainer serves when the report names no file.
Finding SkipExplainer::Explain(const Skip& skip) const {
  Finding finding;
  finding.file = skip.file.empty() ? path_ : skip.file;
  finding.line = skip.line;
  finding.severity = Finding::WARNING;
  // Searches by line, element, attribute and value together, as several elements can share a line.
  // The result can be null.
  const wxXmlNode* node =
      file_.Find(skip.line, skip.element, skip.attribute, skip.value);
  switch (skip.reason) {
    case LoadObserver::NOT_A_NUMBER:
      finding.message = NotANumber(skip, node, &finding);
      break;
    case LoadObserver::ZERO:
      finding.message = Zero(skip, node, &finding);
      break;
    case LoadObserver::DUPLICATE:
      finding.message = Duplicate(skip, node, &finding);
      break;
    case LoadObserver::DUPLICATE_SECTION: {
      finding.code = "duplicate-section";
      // Section takes the lower-case name, so a section written in capitals still leads to the
      // first one. The temporary buffer from utf8_str lives until the end of this statement, which
      // is long enough for the call.
      const wxXmlNode* first = ModelLocator::Section(
          kind_, file_.Root(), NameCase::Lower(skip.element).utf8_str());
      finding.message =
          Tag(skip.element) +
          " ignored with everything inside it: only the "
          "first \"" +
          NameCase::Lower(skip.element) + "\" section" +
          (first ? wxString::Format(" (line %d)", first->GetLineNumber())
                 : wxString()) +
          " is read";
      break;
    }
    case LoadObserver::UNKNOWN_ELEMENT:
      finding.message = UnknownElement(skip, node, &finding);
      break;
    case LoadObserver::UNKNOWN_ATTRIBUTE:
      finding.message = UnknownAttribute(skip, node, &finding);
      break;
    case LoadObserver::UNKNOWN_REFERENCE:
      finding.message = UnknownReference(skip, node, &finding);
      break;
    case LoadObserver::LIST_ITEM_NOT_A_NUMBER:
    case LoadObserver::LIST_ITEM_BAD_LAST:
    case LoadObserver::LIST_RANGE_REVERSED:
    case LoadObserver::LIST_RANGE_TOO_WIDE:
      finding.message = ListItem(skip, node, &finding);
      break;
    case LoadObserver::INDEX_TAKEN:
      finding.message = IndexTaken(skip, &finding);
      break;
    case LoadObserver::NESTED_TOO_DEEP:
      // A file the loaders refuse so is one XmlFile does not read either;
      // the checker reports it as not XML.
      break;
  }
  // An empty code means that no method above took the report, so a method that sets no code would
  // have its message overwritten here.
  if (finding.code.empty()) {
    finding.code = "skipped";
    finding.message = Tag(skip.element) + " skipped";
  }
  return finding;
}

// Looks for an attribute that differs from the wanted name in case alone, such as "ID" where "id"
// is read. The text starts with a space so that callers can append it directly; it is empty when
// there is no such attribute.
wxString SkipExplainer::MissingAttribute(const wxXmlNode* node,
                                         const wxString& attribute) const {
  if (!node) return wxString();
  for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
    if (a->GetName() != attribute && NameCase::Equal(a->GetName(), attribute)) {
      return " (there is " + Q(a->GetName()) +
             ", but attribute names are case-sensitive)";
    }
  }
  return wxString();
}

wxString SkipExplainer::NotANumber(const Skip& skip, const wxXmlNode* node,
                                   Finding* finding) const {
  const wxString what = SkippedWhat(node, skip.element);
  // Absence can be told from an empty value only with the element at hand, as the value in the
  // report is empty for both. Without a node, an empty value is described as empty.
  if (node && !node->HasAttribute(skip.attribute)) {
    finding->code = "missing-attribute";
    return what + ": it has no " + skip.attribute +
           MissingAttribute(node, skip.attribute);
  }
  finding->code = "not-a-number";
  if (skip.value.empty()) return what + ": its " + skip.attribute + " is empty";
  return what + ": " + skip.attribute + " " + Q(skip.value) +
         " is not a whole number" + WhyNotANumber(skip.value);
}

wxString SkipExplainer::Zero(const Skip& skip, const wxXmlNode* node,
                             Finding* finding) const {
  const wxString what = SkippedWhat(node, skip.element);
  if (node && !node->HasAttribute(skip.attribute)) {
    finding->code = "missing-attribute";
    return what + ": it has no " + skip.attribute +
           MissingAttribute(node, skip.attribute);
  }
  wxString rest;
  // What the reading leaves over tells a real zero from text that is no number: "0" leaves
  // nothing, which differs from the value, whereas "abc" is left whole and equals it.
  NumberText::ReadLenient(skip.value, &rest);
  // Blank text has to be tested before the comparison with rest: an empty value and its empty rest
  // are equal, so it would otherwise be reported as not a number.
  if (NumberText::IsBlank(skip.value)) {
    finding->code = "zero";
    return what + ": its " + skip.attribute + " is empty, which reads as 0";
  }
  if (rest != skip.value) {
    finding->code = "zero";
    return what + ": " + skip.attribute + " " + Q(skip.value) +
           " is 0, and 0 stands for none";
  }
  finding->code = "not-a-number";
  return what + ": " + skip.attribute + " " + Q(skip.value) +
         " is not a number and reads as 0, which stands for none";
}

wxString SkipExplainer::Duplicate(const Skip& skip, const wxXmlNode* node,
                                  Finding* finding) const {
  finding->code = "duplicate";
  const wxString element = NameCase::Lower(skip.element);
  const int twin = EarlierTwin(node, skip.attribute, skip.value);
  // A twin of 0 means that no earlier element with the key was found in this file. The texts below
  // then leave the line out, and no note is added.
  const wxString at =
      twin > 0 ? wxString::Format(" (line %d)", twin) : wxString();
  const wxString what = SkippedWhat(node, skip.element);
  // The colour report is about a class and not about a repeated key, so an element that merely has
  // the same colour must not be pointed to as the first one.
  if (twin > 0 && skip.attribute != "colour") {
    finding->AddNote(
        twin, "the first " + Tag(skip.element) +
                  (skip.attribute.empty()
                       ? wxString(" in that cell")
                       : " with " + skip.attribute + " " + Q(skip.value)) +
                  " is here");
  }
  if (element == "class" && skip.attribute == "colour") {
    // Only a class of an earlier load keeps another colour without a repeat
    // in this file.
    finding->severity = Finding::NOTE;
    finding->code = "class-colour-kept";
    return Tag(skip.element) + " " +
           Q(node ? node->GetAttribute("name", "") : wxString()) + ": colour " +
           Q(skip.value) +
           " is not used, because a "
           "configuration loaded earlier in this run gave the class another "
           "colour, and a class keeps its first colour";
  }
  // A button's key is its cell, which the report gives as "row,column": a value of "2,3" is worded
  // as row 2, column 3.
  if (element == "button") {
    const wxString row = skip.value.BeforeFirst(',');
    const wxString column = skip.value.AfterFirst(',');
    return what + ": the cell at row " + row + ", column " + column +
           " already has a button" + at + "; the first one stays";
  }
  if (element == "class") {
    return what + ": class " + Q(skip.value) + " is already defined" + at +
           "; the first colour stays";
  }
  if (element == "switch") {
    return what + ": its platform already has a switch " + Q(skip.value) + at;
  }
  if (element == "monitor") {
    return Tag(skip.element) + " ignored: the source already has a monitor " +
           Q(skip.value) + at + "; the first index stays";
  }
  if (element == "group") {
    return what + ": the network already has a group " + Q(skip.value) + at;
  }
  // The attribute is tested along with the element because a platform can be repeated by another
  // key than its type. Such a report goes on to the general text at the end; a source is treated
  // the same way with its id.
  if (element == "platform" && skip.attribute == "type") {
    return what + ": the workstation already has a platform of type " +
           Q(skip.value) + at;
  }
  if (element == "source" && skip.attribute == "id") {
    return what + ": the platform already has a source " + Q(skip.value) + at +
           "; the first index stays";
  }
  return what + ": " + skip.attribute + " " + Q(skip.value) +
         " is already taken" +
         (twin > 0 ? " by the element on line " + wxString::Format("%d", twin)
                   : wxString()) +
         "; the first one stays";
}

// Tries the explanations from the surest to the vaguest: the right name in the wrong case, a
// similar name allowed under the same parent, a name that belongs elsewhere in the format, and at
// last the bare statement. The first that fits returns, so their order decides the message.
wxString SkipExplainer::UnknownElement(const Skip& skip, const wxXmlNode* node,
                                       Finding* finding) const {
  finding->code = "unknown-element";
  const wxXmlNode* root = file_.Root();
  const wxXmlNode* parent = node ? node->GetParent() : nullptr;
  const bool section = parent && parent == root;
  const wxString parent_name =
      section || !parent ? wxString() : parent->GetName();
  // The children of the root are checked against the root's format, which is fetched separately;
  // deeper parents are looked up by the element. With no parent format, the list of known names
  // stays empty.
  const ElementFormat* parent_format =
      section ? &FileFormat::Root(FormatTable::FileOf(kind_))
              : FormatTable::Of(kind_, root, parent);
  const std::vector<const ElementFormat*> known =
      parent_format
          ? FileFormat::Children(FormatTable::FileOf(kind_), *parent_format)
          : std::vector<const ElementFormat*>();
  const wxString what = SkippedWhat(node, skip.element);

  for (const ElementFormat* format : known) {
    // Case alone can be the mistake just for names matched exactly; a format matched in another
    // way must not lead to advice about capitals.
    if (format->match == FileFormat::EXACT &&
        NameCase::Equal(skip.element, format->name)) {
      finding->code = "element-case";
      finding->Suggest(skip.element, format->name);
      return what + ": element names are case-sensitive in the " +
             ConfigDirectory::KindName(kind_) + " file; write " +
             Tag(format->name);
    }
  }
  // Chosen in this order because an absent parent has no name to show, and a parent that is the
  // root is better described as the file.
  const wxString where = !parent   ? wxString("not part of the format here")
                         : section ? wxString("not a section of this file")
                         : known.empty()
                             ? Tag(parent_name) + " holds no elements"
                             : "not an element of " + Tag(parent_name);
  const wxString closest = FormatTable::Closest(skip.element, Names(known));
  if (!closest.empty()) {
    finding->Suggest(skip.element, closest);
    return what + ": " + where + " (did you mean " + Tag(closest) + "?)";
  }
  const std::vector<const ElementFormat*> places =
      FormatTable::Places(kind_, skip.element);
  if (!places.empty()) {
    // The first place is named even if the element fits in several. A parent format without a
    // parent of its own is the root, so the element is then called a section; otherwise the
    // message names the element it belongs in.
    const ElementFormat* place = places[0];
    return what + ": " + where + " (" + Tag(place->name) +
           (place->parent->parent
                ? " belongs inside " + Tag(place->parent->name)
                : wxString(" is a section of the file")) +
           ")";
  }
  return what + ": " + where;
}

wxString SkipExplainer::UnknownAttribute(const Skip& skip,
                                         const wxXmlNode* node,
                                         Finding* finding) const {
  finding->code = "unknown-attribute";
  // The root element has its own format, taken from the file format directly. Other elements are
  // looked up in the table.
  const ElementFormat* format =
      node && node == file_.Root()
          ? &FileFormat::Root(FormatTable::FileOf(kind_))
          : FormatTable::Of(kind_, file_.Root(), node);
  const wxString head =
      Tag(skip.element) + " attribute " + Q(skip.attribute) + " ignored";
  if (!format || format->attribute_count == 0) {
    return head + ": " + Tag(skip.element) + " takes no attributes";
  }
  std::vector<wxString> known;
  for (const char* name : FormatTable::Attributes(*format)) {
    // A match that ignores case returns at once, before the search by similarity, which needs the
    // complete list of names that this loop gathers.
    if (NameCase::Equal(skip.attribute, name)) {
      finding->code = "attribute-case";
      finding->Suggest(skip.attribute, name);
      return head + ": attribute names are case-sensitive; write " + Q(name);
    }
    known.push_back(name);
  }
  const wxString closest = FormatTable::Closest(skip.attribute, known);
  if (!closest.empty()) {
    finding->Suggest(skip.attribute, closest);
    return head + ": not an attribute of " + Tag(skip.element) +
           " (did you mean " + Q(closest) + "?)";
  }
  return head + ": not an attribute of " + Tag(skip.element) + " (it has " +
         Joined(FormatTable::Attributes(*format)) + ")";
}

wxString SkipExplainer::UnknownReference(const Skip& skip,
                                         const wxXmlNode* node,
                                         Finding* finding) const {
  const wxString element = NameCase::Lower(skip.element);
  if (kind_ == SWITCHING && element == "group") {
    finding->code = "group-position-without-platform";
    // A "-" in the value switches the sentence to the plural: "3-5" gives "positions 3-5 name no
    // platform", while "4" gives "position 4 names no platform".
    const bool range = skip.value.Find('-') != wxNOT_FOUND;
    return Tag(skip.element) + " " +
           Q(node ? node->GetAttribute("name", "") : wxString()) + ": " +
           (range ? "positions " : "position ") + skip.value +
           (range ? " name" : " names") + " no platform of network " +
           NetworkOf(node);
  }
  if (kind_ == MCR && element == "source") {
    finding->code = "unknown-source";
    return Tag(skip.element) + " skipped: index " + skip.value +
           " names no source of the switching configuration";
  }
  if (kind_ == MCR && element == "network") {
    finding->code = "unknown-network";
    return SkippedWhat(node, skip.element) + ": network " + skip.value +
           " is not in the switching configuration";
  }
  // Unlike the source and network above, the element itself stays; the message speaks of one
  // dropped favourite.
  if (kind_ == MCR && element == "favourites") {
    finding->code = "unknown-platform-source";
    return Tag(skip.element) + ": favourite " + skip.value +
           " dropped: no platform source has that id";
  }
  finding->code = "unknown-reference";
  return Tag(skip.element) + ": " +
         (skip.attribute.empty() ? wxString("value") : skip.attribute) + " " +
         Q(skip.value) + " names nothing that is loaded";
}

wxString SkipExplainer::ListItem(const Skip& skip, const wxXmlNode* node,
                                 Finding* finding) const {
  // Favourites in the MCR file are single ids, so a "-" in them is no range. This flag decides
  // both the white-space test and the wording further down.
  const bool ranges =
      !(kind_ == MCR && NameCase::Equal(skip.element, "favourites"));
  const wxString where =
      Tag(skip.element) +
      (skip.attribute.empty() ? wxString() : " " + skip.attribute);
  const wxString item = Q(skip.value);
  // The last item of content written on its own lines ends in the line
  // break before the closing tag.
  const bool last_before_tag = skip.attribute.empty() &&
                               skip.value.Find('\n') != wxNOT_FOUND && node &&
                               node->GetNodeContent().EndsWith(skip.value);
  const wxString tag_hint =
      last_before_tag ? "; put the closing tag right after the last id"
                      : wxString();

  switch (skip.reason) {
    case LoadObserver::LIST_ITEM_BAD_LAST: {
      unsigned long first = 0;
      // The part before the "-" is what still counts: "5-x" stands for 5 alone. The white-space
      // test comes next, so that "5-9 " is blamed on the space and not on a bad range end.
      NumberText::ReadStrict(skip.value.BeforeFirst('-'), &first);
      const wxString stands = where + ": item " + item +
                              wxString::Format(" stands only for %lu", first);
      if (ReadsWithoutSpace(skip.value, true)) {
        finding->code = "list-item-lost-to-whitespace";
        return stands + ": white space in a range is not allowed" + tag_hint;
      }
      finding->code = "list-range-bad-end";
      return stands + ": the range end " + Q(skip.value.AfterFirst('-')) +
             " is not a whole number";
    }
    case LoadObserver::LIST_RANGE_REVERSED: {
      finding->code = "list-range-reversed";
      // Swaps the two ends and trims them for the advice, so "9-4" leads to "4-9".
      return where + ": item " + item +
             " stands for nothing: the range runs "
             "backwards; write \"" +
             Trimmed(skip.value.AfterFirst('-')) + "-" +
             Trimmed(skip.value.BeforeFirst('-')) + "\"";
    }
    case LoadObserver::LIST_RANGE_TOO_WIDE: {
      finding->code = "list-range-too-wide";
      unsigned long first = 0;
      unsigned long last = 0;
      NumberText::ReadStrict(skip.value.BeforeFirst('-'), &first);
      NumberText::ReadStrict(skip.value.AfterFirst('-'), &last);
      // Counted in 64 bits because both ends are included: 0-4294967295 spans 4294967296 ids,
      // which 32 bits would wrap to 0. The loader has already refused reversed ranges under
      // another reason, so the difference is not negative.
      const uint64_t span = uint64_t(last) - uint64_t(first) + 1;
      return where + ": item " + item + " stands for nothing: it spans " +
             wxString::Format("%llu", static_cast<unsigned long long>(span)) +
             " ids, more than one range of a list may expand";
    }
    default: break;
  }
  // From here on the whole item is lost. White space is tested before the other causes because the
  // number is otherwise good, and the advice differs when the closing tag is to blame.
  if (ReadsWithoutSpace(skip.value, ranges)) {
    finding->code = "list-item-lost-to-whitespace";
    if (last_before_tag) {
      return where + ": the last item " + item +
             " is lost to the line break "
             "before the closing tag (white space after a number is not "
             "allowed)" +
             tag_hint;
    }
    return where + ": item " + item +
           " stands for nothing: white space after a number is not allowed";
  }
  finding->code = "list-item-not-a-number";
  if (!ranges && skip.value.Find('-') != wxNOT_FOUND) {
    return where + ": item " + item +
           " stands for nothing: favourites are "
           "single ids, and ranges are not read";
  }
  return where + ": item " + item + " is not a number and stands for nothing";
}

// A report of a taken index means something only if the switch it concerns is in the model and
// hidden behind another. If HiddenSwitch finds none among the elements that fit the report, there
// is nothing to tell.
bool SkipExplainer::Moot(const Skip& skip) const {
  return skip.reason == LoadObserver::INDEX_TAKEN &&
         !HiddenSwitch(skip, Holder(IndexOf(skip.value)));
}

// Goes from the index to the switch that FindSwitch gives, and from that switch's network,
// position and name back to its element. Null means that the index is free or that the locator has
// no element for it.
const wxXmlNode* SkipExplainer::Holder(unsigned long index) const {
  Configuration* switching = Configuration::Get();
  const Configuration::SwitchMap::const_iterator held =
      switching->FindSwitch(index);
  if (held == switching->GetSwitchesEnd()) return nullptr;
  const ::Platform* platform = held->second->GetPlatform();
  return locator_.Switch(platform->GetNetwork()->GetId(),
                         platform->GetPosition(), held->second->GetName());
}

// Looks through the elements that fit the report for one that became a switch of the model without
// being the holder. Each is identified by network id, platform position and switch id, and
// accepted if the locator gives back that very element; a repeat that the loader dropped leads to
// the first one instead and is passed over.
const wxXmlNode* SkipExplainer::HiddenSwitch(const Skip& skip,
                                             const wxXmlNode* holder) const {
  for (const wxXmlNode* node :
       file_.FindAll(skip.line, skip.element, "slot_base", skip.value)) {
    const wxXmlNode* platform = node->GetParent();
    const wxXmlNode* network = platform ? platform->GetParent() : nullptr;
    wxString id, position, name;
    unsigned long network_id = 0;
    // The holder is ruled out first, as it may sit on the same line with the same slot base. The
    // null test must come before the network's id is read.
    if (node == holder || !network || !XmlFile::Attribute(network, "id", &id) ||
        !NumberText::ReadStrict(id, &network_id)) {
      continue;
    }
    XmlFile::Attribute(platform, "position", &position);
    XmlFile::Attribute(node, "id", &name);
    if (locator_.Switch(network_id, NumberText::ReadLenient(position), name) ==
        node) {
      return node;
    }
  }
  return nullptr;
}

wxString SkipExplainer::IndexTaken(const Skip& skip, Finding* finding) const {
  finding->code = "switch-index-hidden";
  const unsigned long index = IndexOf(skip.value);
  const wxXmlNode* holder_element = Holder(index);
  const wxXmlNode* node = HiddenSwitch(skip, holder_element);
  // Without a hidden switch the message still needs a name, so the plain search stands in, and its
  // result may be null as well.
  if (!node)
    node = file_.Find(skip.line, skip.element, "slot_base", skip.value);
  const wxString name = node ? node->GetAttribute("id", "") : wxString();
  wxString holder = "an earlier switch";
  Configuration* switching = Configuration::Get();
  const Configuration::SwitchMap::const_iterator held =
      switching->FindSwitch(index);
  // The holder is described from the model, so it can be named even when its element is not found;
  // the line and the note are then left out.
  if (held != switching->GetSwitchesEnd()) {
    const ::Switch* sw = held->second;
    const ::Platform* platform = sw->GetPlatform();
    const unsigned long network = platform->GetNetwork()->GetId();
    holder = "switch " + Q(sw->GetName()) +
             wxString::Format(" of network %lu, platform %u", network,
                              platform->GetPosition());
    if (holder_element) {
      holder += wxString::Format(" (line %d)", holder_element->GetLineNumber());
      finding->AddNote(holder_element->GetLineNumber(),
                       "switch " + Q(sw->GetName()) +
                           wxString::Format(" holds index %lu here", index));
    }
  }
  return Tag(skip.element) + " " + Q(name) +
         wxString::Format(": index %lu is already held by ", index) + holder +
         "; FindSwitch gives that one, never this one";
}

// Gives the line of an earlier element with the same key, or 0 if there is none. Siblings are
// searched before the whole document, because a key that is unique within one parent may also
// occur under an earlier parent, and that element would be the wrong one to name.
int SkipExplainer::EarlierTwin(const wxXmlNode* node, const wxString& attribute,
                               const wxString& value) const {
  if (!node || !node->GetParent()) return 0;
  const ElementFormat* format = FormatTable::Of(kind_, file_.Root(), node);
  const FileFormat::Attribute* read =
      format ? FileFormat::FindAttribute(*format, attribute) : nullptr;
  // The comparison has to follow the way the loader reads the attribute: read leniently, "12" and
  // "12a" are the same key.
  const bool lenient = read && read->reading == FileFormat::LENIENT_NUMBER;
  auto same_key = [&](const wxXmlNode* other) {
    if (format ? !FileFormat::Matches(*format, other)
               : other->GetName() != node->GetName()) {
      return false;
    }
    if (attribute.empty()) {
      // A button's cell: row and column.
      unsigned long row = 0, column = 0, other_row = 1, other_column = 1;
      // The value "2,3" matches an element with row 2 and col 3. An element whose row or column
      // does not read has no cell and is no twin.
      return NumberText::ReadStrict(value.BeforeFirst(','), &row) &&
             NumberText::ReadStrict(value.AfterFirst(','), &column) &&
             NumberText::ReadStrict(other->GetAttribute("row", ""),
                                    &other_row) &&
             NumberText::ReadStrict(other->GetAttribute("col", ""),
                                    &other_column) &&
             row == other_row && column == other_column;
    }
    wxString text;
    if (!other->GetAttribute(attribute, &text)) return false;
    // Equal text settles it without a reading, which is what finds keys that are names and not
    // numbers.
    if (text == value) return true;
    if (lenient) {
      return NumberText::ReadLenient(text) == NumberText::ReadLenient(value);
    }
    unsigned long a = 0, b = 1;
    return NumberText::ReadStrict(text, &a) &&
           NumberText::ReadStrict(value, &b) && a == b;
  };
  for (const wxXmlNode* sibling = node->GetParent()->GetChildren();
       sibling && sibling != node; sibling = sibling->GetNext()) {
    if (sibling->GetType() == wxXML_ELEMENT_NODE && same_key(sibling)) {
      return sibling->GetLineNumber();
    }
  }
  // Keys that are unique beyond one parent: classes, groups, networks of
  // the chains file.
  const wxString parent_name = node->GetParent()->GetName();
  // Elements before node in document order, without recursion: a file may
  // nest as deep as the loaders allow.
  std::vector<const wxXmlNode*> pending;
  // The root goes in first and is not compared itself: its parent lies outside the elements, and
  // the test below looks at the parent of the element at hand.
  if (file_.Root()) pending.push_back(file_.Root());
  bool root = true;
  while (!pending.empty()) {
    const wxXmlNode* at = pending.back();
    pending.pop_back();
    if (!root) {
      // Reaching the node ends the search, as what follows in the document cannot have come before
      // it.
      if (at == node) return 0;
      const bool same_parent =
          format && format->parent
              ? FileFormat::Matches(*format->parent, at->GetParent())
              : at->GetParent()->GetName() == parent_name;
      if (same_parent && same_key(at)) return at->GetLineNumber();
    }
    root = false;
    const std::vector<const wxXmlNode*> children = XmlFile::Elements(at);
    // Pushed in reverse so that the first child is taken off the stack first. Without this the
    // walk would leave document order, and the stop at the node would miss earlier elements or let
    // later ones in.
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return 0;
}

}  // namespace kxtool
