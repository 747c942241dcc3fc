// The id-list text of the configuration files: comma-separated numbers and
// inclusive ranges such as "1,3-5,8", read with the strict conversion.
#ifndef KXZ_COMMON_IDLIST_H
#define KXZ_COMMON_IDLIST_H

#include <set>
#include <vector>

#include <wx/string.h>

namespace kxz {

class IdList {
 public:
  // One readable item: a single number has first == last.
  struct Range {
    unsigned long first;
    unsigned long last;
  };

  // Why an item stands for nothing, or only for its first number.
  enum Problem {
    BAD_FIRST,  // the part before the first "-" is not a strict number
    BAD_LAST,   // the part after the first "-" is not; the item is its first
    REVERSED,   // the last number is smaller than the first
    TOO_WIDE,   // a range of more than kMaxIdsPerRange ids (Collect only)
  };

  struct Rejected {
    wxString item;  // the item as written between the commas
    Problem problem;
  };

  // Expanding a range into single ids holds every id in memory, so Collect
  // skips a range of more ids than this; walking a range (Read) costs nothing.
  static constexpr unsigned long kMaxIdsPerRange = 65536;

  // Every readable item in list order, ranges unbounded. Empty items stand
  // for nothing and are not reported. When rejected is given, every item
  // that stands for nothing or only for its first number is appended to it.
  static std::vector<Range> Read(const wxString& text,
                                 std::vector<Rejected>* rejected = nullptr);

  // Adds every id of the list to *ids, skipping (and reporting as TOO_WIDE)
  // a range wider than kMaxIdsPerRange.
  static void Collect(const wxString& text, std::set<unsigned long>* ids,
                      std::vector<Rejected>* rejected = nullptr);

  // Ascending, in decimal, joined by "," without spaces; "" for no ids.
  static wxString Write(const std::set<unsigned long>& ids);
};

}  // namespace kxz

#endif  // KXZ_COMMON_IDLIST_H
