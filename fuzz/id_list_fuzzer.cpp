// IdList::Read, Collect and Write against a reference that follows the
// written rules of the id list one by one, and Write read back by Collect.
#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "NumberReference.h"
#include "TextInput.h"
#include "common/IdList.h"

using kxz::IdList;

namespace {

struct Expected {
  std::vector<IdList::Range> ranges;
  std::vector<IdList::Rejected> rejected;
};

// Items are the texts between commas; an empty one stands for nothing and
// is not reported. The part before the first "-" is the first number, the
// part after it the last.
Expected Reference(const wxString& text) {
  Expected e;
  wxString item;
  for (size_t i = 0; i <= text.length(); ++i) {
    if (i < text.length() && text[i] != ',') {
      item += text[i];
      continue;
    }
    if (item.empty()) continue;
    const int dash = item.Find('-');
    const wxString first = dash == wxNOT_FOUND ? item : item.Left(dash);
    const kxzfuzz::ReferenceNumber f = kxzfuzz::ReadReference(first);
    if (!f.strict_ok) {
      e.rejected.push_back({item, IdList::BAD_FIRST});
    } else {
      IdList::Range range = {f.strict_value, f.strict_value};
      if (dash != wxNOT_FOUND) {
        const kxzfuzz::ReferenceNumber l =
            kxzfuzz::ReadReference(item.Mid(dash + 1));
        if (l.strict_ok) {
          range.last = l.strict_value;
        } else {
          e.rejected.push_back({item, IdList::BAD_LAST});
        }
      }
      if (range.last < range.first) {
        e.rejected.push_back({item, IdList::REVERSED});
      } else {
        e.ranges.push_back(range);
      }
    }
    item.clear();
  }
  return e;
}

bool Expands(const IdList::Range& r) {
  return r.last - r.first + 1ull <= IdList::kMaxIdsPerRange;
}

wxString Show(const wxString& text) { return "\"" + text + "\""; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kxzfuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wxString text = kxzfuzz::TextFromBytes(data, size);
  const Expected expected = Reference(text);

  std::vector<IdList::Rejected> rejected;
  const std::vector<IdList::Range> ranges = IdList::Read(text, &rejected);
  KXZ_FUZZ_CHECK(ranges.size() == expected.ranges.size(), Show(text));
  for (size_t i = 0; i < ranges.size(); ++i) {
    KXZ_FUZZ_CHECK(ranges[i].first == expected.ranges[i].first, Show(text));
    KXZ_FUZZ_CHECK(ranges[i].last == expected.ranges[i].last, Show(text));
  }
  KXZ_FUZZ_CHECK(rejected.size() == expected.rejected.size(), Show(text));
  for (size_t i = 0; i < rejected.size(); ++i) {
    KXZ_FUZZ_CHECK(rejected[i].item == expected.rejected[i].item, Show(text));
    KXZ_FUZZ_CHECK(rejected[i].problem == expected.rejected[i].problem,
                   Show(text));
  }
  // Without a vector to fill, the same ranges.
  KXZ_FUZZ_CHECK(IdList::Read(text).size() == ranges.size(), Show(text));

  // Expanding costs time in the number of ids, so only inputs of a bounded
  // expansion are collected; the bound still admits a range at the width
  // limit beside others.
  unsigned long long total = 0;
  size_t too_wide = 0;
  for (const IdList::Range& r : expected.ranges) {
    if (Expands(r)) {
      total += r.last - r.first + 1ull;
    } else {
      ++too_wide;
    }
  }
  if (total > IdList::kMaxIdsPerRange + 1024) return 0;

  std::set<unsigned long> ids;
  rejected.clear();
  IdList::Collect(text, &ids, &rejected);
  KXZ_FUZZ_CHECK(rejected.size() == expected.rejected.size() + too_wide,
                 Show(text));
  size_t wide_seen = 0;
  for (const IdList::Rejected& r : rejected) {
    if (r.problem == IdList::TOO_WIDE) ++wide_seen;
  }
  KXZ_FUZZ_CHECK(wide_seen == too_wide, Show(text));

  // The ids the ranges cover, as sorted spans walked beside the set.
  std::vector<std::pair<unsigned long long, unsigned long long>> spans;
  for (const IdList::Range& r : expected.ranges) {
    if (Expands(r)) spans.push_back({r.first, r.last});
  }
  std::sort(spans.begin(), spans.end());
  std::set<unsigned long>::const_iterator id = ids.begin();
  unsigned long long next = 0;  // the lowest id not yet walked
  for (const auto& span : spans) {
    for (unsigned long long want = std::max(next, span.first);
         want <= span.second; ++want) {
      KXZ_FUZZ_CHECK(id != ids.end() && *id == want, Show(text));
      ++id;
    }
    next = std::max(next, span.second + 1);
  }
  KXZ_FUZZ_CHECK(id == ids.end(), Show(text));

  // Write gives ascending decimal ids joined by ",", which reads back as
  // the same set (for sets small enough to write often).
  if (ids.size() > 1024) return 0;
  const wxString written = IdList::Write(ids);
  wxString joined;
  for (unsigned long each : ids) {
    if (!joined.empty()) joined += ',';
    joined << wxString::Format("%lu", each);
  }
  KXZ_FUZZ_CHECK(written == joined, Show(text));
  std::set<unsigned long> again;
  IdList::Collect(written, &again);
  KXZ_FUZZ_CHECK(again == ids, Show(text));
  return 0;
}
