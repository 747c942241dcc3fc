/*
 * Turns id-list text into ranges or single ids, and ids back into text. Read splits and checks the
 * items, and Collect expands what Read returns into a set, which also merges duplicates. Both
 * append problems to the caller's list without clearing it.
 */
#include "common/IdList.h"

#include "common/NumberText.h"

namespace kxz {

std::vector<IdList::Range> IdList::Read(const wxString& text,
                                        std::vector<Rejected>* rejected) {
  std::vector<Range> ranges;
  size_t start = 0;
  // The last item sets start to length + 1, which ends the loop; empty text makes one pass over an
  // empty item.
  while (start <= text.length()) {
    size_t comma = text.find(',', start);
    if (comma == wxString::npos) comma = text.length();
    const wxString item = text.substr(start, comma - start);
    start = comma + 1;
    if (item.empty()) continue;

    const wxString firstText = item.BeforeFirst('-');
    const bool hasDash = item.Find('-') != wxNOT_FOUND;
    const wxString lastText = hasDash ? item.AfterFirst('-') : wxString();
    Range range;
    if (!NumberText::ReadStrict(firstText, &range.first)) {
      if (rejected) rejected->push_back({item, BAD_FIRST});
      continue;
    }
    if (!NumberText::ReadStrict(lastText, &range.last)) {
      // "5" alone has no last part and is no problem; "5-" and "5-x" are.
      if (hasDash && rejected) rejected->push_back({item, BAD_LAST});
      range.last = range.first;
    }
    if (range.last < range.first) {
      if (rejected) rejected->push_back({item, REVERSED});
      continue;
    }
    ranges.push_back(range);
  }
  return ranges;
}

void IdList::Collect(const wxString& text, std::set<unsigned long>* ids,
                     std::vector<Rejected>* rejected) {
  for (const Range& range : Read(text, rejected)) {
    // The difference is one less than the number of ids: 1-65536 gives 65535 and is expanded,
    // 0-65536 gives 65536 and is skipped. Adding 1 before comparing could wrap to 0.
    if (range.last - range.first >= kMaxIdsPerRange) {
      if (rejected) {
        // The item is rebuilt from its numbers, as a Range does not keep its text. Read has
        // finished by now, so these entries follow all of its own.
        rejected->push_back(
            {wxString::Format("%lu-%lu", range.first, range.last), TOO_WIDE});
      }
      continue;
    }
    // Counting the ids instead of comparing with last cannot overflow at
    // 4294967295.
    unsigned long id = range.first;
    for (unsigned long n = range.last - range.first + 1; n > 0; --n) {
      ids->insert(id++);
    }
  }
}

// Ranges are not restored: the ids of "3-5" come out as "3,4,5".
wxString IdList::Write(const std::set<unsigned long>& ids) {
  wxString text;
  for (unsigned long id : ids) {
    if (!text.empty()) text += ',';
    text << wxString::Format("%lu", id);
  }
  return text;
}

}  // namespace kxz
