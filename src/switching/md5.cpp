#include "switching/md5.h"

#include <stdlib.h>
#include <string.h>

#include <string>

const uint32_t md5::k[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a,
    0xa8304613, 0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be,
    0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340,
    0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8,
    0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c,
    0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
    0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92,
    0xffeff47d, 0x85845dd1, 0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
    0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

const unsigned int md5::r[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

namespace {

const size_t kBlock = 64;

inline uint32_t Rotate(uint32_t x, unsigned int n) {
  return (x << n) | (x >> (32 - n));
}

// Byte by byte, so the digest does not depend on the host's byte order or on
// the alignment of the caller's buffer; compilers turn it into one load.
inline uint32_t LoadWord(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
         uint32_t(p[3]) << 24;
}

inline void StoreWord(uint32_t word, unsigned char* p) {
  p[0] = static_cast<unsigned char>(word);
  p[1] = static_cast<unsigned char>(word >> 8);
  p[2] = static_cast<unsigned char>(word >> 16);
  p[3] = static_cast<unsigned char>(word >> 24);
}

// The text's UTF-8 form as wx writes it, but with U+FFFD for values above
// U+10FFFF, which wxString can hold and wx cannot encode. Where wxString is
// UTF-16, a surrogate pair is one character iterated as two units and is
// joined first; any other surrogate keeps its three-byte form, as in wx's
// own encoding.
std::string Utf8Of(const wxString& text) {
  std::string out;
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    uint32_t c = static_cast<uint32_t>((*it).GetValue());
    if (sizeof(wchar_t) == 2 && c >= 0xD800 && c <= 0xDBFF) {
      wxString::const_iterator next = it;
      ++next;
      const uint32_t low =
          next != text.end() ? static_cast<uint32_t>((*next).GetValue()) : 0;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        it = next;
      }
    }
    if (c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The bytes a text is digested as: its conversion by the C library's
// wcstombs under the current locale, up to the first NUL. That is the C
// runtime's conversion on Windows too, where wx's wxConvLibc is the ANSI code
// page's instead and ignores the locale the application set.
std::string LocaleBytes(const wxString& text) {
  // Locale encodings never turn a character other than NUL into a zero byte,
  // so cutting the text at its first NUL cuts the bytes at their first zero.
  const wxString digested = text.BeforeFirst(wxUniChar(0));
  if (digested.empty()) return std::string();
  const std::wstring wide = digested.ToStdWstring();
  // The length is asked first; some C runtimes (Windows's msvcrt) count
  // without checking, so the conversion itself must succeed as well.
  const size_t failed = static_cast<size_t>(-1);
  const size_t length = wcstombs(nullptr, wide.c_str(), 0);
  std::string local(length == failed ? 0 : length + 1, '\0');
  // The locale's encoding lacks a character of the text: the UTF-8 form
  // stands in rather than an empty text that every unconvertible PIN would
  // match.
  if (length == failed || length == 0 ||
      wcstombs(&local[0], wide.c_str(), local.size()) != length)
    return Utf8Of(digested);
  local.resize(length);
  return local;
}

}  // namespace

// The steps are written out with constant indexes so that the table entries
// fold into immediates; a loop over the tables runs markedly slower. The
// message word and constant are added before the round function, which waits
// on the step just done.
#define KXZ_MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
// G is the sum of two terms with no bit in common, left unbracketed so that
// the term without x, the value of the step just done, is added first.
#define KXZ_MD5_G(x, y, z) (~(z) & (y)) + ((z) & (x))
#define KXZ_MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define KXZ_MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))
#define KXZ_MD5_STEP(f, a, b, c, d, i, n) \
  a = b + Rotate(a + LoadWord(data + 4 * (n)) + k[i] + f(b, c, d), r[i])

void md5::ProcessBlocks(const unsigned char* data, size_t count) {
  uint32_t a = A, b = B, c = C, d = D;
  for (; count != 0; --count, data += kBlock) {
    const uint32_t aa = a, bb = b, cc = c, dd = d;

    KXZ_MD5_STEP(KXZ_MD5_F, a, b, c, d, 0, 0);
    KXZ_MD5_STEP(KXZ_MD5_F, d, a, b, c, 1, 1);
    KXZ_MD5_STEP(KXZ_MD5_F, c, d, a, b, 2, 2);
    KXZ_MD5_STEP(KXZ_MD5_F, b, c, d, a, 3, 3);
    KXZ_MD5_STEP(KXZ_MD5_F, a, b, c, d, 4, 4);
    KXZ_MD5_STEP(KXZ_MD5_F, d, a, b, c, 5, 5);
    KXZ_MD5_STEP(KXZ_MD5_F, c, d, a, b, 6, 6);
    KXZ_MD5_STEP(KXZ_MD5_F, b, c, d, a, 7, 7);
    KXZ_MD5_STEP(KXZ_MD5_F, a, b, c, d, 8, 8);
    KXZ_MD5_STEP(KXZ_MD5_F, d, a, b, c, 9, 9);
    KXZ_MD5_STEP(KXZ_MD5_F, c, d, a, b, 10, 10);
    KXZ_MD5_STEP(KXZ_MD5_F, b, c, d, a, 11, 11);
    KXZ_MD5_STEP(KXZ_MD5_F, a, b, c, d, 12, 12);
    KXZ_MD5_STEP(KXZ_MD5_F, d, a, b, c, 13, 13);
    KXZ_MD5_STEP(KXZ_MD5_F, c, d, a, b, 14, 14);
    KXZ_MD5_STEP(KXZ_MD5_F, b, c, d, a, 15, 15);

    KXZ_MD5_STEP(KXZ_MD5_G, a, b, c, d, 16, 1);
    KXZ_MD5_STEP(KXZ_MD5_G, d, a, b, c, 17, 6);
    KXZ_MD5_STEP(KXZ_MD5_G, c, d, a, b, 18, 11);
    KXZ_MD5_STEP(KXZ_MD5_G, b, c, d, a, 19, 0);
    KXZ_MD5_STEP(KXZ_MD5_G, a, b, c, d, 20, 5);
    KXZ_MD5_STEP(KXZ_MD5_G, d, a, b, c, 21, 10);
    KXZ_MD5_STEP(KXZ_MD5_G, c, d, a, b, 22, 15);
    KXZ_MD5_STEP(KXZ_MD5_G, b, c, d, a, 23, 4);
    KXZ_MD5_STEP(KXZ_MD5_G, a, b, c, d, 24, 9);
    KXZ_MD5_STEP(KXZ_MD5_G, d, a, b, c, 25, 14);
    KXZ_MD5_STEP(KXZ_MD5_G, c, d, a, b, 26, 3);
    KXZ_MD5_STEP(KXZ_MD5_G, b, c, d, a, 27, 8);
    KXZ_MD5_STEP(KXZ_MD5_G, a, b, c, d, 28, 13);
    KXZ_MD5_STEP(KXZ_MD5_G, d, a, b, c, 29, 2);
    KXZ_MD5_STEP(KXZ_MD5_G, c, d, a, b, 30, 7);
    KXZ_MD5_STEP(KXZ_MD5_G, b, c, d, a, 31, 12);

    KXZ_MD5_STEP(KXZ_MD5_H, a, b, c, d, 32, 5);
    KXZ_MD5_STEP(KXZ_MD5_H, d, a, b, c, 33, 8);
    KXZ_MD5_STEP(KXZ_MD5_H, c, d, a, b, 34, 11);
    KXZ_MD5_STEP(KXZ_MD5_H, b, c, d, a, 35, 14);
    KXZ_MD5_STEP(KXZ_MD5_H, a, b, c, d, 36, 1);
    KXZ_MD5_STEP(KXZ_MD5_H, d, a, b, c, 37, 4);
    KXZ_MD5_STEP(KXZ_MD5_H, c, d, a, b, 38, 7);
    KXZ_MD5_STEP(KXZ_MD5_H, b, c, d, a, 39, 10);
    KXZ_MD5_STEP(KXZ_MD5_H, a, b, c, d, 40, 13);
    KXZ_MD5_STEP(KXZ_MD5_H, d, a, b, c, 41, 0);
    KXZ_MD5_STEP(KXZ_MD5_H, c, d, a, b, 42, 3);
    KXZ_MD5_STEP(KXZ_MD5_H, b, c, d, a, 43, 6);
    KXZ_MD5_STEP(KXZ_MD5_H, a, b, c, d, 44, 9);
    KXZ_MD5_STEP(KXZ_MD5_H, d, a, b, c, 45, 12);
    KXZ_MD5_STEP(KXZ_MD5_H, c, d, a, b, 46, 15);
    KXZ_MD5_STEP(KXZ_MD5_H, b, c, d, a, 47, 2);

    KXZ_MD5_STEP(KXZ_MD5_I, a, b, c, d, 48, 0);
    KXZ_MD5_STEP(KXZ_MD5_I, d, a, b, c, 49, 7);
    KXZ_MD5_STEP(KXZ_MD5_I, c, d, a, b, 50, 14);
    KXZ_MD5_STEP(KXZ_MD5_I, b, c, d, a, 51, 5);
    KXZ_MD5_STEP(KXZ_MD5_I, a, b, c, d, 52, 12);
    KXZ_MD5_STEP(KXZ_MD5_I, d, a, b, c, 53, 3);
    KXZ_MD5_STEP(KXZ_MD5_I, c, d, a, b, 54, 10);
    KXZ_MD5_STEP(KXZ_MD5_I, b, c, d, a, 55, 1);
    KXZ_MD5_STEP(KXZ_MD5_I, a, b, c, d, 56, 8);
    KXZ_MD5_STEP(KXZ_MD5_I, d, a, b, c, 57, 15);
    KXZ_MD5_STEP(KXZ_MD5_I, c, d, a, b, 58, 6);
    KXZ_MD5_STEP(KXZ_MD5_I, b, c, d, a, 59, 13);
    KXZ_MD5_STEP(KXZ_MD5_I, a, b, c, d, 60, 4);
    KXZ_MD5_STEP(KXZ_MD5_I, d, a, b, c, 61, 11);
    KXZ_MD5_STEP(KXZ_MD5_I, c, d, a, b, 62, 2);
    KXZ_MD5_STEP(KXZ_MD5_I, b, c, d, a, 63, 9);

    a += aa;
    b += bb;
    c += cc;
    d += dd;
  }
  A = a;
  B = b;
  C = c;
  D = d;
}

#undef KXZ_MD5_STEP
#undef KXZ_MD5_I
#undef KXZ_MD5_H
#undef KXZ_MD5_G
#undef KXZ_MD5_F

void md5::md5Hash(unsigned char* data, unsigned int length) {
  A = 0x67452301;
  B = 0xefcdab89;
  C = 0x98badcfe;
  D = 0x10325476;

  // Whole blocks are read where they lie; only the tail is copied and padded,
  // so the input is never written and no size computation can wrap.
  const size_t whole = length / kBlock;
  if (whole != 0) ProcessBlocks(data, whole);

  const size_t rest = length - whole * kBlock;
  unsigned char tail[2 * kBlock] = {};
  if (rest != 0) memcpy(tail, data + whole * kBlock, rest);
  tail[rest] = 0x80;
  // The 0x80 byte and the 8 length bytes must fit after the rest.
  const size_t tailLength = rest + 1 + 8 <= kBlock ? kBlock : 2 * kBlock;
  const uint64_t bits = uint64_t(length) * 8;
  StoreWord(static_cast<uint32_t>(bits), tail + tailLength - 8);
  StoreWord(static_cast<uint32_t>(bits >> 32), tail + tailLength - 4);
  ProcessBlocks(tail, tailLength / kBlock);
}

wxString md5::md5Hash(const wxString& text) {
  // ASCII characters are their own bytes in the locale encodings, so a short
  // text of ASCII up to its first NUL, as a PIN is, is digested from a copy
  // on the stack, with no locale conversion and no allocation.
  unsigned char ascii[64];
  size_t count = 0;
  bool plain = true;
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    const wxUniChar::value_type c = (*it).GetValue();
    if (c == 0) break;
    if (c >= 0x80 || count == sizeof ascii) {
      plain = false;
      break;
    }
    ascii[count++] = static_cast<unsigned char>(c);
  }
  if (plain) {
    md5Hash(ascii, static_cast<unsigned int>(count));
  } else {
    std::string bytes = LocaleBytes(text);
    md5Hash(reinterpret_cast<unsigned char*>(&bytes[0]),
            static_cast<unsigned int>(bytes.size()));
  }

  static const wchar_t kHex[] = L"0123456789abcdef";
  wchar_t hex[32];
  const uint32_t words[4] = {A, B, C, D};
  for (int w = 0; w < 4; ++w) {
    for (int i = 0; i < 4; ++i) {
      const unsigned int byte = (words[w] >> (8 * i)) & 0xff;
      hex[8 * w + 2 * i] = kHex[byte >> 4];
      hex[8 * w + 2 * i + 1] = kHex[byte & 0xf];
    }
  }
  return wxString(hex, 32);
}
