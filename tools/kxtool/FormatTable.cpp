/*
 * Holds the known elements of the three configuration files in one table and answers questions
 * about it: which row fits an element, what may stand inside a parent, where a name may occur, and
 * which known name a misspelt one resembles. A row is found by file kind, parent name and element
 * name, not by a full path. Find, Children and Places all scan the table in order and compare
 * names through SameName, so they follow the same rules on letter case. Closest works apart from
 * the table, on candidates that the caller supplies.
 */
#include "FormatTable.h"

#include <string.h>

#include <algorithm>

#include <wx/xml/xml.h>

#include "common/NameCase.h"

namespace kxtool {

namespace {

// An empty parent marks an element directly below the root, whatever the root is called. Since a
// parent is only a name, elements of one name share their children: in the switching file
// "platform" occurs below both "network" and "workstation", and the rows for "switch" and "source"
// apply to either. A new row needs its own combination of kind, parent and name, because Find
// stops at the first that fits.
const std::vector<ElementFormat>& Table() {
  static const std::vector<ElementFormat> table = {
      // The switching file.
      {SWITCHING, "", "configuration", {}, {}, false, {}},
      {SWITCHING, "configuration", "source_classes", {}, {}, false, {}},
      {SWITCHING, "source_classes", "class", {"name", "colour"}, {}, false, {}},
      {SWITCHING, "", "networks", {}, {}, false, {}},
      {SWITCHING,
       "networks",
       "network",
       {"id", "name", "readonly", "mvp"},
       {},
       false,
       {"id"}},
      {SWITCHING,
       "network",
       "platform",
       {"name", "type", "position"},
       {"position"},
       false,
       {}},
      {SWITCHING,
       "platform",
       "switch",
       {"id", "slot_base"},
       {"slot_base"},
       false,
       {}},
      {SWITCHING, "network", "platform_groups", {}, {}, false, {}},
      {SWITCHING,
       "platform_groups",
       "group",
       {"name", "panel", "platforms"},
       {},
       false,
       {}},
      {SWITCHING, "", "sources", {}, {}, false, {}},
      {SWITCHING,
       "sources",
       "source",
       {"index", "name", "class", "switch_type"},
       {},
       false,
       {"index"}},
      {SWITCHING, "source", "monitor", {"id", "index"}, {"index"}, false, {}},
      {SWITCHING, "source", "exclude", {"id"}, {"id"}, false, {}},
      {SWITCHING, "source", "level", {"id", "index"}, {}, false, {}},
      {SWITCHING, "", "workstations", {}, {}, false, {}},
      {SWITCHING, "workstations", "workstation", {"id"}, {}, false, {"id"}},
      {SWITCHING, "workstations", "master_workstations", {}, {}, false, {}},
      {SWITCHING, "workstation", "platform", {"type"}, {}, false, {}},
      {SWITCHING, "platform", "source", {"index", "id"}, {}, false, {"index"}},
      {SWITCHING, "workstation", "networks", {}, {}, false, {}},
      {SWITCHING, "workstation", "tolvan", {}, {}, false, {}},
      {SWITCHING, "", "crash_platform", {}, {}, false, {}},
      {SWITCHING,
       "crash_platform",
       "source",
       {"index", "id"},
       {},
       false,
       {"index"}},
      // The MCR file.
      {MCR, "", "platform_sources", {}, {}, false, {}},
      {MCR,
       "platform_sources",
       "platform",
       {"id", "name", "type"},
       {},
       false,
       {"id"}},
      {MCR, "platform", "source", {"index", "id"}, {}, false, {"index"}},
      {MCR, "", "favourites", {}, {}, false, {}},
      {MCR, "favourites", "network", {"id"}, {}, false, {"id"}},
      {MCR, "network", "favourites", {}, {}, false, {}},
      {MCR, "", "pages", {}, {}, false, {}},
      {MCR, "pages", "page", {"id", "name", "colour"}, {}, false, {"id"}},
      {MCR,
       "page",
       "button",
       {"row", "col", "source"},
       {},
       false,
       {"row", "col", "source"}},
      // The chains file.
      {CHAINS,
       "",
       "txrouter",
       {"alarm_p", "alarm_q", "nws"},
       {"alarm_p", "alarm_q", "nws"},
       false,
       {}},
      {CHAINS,
       "txrouter",
       "network",
       {"id", "label", "split"},
       {},
       false,
       {"id"}},
      {CHAINS, "network", "platform", {"id"}, {"id"}, false, {}},
      {CHAINS, "platform", "mr_selected", {"index"}, {"index"}, false, {}},
      {CHAINS, "platform", "dcs_p", {"driver"}, {"driver"}, false, {}},
      {CHAINS, "platform", "dcs_q", {"driver"}, {"driver"}, false, {}},
      {CHAINS, "dcs_p", "input", {}, {}, true, {}},
      {CHAINS, "dcs_p", "trigger", {}, {}, true, {}},
      {CHAINS, "dcs_p", "countdown", {}, {}, true, {}},
      {CHAINS, "dcs_p", "ecd", {}, {}, true, {}},
      {CHAINS, "dcs_q", "input", {}, {}, true, {}},
      {CHAINS, "dcs_q", "trigger", {}, {}, true, {}},
      {CHAINS, "dcs_q", "countdown", {}, {}, true, {}},
      {CHAINS, "dcs_q", "ecd", {}, {}, true, {}},
      {CHAINS, "platform", "tx_shelves", {}, {}, false, {}},
      {CHAINS,
       "tx_shelves",
       "p",
       {"revertive_driver", "revertive_base", "command_driver", "command_base"},
       {"revertive_driver", "revertive_base", "command_driver", "command_base"},
       false,
       {}},
      {CHAINS,
       "tx_shelves",
       "q",
       {"revertive_driver", "revertive_base", "command_driver", "command_base"},
       {"revertive_driver", "revertive_base", "command_driver", "command_base"},
       false,
       {}},
      {CHAINS, "platform", "bcd_co", {}, {}, false, {}},
      {CHAINS,
       "bcd_co",
       "p",
       {"revertive_driver", "q_selected", "command_driver", "pref_q", "force_p",
        "force_q"},
       {"revertive_driver", "q_selected", "command_driver", "pref_q", "force_p",
        "force_q"},
       false,
       {}},
      {CHAINS,
       "bcd_co",
       "q",
       {"revertive_driver", "q_selected", "command_driver", "pref_q", "force_p",
        "force_q"},
       {"revertive_driver", "q_selected", "command_driver", "pref_q", "force_p",
        "force_q"},
       false,
       {}},
      {CHAINS, "platform", "monitoring", {}, {}, false, {}},
      {CHAINS,
       "monitoring",
       "router",
       {"p", "q", "driver"},
       {"p", "q"},
       false,
       {}},
      {CHAINS,
       "monitoring",
       "pre",
       {"p", "q", "driver"},
       {"p", "q"},
       false,
       {}},
      {CHAINS,
       "monitoring",
       "dist",
       {"pre", "post", "driver"},
       {"pre", "post"},
       false,
       {}},
      {CHAINS,
       "monitoring",
       "post",
       {"p", "q", "driver"},
       {"p", "q"},
       false,
       {}},
      {CHAINS,
       "monitoring",
       "tx_shelf",
       {"p", "q", "driver"},
       {"p", "q"},
       false,
       {}},
      {CHAINS,
       "monitoring",
       "coder",
       {"p", "q", "driver"},
       {"p", "q"},
       false,
       {}},
      {CHAINS,
       "monitoring",
       "decoder",
       {"p", "q", "driver"},
       {"p", "q"},
       false,
       {}},
      {CHAINS,
       "monitoring",
       "check",
       {"main", "alternate", "driver"},
       {"main", "alternate"},
       false,
       {}},
  };
  // The table is built once, on the first call, and is not changed afterwards, so the row pointers
  // that the lookups hand out stay valid while the program runs.
  return table;
}

// Edits between two names, a swap of neighbours counting as one.
size_t Distance(const wxString& a, const wxString& b) {
  const size_t n = a.length();
  const size_t m = b.length();
  // d[i][j] is the number of edits that turn the first i characters of a into the first j of b.
  // Row 0 and column 0 are the cases where one side is empty, so only insertions or deletions
  // remain.
  std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (size_t i = 1; i <= n; ++i) {
    for (size_t j = 1; j <= m; ++j) {
      // The three choices are dropping a character of a, inserting one of b, and keeping or
      // replacing the current one, which costs nothing when both are equal.
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // For "nmae" and "name" at i = 3, j = 3 the pairs "ma" and "am" are crossed, so the cost is
      // d[1][1] + 1 = 1 where plain replacements would make it 2. The tests on i and j come first
      // because the comparison reaches two characters back.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[n][m];
}

}  // namespace

bool FormatTable::SameName(FileKind kind, const wxString& written,
                           const char* name) {
  // Switching and MCR names go through NameCase, as does "network" in the chains file; other
  // chains names must match exactly. So "Platform" is a platform in the switching file but not in
  // the chains file, while "Network" is known in both.
  if (kind != CHAINS || strcmp(name, "network") == 0) {
    return NameCase::Equal(written, name);
  }
  // As written == name, compared in place: making wxString(name) goes
  // through the C library's locale conversion, which cost more than the rest
  // of a check's walk of the file.
  const size_t length = strlen(name);
  // Bytes of name are counted as characters, which holds for ASCII names such as those in the
  // table.
  if (written.length() != length) return false;
  wxString::const_iterator it = written.begin();
  for (size_t i = 0; i < length; ++i, ++it) {
    // The cast keeps a byte above 127 from turning negative where char is signed.
    if ((*it).GetValue() != static_cast<unsigned char>(name[i])) return false;
  }
  return true;
}

// An empty parent asks for elements directly below the root and matches only rows whose parent is
// empty too. Gives null when no row fits.
const ElementFormat* FormatTable::Find(FileKind kind, const wxString& parent,
                                       const wxString& name) {
  for (const ElementFormat& format : Table()) {
    if (format.kind != kind || !SameName(kind, name, format.name)) continue;
    if (parent.empty()
            ? *format.parent == '\0'
            : *format.parent != '\0' && SameName(kind, parent, format.parent)) {
      return &format;
    }
  }
  return nullptr;
}

// Gives null for a null node, for the root itself and for a node without a parent, as well as for
// an element the table does not know. A caller therefore cannot take null to mean an unknown
// element unless it has ruled out the others.
const ElementFormat* FormatTable::Of(FileKind kind, const wxXmlNode* root,
                                     const wxXmlNode* node) {
  if (!node || node == root || !node->GetParent()) return nullptr;
  const wxXmlNode* parent = node->GetParent();
  // The root's own name is replaced by the empty one, which is how the table marks the top level.
  return Find(kind, parent == root ? wxString() : parent->GetName(),
              node->GetName());
}

// Goes one level down only. A caller that descends through the results needs a limit of its own,
// because the MCR rows form a loop: "favourites" holds "network", which holds "favourites" again.
std::vector<const ElementFormat*> FormatTable::Children(
    FileKind kind, const wxString& parent) {
  std::vector<const ElementFormat*> children;
  for (const ElementFormat& format : Table()) {
    if (format.kind != kind) continue;
    if (parent.empty()
            ? *format.parent == '\0'
            : *format.parent != '\0' && SameName(kind, parent, format.parent)) {
      children.push_back(&format);
    }
  }
  return children;
}

// One row comes back for each parent that the name may have: "source" in the switching file gives
// three, below "sources", "platform" and "crash_platform".
std::vector<const ElementFormat*> FormatTable::Places(FileKind kind,
                                                      const wxString& name) {
  std::vector<const ElementFormat*> places;
  for (const ElementFormat& format : Table()) {
    if (format.kind == kind && SameName(kind, name, format.name)) {
      places.push_back(&format);
    }
  }
  return places;
}

// Gives the empty string when no candidate is near enough. On equal distances the earlier
// candidate stays, so the order of the candidates matters.
wxString FormatTable::Closest(const wxString& written,
                              const std::vector<wxString>& candidates) {
  wxString best;
  // One more than the largest distance allowed below, so the first acceptable candidate always
  // replaces it.
  size_t best_distance = 3;
  // Both sides are lowered, so a name that is wrong only in its case has distance 0 and is
  // suggested even when short: "ID" leads to "id".
  const wxString lower = NameCase::Lower(written);
  for (const wxString& candidate : candidates) {
    // An identical name is no correction, but the search goes on for another one near it.
    if (candidate == written) continue;
    const size_t distance = Distance(lower, NameCase::Lower(candidate));
    // Short names differ in a letter too easily to be guessed at.
    const size_t allowed = candidate.length() >= 6   ? 2
                           : candidate.length() >= 3 ? 1
                                                     : 0;
    // The limit depends on the candidate's length: "slotbase" is one edit from "slot_base", which
    // allows 2, and is accepted, while "idx" is one edit from "id", which allows 0, and is not.
    if (distance < best_distance && distance <= allowed) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace kxtool
