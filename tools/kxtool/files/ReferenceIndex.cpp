/*
 * Turns the scans of a set's files into one flat list of entries, each a key with its span in the
 * text and whether it defines or refers. Formats has to run first, as it pairs the elements of a
 * scan with those of the format; the constructor looks these up in a table of rules and lets Add
 * cut each value into keys. Definitions and references meet through equal key strings alone, which
 * is why both pass through Add. The queries filter the finished list, and the pointers they return
 * go into it, so they last no longer than the index.
 */
#include "files/ReferenceIndex.h"
#include <kxzizizirolib.h>

#include <map>

#include "common/NameCase.h"
#include "files/FormatTable.h"

namespace kxtool {

// Where a value that names or refers to an element stands in a file.
struct ReferenceRule {
  FileKind file;
  const char* path;       // the element, as FileFormat::Find takes it
  const char* attribute;  // null: the element's content, a list
  ReferenceIndex::Kind kind;
  bool definition;
};

namespace {

typedef ReferenceIndex R;

// RefersTo takes the first rule that fits, while the constructor applies each rule of an element:
// a <source> under sources yields its index as a definition and its class as a reference.
const ReferenceRule kRules[] = {
    {SWITCHING, "sources/source", "index", R::SOURCE, true},
    {SWITCHING, "networks/network", "id", R::NETWORK, true},
    {SWITCHING, "networks/network/platform", "position", R::PLATFORM, true},
    {SWITCHING, "configuration/source_classes/class", "name", R::CLASS, true},
    {MCR, "platform_sources/platform", "id", R::MCR_PLATFORM, true},
    {MCR, "pages/page/button", "source", R::SOURCE, false},
    {MCR, "platform_sources/platform/source", "index", R::SOURCE, false},
    {SWITCHING, "workstations/workstation/platform/source", "index", R::SOURCE,
     false},
    {SWITCHING, "crash_platform/source", "index", R::SOURCE, false},
    {MCR, "favourites/network/favourites", nullptr, R::MCR_PLATFORM, false},
    {MCR, "favourites/network", "id", R::NETWORK, false},
    {SWITCHING, "workstations/workstation/networks", nullptr, R::NETWORK,
     false},
    {SWITCHING, "sources/source/exclude", "id", R::NETWORK, false},
    {CHAINS, "txrouter/network", "id", R::NETWORK, false},
    {CHAINS, "txrouter/network/platform", "id", R::PLATFORM, false},
    {SWITCHING, "sources/source", "class", R::CLASS, false},
    {SWITCHING, "networks/network/platform_groups/group", "platforms",
     R::PLATFORM, false},
};

// A range longer than this in a list links its ends only, so that a typo
// such as "1-4000000000" costs nothing.
const unsigned long kMaxRange = 1000;

// The prefix keeps equal numbers of different kinds apart, so "platform:" and "mcr-platform:" must
// stay distinct. The switch has no default, which lets a compiler warn about a kind that is added
// and not handled.
const char* KindName(R::Kind kind) {
  switch (kind) {
    case R::SOURCE: return "source:";
    case R::NETWORK: return "network:";
    case R::PLATFORM: return "platform:";
    case R::CLASS: return "class:";
    case R::MCR_PLATFORM: break;
  }
  return "mcr-platform:";
}

bool Strict(const std::string& text, unsigned long* number) {
  return NumberText::ReadStrict(wxString::FromUTF8(text.c_str()), number);
}

// Keys are made from the number that was read, not from its spelling, so two spellings that read
// as the same number share a key.
std::string Decimal(unsigned long number) {
  return std::to_string(static_cast<unsigned long>(NumberText::To32(number)));
}

}  // namespace

std::vector<const ElementFormat*> ReferenceIndex::Formats(FileKind file,
                                                          const XmlScan& scan) {
  const FileFormat::File format = FormatTable::FileOf(file);
  const std::vector<XmlScan::Element>& elements = scan.Elements();
  std::vector<const ElementFormat*> formats(elements.size(), nullptr);
  // A set repeats a few names many times: each name is matched once under
  // each parent.
  std::map<std::pair<const ElementFormat*, std::string>, const ElementFormat*>
      matched;
  bool root_seen = false;
  // A parent has to come before its children in the scan, since its format is looked up here by
  // index. A null format passes down from parent to child, so everything inside an unknown element
  // stays null.
  for (size_t k = 0; k < elements.size(); ++k) {
    const XmlScan::Element& element = elements[k];
    if (element.parent < 0) {
      if (!root_seen) formats[k] = &FileFormat::Root(format);
      root_seen = true;
      continue;
    }
    const ElementFormat* parent = formats[element.parent];
    if (parent == nullptr) continue;
    const auto key = std::make_pair(parent, element.name);
    // A name that matched nothing is kept as null too, so the children of the format are not
    // searched again for it.
    auto known = matched.find(key);
    if (known == matched.end()) {
      const ElementFormat* found = nullptr;
      const wxString name = wxString::FromUTF8(element.name.c_str());
      for (const ElementFormat* child : FileFormat::Children(format, *parent)) {
        if (FileFormat::Matches(*child, name)) {
          found = child;
          break;
        }
      }
      known = matched.emplace(key, found).first;
    }
    formats[k] = known->second;
  }
  return formats;
}

bool ReferenceIndex::RefersTo(FileKind file, const ElementFormat* element,
                              const char* attribute, Kind* kind) {
  if (element == nullptr) return false;
  for (const ReferenceRule& rule : kRules) {
    // Elements are compared by address, so element must be a pointer from the same format tables
    // that Find returns into. Definitions are skipped: the index of a <source> under sources
    // refers to nothing.
    if (rule.file != file || rule.definition ||
        FileFormat::Find(FormatTable::FileOf(file), rule.path) != element) {
      continue;
    }
    // A rule for the content fits only a question about the content, and a rule for an attribute
    // only one about an attribute. This also keeps the comparison below from building a string
    // from null.
    if ((rule.attribute == nullptr) != (attribute == nullptr)) continue;
    if (attribute != nullptr && std::string(rule.attribute) != attribute) {
      continue;
    }
    *kind = rule.kind;
    return true;
  }
  return false;
}

ReferenceIndex::ReferenceIndex(
    const XmlScan* const scans[kFileKinds],
    const std::vector<const ElementFormat*>* const formats_of[kFileKinds]) {
  for (int kind = 0; kind < kFileKinds; ++kind) {
    scans_[kind] = scans[kind];
    const XmlScan* scan = scans[kind];
    if (scan == nullptr) continue;
    const FileKind file = static_cast<FileKind>(kind);
    const FileFormat::File format = FormatTable::FileOf(file);
    // Grouped by element, so that the walk below needs one lookup for each element of the scan
    // instead of a pass over the whole table.
    std::map<const ElementFormat*, std::vector<const ReferenceRule*>> rules;
    for (const ReferenceRule& rule : kRules) {
      if (rule.file != file) continue;
      rules[FileFormat::Find(format, rule.path)].push_back(&rule);
    }
    const std::vector<const ElementFormat*>& formats = *formats_of[kind];
    for (size_t k = 0; k < formats.size(); ++k) {
      const auto applying = rules.find(formats[k]);
      // The null check matters apart from the lookup, since a path that Find did not know would
      // have filed its rules under null.
      if (formats[k] == nullptr || applying == rules.end()) continue;
      const XmlScan::Element& element = scan->Elements()[k];
      for (const ReferenceRule* rule : applying->second) {
        const XmlScan::Attribute* attribute =
            rule->attribute != nullptr ? element.Find(rule->attribute)
                                       : nullptr;
        // Add takes a null attribute to mean the element's content, so a missing attribute has to
        // be dropped here.
        if (rule->attribute != nullptr && attribute == nullptr) continue;
        Add(file, static_cast<int>(k), attribute, *rule);
      }
    }
  }
}

void ReferenceIndex::Add(FileKind file, int index,
                         const XmlScan::Attribute* attribute,
                         const ReferenceRule& rule) {
  const XmlScan& scan = *scans_[file];
  const XmlScan::Element& element = scan.Elements()[index];
  // A platform is known by its network: the id of the nearest network
  // above it.
  std::string prefix = KindName(rule.kind);
  // Positions repeat from network to network, so the network's id goes into the key: position 4 in
  // network 1 becomes "platform:1/4". Without a network above, or with an id that does not read as
  // a number, nothing is linked.
  if (rule.kind == PLATFORM) {
    int up = element.parent;
    while (up >= 0 && !NameCase::Equal(
                          wxString::FromUTF8(scan.Elements()[up].name.c_str()),
                          "network")) {
      up = scan.Elements()[up].parent;
    }
    unsigned long network = 0;
    const XmlScan::Attribute* id =
        up >= 0 ? scan.Elements()[up].Find("id") : nullptr;
    if (id == nullptr || !Strict(scan.Value(*id), &network)) return;
    prefix += Decimal(network) + "/";
  }
  size_t begin = 0;
  size_t end = 0;
  std::string value;
  if (attribute != nullptr) {
    begin = attribute->value_begin;
    end = attribute->value_end;
    value = scan.Value(*attribute);
  } else {
    value = scan.Content(element, &begin, &end);
  }
  const auto add = [&](const std::string& key, size_t from, size_t to) {
    entries_.push_back(
        Entry{prefix + key, rule.kind, file, from, to, rule.definition, index});
  };
  // A class name is text, taken whole as it is written: it is neither trimmed nor split at commas.
  if (rule.kind == CLASS) {
    add(value, begin, end);
    return;
  }
  // A list (content, or a group's platforms) is read item by item, with the
  // white space round an item passed over: an editor links what the
  // writer meant, and the check says what the loader does with the rest.
  const bool list =
      attribute == nullptr ||
      rule.path == std::string("networks/network/platform_groups/group");
  // For the list "1, 3-5" the first pass takes "1" at 0 to 1. The second starts at 2, passes over
  // the blank and takes "3-5" at 3 to 6, which gives the keys 3, 4 and 5 on that one span. Empty
  // items add nothing unless they read as a number.
  size_t at = 0;
  while (at <= value.size()) {
    size_t stop = list ? value.find(',', at) : std::string::npos;
    if (stop == std::string::npos) stop = value.size();
    size_t first = at;
    size_t last = stop;
    while (first < last && NumberText::IsSpace(value[first])) ++first;
    while (last > first && NumberText::IsSpace(value[last - 1])) --last;
    const std::string item = value.substr(first, last - first);
    // The search starts at the second character, so a leading "-" is not taken for the dash of a
    // range.
    const size_t dash = list ? item.find('-', 1) : std::string::npos;
    unsigned long low = 0;
    unsigned long high = 0;
    if (dash != std::string::npos && Strict(item.substr(0, dash), &low) &&
        Strict(item.substr(dash + 1), &high) && low <= high) {
      // "1-1001" has a difference of 1000 and gives 1001 entries; "1-1002" gives two, for 1 and
      // 1002.
      if (high - low > kMaxRange) {
        add(Decimal(low), begin + first, begin + last);
        add(Decimal(high), begin + first, begin + last);
      } else {
        for (unsigned long n = low; n <= high; ++n) {
          add(Decimal(n), begin + first, begin + last);
        }
      }
    } else if (Strict(item, &low)) {
      add(Decimal(low), begin + first, begin + last);
    }
    // After the last item, stop is the size of the value, so at passes it and the loop ends.
    at = stop + 1;
  }
}

std::vector<const ReferenceIndex::Entry*> ReferenceIndex::At(
    FileKind file, size_t offset) const {
  std::vector<const Entry*> found;
  for (const Entry& entry : entries_) {
    // The end counts as inside, so a caret just behind the last character still finds the value.
    // In "1,2" the offset 1 belongs to the first item and 2 to the second.
    if (entry.file == file && entry.begin <= offset && offset <= entry.end) {
      found.push_back(&entry);
    }
  }
  return found;
}

std::vector<const ReferenceIndex::Entry*> ReferenceIndex::Definitions(
    const std::string& key) const {
  std::vector<const Entry*> found;
  for (const Entry& entry : entries_) {
    // Elements that define the same key twice are both returned, in file and document order;
    // choosing between them is left to the caller.
    if (entry.definition && entry.key == key) found.push_back(&entry);
  }
  return found;
}

std::vector<const ReferenceIndex::Entry*> ReferenceIndex::References(
    const std::string& key) const {
  std::vector<const Entry*> found;
  for (const Entry& entry : entries_) {
    if (!entry.definition && entry.key == key) found.push_back(&entry);
  }
  return found;
}

std::vector<const ReferenceIndex::Entry*> ReferenceIndex::Defined(
    Kind kind) const {
  std::vector<const Entry*> found;
  for (const Entry& entry : entries_) {
    if (entry.definition && entry.kind == kind) found.push_back(&entry);
  }
  return found;
}

}  // namespace kxtool
