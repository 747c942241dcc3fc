// Follows the text of an XML file, piece by piece as it is read, just far
// enough to know how deeply its elements nest, so that a file nesting
// deeper than a bound is stopped before the parser has built that deep a
// tree. It sees start, end and empty-element tags, and passes over the
// markup whose '<' and '>' open no element: comments, CDATA sections,
// processing instructions, the document type declaration with its internal
// subset, and quoted attribute values. It checks nothing else; the parser
// does. UTF-16 (told by its first two bytes) is followed unit by unit, every
// other encoding the parser reads byte by byte.
#ifndef KXZ_COMMON_NESTINGSCANNER_H
#define KXZ_COMMON_NESTINGSCANNER_H

#include <stddef.h>

#include <string>

#include <wx/string.h>

namespace kxz {

class NestingScanner {
 public:
  explicit NestingScanner(int max_depth);

  // Scans the next size bytes and returns how many of them may go on to the
  // parser: all of them, or those before the start tag that opens element
  // number max_depth + 1 of a chain. From that tag on, Exceeded() is true,
  // and this and later calls only take in the tag's name and return 0.
  size_t Scan(const char* data, size_t size);

  bool Exceeded() const { return exceeded_; }
  // Once exceeded: true when the name of the tag is whole (or was cut to a
  // reasonable length); until then further text completes it.
  bool NameComplete() const { return name_complete_; }
  // The line (from 1) of the tag that went too deep; 0 before.
  int Line() const { return found_line_; }
  // Its name as written, decoded as UTF-8, else as Latin-1.
  wxString Name() const;

 private:
  enum State {
    TEXT,
    LESS,
    START_TAG,
    END_TAG,
    BANG,
    BANG_DASH,
    COMMENT,
    CDATA,
    INSTRUCTION,
    DOCTYPE,
    QUOTED,
    SUBSET_LESS,
    SUBSET_BANG,
    SUBSET_BANG_DASH,
    SUBSET_COMMENT,
    SUBSET_INSTRUCTION,
    SUBSET_DECLARATION,
    NAME,
  };

  void Start();  // once the first two bytes are in lead_
  void ScanBytes(const unsigned char* bytes, size_t i, size_t size,
                 unsigned long long begin);
  void ScanUnits(const unsigned char* bytes, size_t i, size_t size,
                 unsigned long long begin);
  void Step(unsigned c);
  void CountLine(unsigned c);
  int Lines(const unsigned char* bytes, size_t size);
  void AddToName(unsigned c);

  const int max_depth_;
  int depth_ = 0;
  int line_ = 1;  // of the first byte not counted yet
  int found_line_ = 0;
  bool after_cr_ = false;
  State state_ = TEXT;
  State after_quote_ = TEXT;
  unsigned quote_ = 0;
  unsigned previous_ = 0;  // the unit before, inside a tag or markup
  int run_ = 0;            // '-', ']' or '?' just seen, towards the close
  int subset_ = 0;         // '[' open in the document type declaration
  // The units of the file: 1 (bytes) or 2 (UTF-16, big or little endian);
  // 0 until the first two bytes are known.
  int unit_ = 0;
  bool big_endian_ = false;
  unsigned char lead_[2] = {0, 0};
  size_t leads_ = 0;  // bytes of lead_ held back for the unit or the check
  unsigned long long consumed_ = 0;  // bytes scanned so far
  unsigned long long unit_at_ = 0;   // where the UTF-16 unit read starts
  unsigned long long less_at_ = 0;   // where the last '<' starts
  int less_line_ = 1;                // UTF-16: the line of that '<'
  bool exceeded_ = false;
  bool name_complete_ = false;
  std::string name_;  // bytes, or UTF-16 units as UTF-8
  unsigned high_surrogate_ = 0;
};

}  // namespace kxz

#endif  // KXZ_COMMON_NESTINGSCANNER_H
