#include "common/NestingScanner.h"

#include <string.h>

namespace kxz {

namespace {

// Longer names are cut: the name only helps to find the tag on its line.
const size_t kNameLimit = 200;

bool EndsName(unsigned c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' ||
         c == '>';
}

void AppendUtf8(std::string* text, unsigned c) {
  if (c < 0x80) {
    *text += static_cast<char>(c);
  } else if (c < 0x800) {
    *text += static_cast<char>(0xC0 | (c >> 6));
    *text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *text += static_cast<char>(0xE0 | (c >> 12));
    *text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *text += static_cast<char>(0xF0 | (c >> 18));
    *text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The bytes that end a run inside a start tag: the quotes and '>'.
struct TagMarks {
  bool marks[256] = {};
  constexpr TagMarks() {
    marks[static_cast<unsigned char>('"')] = true;
    marks[static_cast<unsigned char>('\'')] = true;
    marks[static_cast<unsigned char>('>')] = true;
  }
  constexpr bool operator[](unsigned char c) const { return marks[c]; }
};
constexpr TagMarks kTagMark;

// Where the first c in bytes[from, size) is; size when there is none.
size_t Find(const unsigned char* bytes, size_t from, size_t size, unsigned c) {
  const void* at = memchr(bytes + from, static_cast<int>(c), size - from);
  return at ? static_cast<size_t>(static_cast<const unsigned char*>(at) - bytes)
            : size;
}

}  // namespace

NestingScanner::NestingScanner(int max_depth)
    : max_depth_(max_depth < 1 ? 1 : max_depth) {}

wxString NestingScanner::Name() const {
  const wxString utf8 = wxString::FromUTF8(name_.data(), name_.size());
  if (!utf8.empty() || name_.empty()) return utf8;
  return wxString(name_.data(), wxConvISO8859_1, name_.size());
}

size_t NestingScanner::Scan(const char* data, size_t size) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
  const unsigned long long begin = consumed_;
  consumed_ += size;
  size_t i = 0;
  if (unit_ == 0) {
    while (leads_ < 2 && i < size) lead_[leads_++] = bytes[i++];
    if (leads_ < 2) return size;
    Start();
  }
  if (unit_ == 1) {
    ScanBytes(bytes, i, size, begin);
  } else {
    ScanUnits(bytes, i, size, begin);
  }
  if (!exceeded_) return size;
  return less_at_ > begin ? static_cast<size_t>(less_at_ - begin) : 0;
}

// Bytes are mostly text, start tags with their quoted values, and end tags;
// those are followed here in place, their runs skipped with memchr. The
// rest goes through Step. Lines are counted once for the piece, or up to
// the tag too deep.
void NestingScanner::ScanBytes(const unsigned char* bytes, size_t i,
                               size_t size, unsigned long long begin) {
  const size_t from = i;
  while (i < size) {
    switch (state_) {
      case TEXT: {
        i = Find(bytes, i, size, '<');
        if (i == size) break;
        less_at_ = begin + i;
        state_ = LESS;
        ++i;
        break;
      }
      case START_TAG: {
        // Names and blanks run up to a quote or the '>'; only the byte
        // before the '>' matters, for "/>".
        unsigned previous = previous_;
        while (i < size) {
          const size_t run = i;
          while (i < size && !kTagMark[bytes[i]]) ++i;
          if (i > run) previous = bytes[i - 1];
          if (i == size) break;
          const unsigned char c = bytes[i];
          if (c == '>') {
            ++i;
            if (previous == '/') --depth_;
            state_ = TEXT;
            break;
          }
          i = Find(bytes, i + 1, size, c);
          if (i == size) {
            quote_ = c;
            after_quote_ = START_TAG;
            state_ = QUOTED;
            break;
          }
          ++i;
          previous = c;
        }
        previous_ = previous;
        break;
      }
      case END_TAG: {
        i = Find(bytes, i, size, '>');
        if (i == size) break;
        ++i;
        --depth_;
        state_ = TEXT;
        break;
      }
      case QUOTED: {
        i = Find(bytes, i, size, quote_);
        if (i == size) break;
        ++i;
        previous_ = quote_;
        state_ = after_quote_;
        break;
      }
      default: {
        const bool was_exceeded = exceeded_;
        Step(bytes[i]);
        if (exceeded_ && !was_exceeded) {
          const size_t cut =
              less_at_ > begin ? static_cast<size_t>(less_at_ - begin) : 0;
          found_line_ = line_;
          if (cut > from) found_line_ += Lines(bytes + from, cut - from);
        }
        ++i;
        if (name_complete_) return;
      }
    }
  }
  if (!exceeded_) line_ += Lines(bytes + from, size - from);
}

void NestingScanner::ScanUnits(const unsigned char* bytes, size_t i,
                               size_t size, unsigned long long begin) {
  for (; i < size; ++i) {
    if (leads_ == 0) {
      lead_[0] = bytes[i];
      leads_ = 1;
      unit_at_ = begin + i;
      continue;
    }
    leads_ = 0;
    const unsigned high = big_endian_ ? lead_[0] : bytes[i];
    const unsigned low = big_endian_ ? bytes[i] : lead_[0];
    const unsigned c = high << 8 | low;
    if (state_ == TEXT && c == '<') {
      less_at_ = unit_at_;
      less_line_ = line_;
    }
    CountLine(c);
    Step(c);
    if (exceeded_ && found_line_ == 0) found_line_ = less_line_;
    if (name_complete_) return;
  }
}

// The parser tells UTF-16 by a byte order mark, or without one by a zero
// among the first two bytes (a document starts with an ASCII character:
// '<' or white space): big endian when the zero comes first. The scanner
// follows it.
void NestingScanner::Start() {
  const unsigned first = lead_[0], second = lead_[1];
  leads_ = 0;
  if ((first == 0xFE && second == 0xFF) || (first == 0xFF && second == 0xFE)) {
    unit_ = 2;
    big_endian_ = first == 0xFE;
  } else if (first == 0 || second == 0) {
    unit_ = 2;
    big_endian_ = first == 0;
    // The two bytes are the first unit of the text.
    const unsigned char unit[2] = {lead_[0], lead_[1]};
    ScanUnits(unit, 0, 2, 0);
  } else {
    unit_ = 1;
    for (unsigned at = 0; at < 2; ++at) {
      if (state_ == TEXT && lead_[at] == '<') less_at_ = at;
      CountLine(lead_[at]);
      Step(lead_[at]);
    }
  }
}

// CountLine's count over a piece: every '\n' counts, and a '\r' only when
// no '\n' follows it; a '\r' that ends the piece counts until the next piece
// starts with '\n'.
int NestingScanner::Lines(const unsigned char* bytes, size_t size) {
  if (size == 0) return 0;
  int lines = after_cr_ && bytes[0] == '\n' ? -1 : 0;
  for (size_t at = Find(bytes, 0, size, '\n'); at < size;
       at = Find(bytes, at + 1, size, '\n')) {
    ++lines;
  }
  for (size_t at = Find(bytes, 0, size, '\r'); at < size;
       at = Find(bytes, at + 1, size, '\r')) {
    if (at + 1 == size || bytes[at + 1] != '\n') ++lines;
  }
  after_cr_ = bytes[size - 1] == '\r';
  return lines;
}

void NestingScanner::CountLine(unsigned c) {
  // As the parser counts: "\r\n", a lone "\r" and "\n" each end a line.
  if (c == '\n') {
    if (!after_cr_) ++line_;
    after_cr_ = false;
  } else {
    after_cr_ = c == '\r';
    if (after_cr_) ++line_;
  }
}

void NestingScanner::Step(unsigned c) {
  switch (state_) {
    case TEXT:
      if (c == '<') state_ = LESS;
      break;
    case LESS:
      if (c == '/') {
        state_ = END_TAG;
      } else if (c == '!') {
        state_ = BANG;
      } else if (c == '?') {
        state_ = INSTRUCTION;
        previous_ = 0;
      } else if (++depth_ > max_depth_) {
        exceeded_ = true;
        state_ = NAME;
        AddToName(c);
      } else {
        state_ = START_TAG;
        previous_ = c;
      }
      break;
    case START_TAG:
      if (c == '>') {
        if (previous_ == '/') --depth_;
        state_ = TEXT;
      } else if (c == '"' || c == '\'') {
        quote_ = c;
        after_quote_ = START_TAG;
        state_ = QUOTED;
      }
      previous_ = c;
      break;
    case END_TAG:
      if (c == '>') {
        --depth_;
        state_ = TEXT;
      }
      break;
    case BANG:
      run_ = 0;
      subset_ = 0;
      state_ = c == '-' ? BANG_DASH : c == '[' ? CDATA : DOCTYPE;
      if (state_ == DOCTYPE && c == '>') state_ = TEXT;
      break;
    case BANG_DASH: state_ = c == '-' ? COMMENT : DOCTYPE; break;
    case COMMENT:
    case SUBSET_COMMENT:
      if (c == '>' && run_ >= 2) state_ = state_ == COMMENT ? TEXT : DOCTYPE;
      run_ = c == '-' ? run_ + 1 : 0;
      break;
    case CDATA:
      if (c == '>' && run_ >= 2) state_ = TEXT;
      run_ = c == ']' ? run_ + 1 : 0;
      break;
    case INSTRUCTION:
    case SUBSET_INSTRUCTION:
      if (c == '>' && previous_ == '?') {
        state_ = state_ == INSTRUCTION ? TEXT : DOCTYPE;
      }
      previous_ = c;
      break;
    case DOCTYPE:
      if (c == '"' || c == '\'') {
        quote_ = c;
        after_quote_ = DOCTYPE;
        state_ = QUOTED;
      } else if (c == '[') {
        ++subset_;
      } else if (c == ']') {
        if (subset_ > 0) --subset_;
      } else if (c == '>' && subset_ == 0) {
        state_ = TEXT;
      } else if (c == '<' && subset_ > 0) {
        state_ = SUBSET_LESS;
      }
      break;
    case QUOTED:
      if (c == quote_) state_ = after_quote_;
      break;
    case SUBSET_LESS:
      previous_ = 0;
      state_ = c == '!'   ? SUBSET_BANG
               : c == '?' ? SUBSET_INSTRUCTION
                          : SUBSET_DECLARATION;
      break;
    case SUBSET_BANG:
      state_ = c == '-' ? SUBSET_BANG_DASH : SUBSET_DECLARATION;
      break;
    case SUBSET_BANG_DASH:
      run_ = 0;
      state_ = c == '-' ? SUBSET_COMMENT : SUBSET_DECLARATION;
      break;
    case SUBSET_DECLARATION:
      if (c == '"' || c == '\'') {
        quote_ = c;
        after_quote_ = SUBSET_DECLARATION;
        state_ = QUOTED;
      } else if (c == '>') {
        state_ = DOCTYPE;
      }
      break;
    case NAME: AddToName(c); break;
  }
}

void NestingScanner::AddToName(unsigned c) {
  if (name_complete_) return;
  if (EndsName(c) || name_.size() >= kNameLimit) {
    name_complete_ = true;
    return;
  }
  if (unit_ == 1) {
    name_ += static_cast<char>(c);
  } else if (c >= 0xD800 && c < 0xDC00) {
    high_surrogate_ = c;
  } else if (c >= 0xDC00 && c < 0xE000 && high_surrogate_) {
    AppendUtf8(&name_,
               0x10000 + ((high_surrogate_ - 0xD800) << 10) + (c - 0xDC00));
    high_surrogate_ = 0;
  } else {
    AppendUtf8(&name_, c);
  }
}

}  // namespace kxz
