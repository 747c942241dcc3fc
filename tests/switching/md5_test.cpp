#include <gtest/gtest.h>

#include <locale.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <random>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "TestFiles.h"

#if defined(__unix__)
#include <sys/mman.h>
#endif

#include "switching/md5.h"

namespace {

std::string Hex(const unsigned char* bytes, size_t count) {
  std::string hex;
  char piece[3];
  for (size_t i = 0; i < count; ++i) {
    snprintf(piece, sizeof piece, "%2.2x", bytes[i]);
    hex += piece;
  }
  return hex;
}

std::string OpenSslMd5(const unsigned char* data, size_t length) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EXPECT_EQ(1, EVP_Digest(data, length, digest, &size, EVP_md5(), nullptr));
  return Hex(digest, size);
}

std::string OpenSslMd5(const std::string& bytes) {
  return OpenSslMd5(reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size());
}

// The digest held in the words, A to D, each least significant byte first.
std::string Words(const md5& digest) {
  unsigned char bytes[16];
  const uint32_t words[4] = {digest.A, digest.B, digest.C, digest.D};
  for (int w = 0; w < 4; ++w)
    for (int i = 0; i < 4; ++i) bytes[4 * w + i] = (words[w] >> (8 * i)) & 0xff;
  return Hex(bytes, 16);
}

std::string OfBytes(std::string bytes) {
  md5 digest;
  const std::string before = bytes;
  digest.md5Hash(reinterpret_cast<unsigned char*>(&bytes[0]),
                 static_cast<unsigned int>(bytes.size()));
  EXPECT_EQ(before, bytes) << "the input was changed";
  return Words(digest);
}

std::vector<unsigned char> RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<unsigned char> bytes(count);
  for (unsigned char& byte : bytes) byte = random() & 0xff;
  return bytes;
}

struct Rfc1321Case {
  const char* message;
  const char* digest;
};

const Rfc1321Case kRfc1321Suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"1234567890123456789012345678901234567890123456789012345678901234567890"
     "1234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, Rfc1321SuiteAsBytesAndAsText) {
  for (const Rfc1321Case& c : kRfc1321Suite) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(c.digest, OfBytes(c.message));
    md5 digest;
    EXPECT_EQ(c.digest, digest.md5Hash(wxString(c.message)).ToStdString());
    EXPECT_EQ(c.digest, Words(digest));
  }
}

TEST(Md5, TablesHoldTheRfc1321Constants) {
  EXPECT_EQ(0xd76aa478u, md5::k[0]);
  EXPECT_EQ(0x242070dbu, md5::k[2]);
  EXPECT_EQ(0xf61e2562u, md5::k[16]);
  EXPECT_EQ(0xfffa3942u, md5::k[32]);
  EXPECT_EQ(0xf4292244u, md5::k[48]);
  EXPECT_EQ(0xeb86d391u, md5::k[63]);
}

TEST(Md5, ZeroLengthDoesNotReadTheBytes) {
  md5 digest;
  digest.md5Hash(nullptr, 0);
  EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", Words(digest));
}

TEST(Md5, PaddingBoundariesMatchOpenSsl) {
  // One block up to 55 bytes, two from 56 to 119, three from 120.
  for (size_t length : {55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u}) {
    SCOPED_TRACE(length);
    const std::vector<unsigned char> bytes = RandomBytes(length, length);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(OpenSslMd5(text), OfBytes(text));
    EXPECT_EQ(OpenSslMd5(std::string(length, 'a')),
              OfBytes(std::string(length, 'a')));
  }
}

TEST(Md5, EveryShortLengthAndOffsetMatchesOpenSsl) {
  const std::vector<unsigned char> bytes = RandomBytes(300 + 3, 1);
  for (size_t offset = 0; offset < 4; ++offset) {
    for (size_t length = 0; offset + length <= 300 + offset; ++length) {
      std::vector<unsigned char> input(bytes.begin() + offset,
                                       bytes.begin() + offset + length);
      const std::string expected = OpenSslMd5(input.data(), length);
      md5 digest;
      // Starting at every offset of a buffer, so word reads need no alignment.
      std::vector<unsigned char> buffer = bytes;
      digest.md5Hash(buffer.data() + offset, static_cast<unsigned int>(length));
      ASSERT_EQ(expected, Words(digest))
          << "length " << length << " offset " << offset;
      ASSERT_TRUE(buffer == bytes);
    }
  }
}

TEST(Md5, LargeBufferMatchesOpenSsl) {
  std::vector<unsigned char> bytes = RandomBytes((1u << 20) + 13, 7);
  const std::string expected = OpenSslMd5(bytes.data(), bytes.size());
  md5 digest;
  digest.md5Hash(bytes.data(), static_cast<unsigned int>(bytes.size()));
  EXPECT_EQ(expected, Words(digest));
}

#if defined(__unix__)
// From 2^29 bytes on, the length in bits no longer fits in 32 bits. The
// zero pages are mapped read-only, so they cost no memory and a digest that
// wrote to its input would fault.
TEST(Md5, BitLengthBeyond32BitsMatchesOpenSsl) {
  const size_t length = (size_t(1) << 29) + 3;
  void* pages = mmap(nullptr, length, PROT_READ,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(MAP_FAILED, pages);
  unsigned char* bytes = static_cast<unsigned char*>(pages);
  const std::string expected = OpenSslMd5(bytes, length);
  md5 digest;
  digest.md5Hash(bytes, static_cast<unsigned int>(length));
  EXPECT_EQ(expected, Words(digest));
  munmap(pages, length);
}
#endif

TEST(Md5, ObjectsCarryNothingOverBetweenDigests) {
  md5 digest;
  digest.md5Hash(wxString("abc"));
  EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e",
            digest.md5Hash(wxString()).ToStdString());
  EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72",
            digest.md5Hash(wxString("abc")).ToStdString());
}

TEST(Md5, TextFormIsLowercaseHexOfTheWords) {
  const char* const texts[] = {"", "1234", "PIN", "\x7f", " 0000 "};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    md5 digest;
    const wxString hex = digest.md5Hash(wxString(text));
    ASSERT_EQ(32u, hex.length());
    for (wxUniChar c : hex)
      EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    EXPECT_EQ(hex.ToStdString(), Words(digest));
    EXPECT_EQ(OfBytes(text), Words(digest));
  }
}

TEST(Md5, LongAsciiTextsDigestAsTheirBytes) {
  // Short ASCII texts take a shortcut past the locale conversion; texts on
  // either side of its length must digest alike.
  for (size_t length : {63, 64, 65, 200}) {
    const std::string text(length, 'k');
    md5 digest;
    EXPECT_EQ(OpenSslMd5(text), digest.md5Hash(wxString(text)).ToStdString())
        << length;
  }
}

TEST(Md5, TextIsDigestedUpToItsFirstZeroCharacter) {
  md5 digest;
  EXPECT_EQ(OpenSslMd5("ab"),
            digest.md5Hash(wxString(L"ab\0cd", 5)).ToStdString());
  EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e",
            digest.md5Hash(wxString(L"\0abc", 4)).ToStdString());
}

// Switches the C library's locale for one test and restores it afterwards.
class Md5Locale : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = setlocale(LC_ALL, nullptr); }
  void TearDown() override { setlocale(LC_ALL, saved_.c_str()); }

  static std::string Utf8Digest(const wxString& text) {
    return OpenSslMd5(std::string(text.utf8_str()));
  }

 private:
  std::string saved_;
};

const char* const kNonAscii[] = {
    "P\xc3\xa4ssword",                                   // Pässword
    "\xd0\xbf\xd0\xb0\xd1\x80\xd0\xbe\xd0\xbb\xd1\x8c",  // пароль
    "\xe2\x82\xac\x31",                                  // €1
    "1\xf0\x9f\x94\x91",                                 // 1 and a key emoji
};

// Windows's C runtime holds U+0080 to U+00FF under "C" as single bytes, the
// way Latin-1 does; glibc's "C" holds ASCII only.
#if defined(_WIN32)
const bool kCLocaleHoldsLatin1 = true;
#else
const bool kCLocaleHoldsLatin1 = false;
#endif

TEST_F(Md5Locale, TextTheLocaleCannotHoldIsDigestedAsUtf8) {
  ASSERT_NE(nullptr, setlocale(LC_ALL, "C"));
  for (const char* utf8 : kNonAscii) {
    SCOPED_TRACE(utf8);
    const wxString text = wxString::FromUTF8(utf8);
    md5 digest;
    const wxString hex = digest.md5Hash(text);
    if (kCLocaleHoldsLatin1 && utf8 == kNonAscii[0]) {
      EXPECT_EQ(OpenSslMd5("P\xe4ssword"), hex.ToStdString());
    } else {
      EXPECT_EQ(Utf8Digest(text), hex.ToStdString());
    }
    EXPECT_EQ(hex.ToStdString(), Words(digest));
    // Two different texts must not meet in one digest, as they would if an
    // unconvertible text were digested as nothing.
    EXPECT_NE("d41d8cd98f00b204e9800998ecf8427e", hex.ToStdString());
  }
  md5 digest;
  EXPECT_EQ(OpenSslMd5("abc"), digest.md5Hash(wxString("abc")).ToStdString());
}

TEST_F(Md5Locale, CharactersWithoutUtf8FormBecomeReplacementCharacters) {
  // wxString holds values above U+10FFFF, which have no UTF-8 form: they
  // digest as U+FFFD, with no wx assertion on the way. Where wxString is
  // UTF-16 it cannot hold them: wx keeps U+110000 as NUL, where the digest
  // ends, and U+11E79B as its low 16 bits. A lone surrogate keeps the three
  // bytes that wx's own UTF-8 gives it.
  ASSERT_NE(nullptr, setlocale(LC_ALL, "C"));
  static int asserts;
  asserts = 0;
  wxAssertHandler_t previous =
      wxSetAssertHandler([](const wxString&, int, const wxString&,
                            const wxString&, const wxString&) { ++asserts; });
  const bool utf16 = sizeof(wchar_t) == 2;
  const struct {
    wxString text;
    const char* bytes;
  } cases[] = {
      {wxString("a") + wxUniChar(0x110000) + "b", utf16 ? "a"
                                                        : "a\xef\xbf\xbd"
                                                          "b"},
      {wxString(wxUniChar(0x11E79B)), utf16 ? "\xee\x9e\x9b" : "\xef\xbf\xbd"},
      {wxString(wxUniChar(0xD800)) + "x",
       "\xed\xa0\x80"
       "x"},
      {wxString::FromUTF8("a\xed\xac\xac"), "a\xed\xac\xac"},
      // Where wxString is UTF-16 the two halves are one character.
      {wxString::FromUTF8("\xed\xac\xac\xed\xbc\xac/"),
       utf16 ? "\xf3\x9b\x8c\xac/" : "\xed\xac\xac\xed\xbc\xac/"},
      {wxString::FromUTF8("\xf0\x9f\x94\x91"), "\xf0\x9f\x94\x91"},
  };
  for (const auto& c : cases) {
    md5 digest;
    EXPECT_EQ(OpenSslMd5(c.bytes), digest.md5Hash(c.text).ToStdString())
        << c.bytes;
  }
  wxSetAssertHandler(previous);
  EXPECT_EQ(0, asserts);
}

#if defined(_WIN32)
// Windows's C runtime has no UTF-8 locale; its multibyte locales are the
// double-byte code pages, as Shift-JIS (932) for Japanese.
TEST_F(Md5Locale, DoubleByteLocaleDigestsItsOwnEncoding) {
  ASSERT_NE(nullptr, setlocale(LC_ALL, "ja_JP.932"));
  md5 digest;
  EXPECT_EQ(OpenSslMd5("\x83\x70\x83\x58"
                       "1"),
            digest
                .md5Hash(wxString::FromUTF8("\xe3\x83\x91\xe3\x82\xb9"
                                            "1"))
                .ToStdString());
  for (const char* utf8 : {kNonAscii[2], kNonAscii[3]}) {
    SCOPED_TRACE(utf8);
    const wxString text = wxString::FromUTF8(utf8);
    EXPECT_EQ(Utf8Digest(text), digest.md5Hash(text).ToStdString());
  }
}
#else
TEST_F(Md5Locale, Utf8LocaleDigestsTheUtf8Bytes) {
  if (setlocale(LC_ALL, "C.UTF-8") == nullptr &&
      setlocale(LC_ALL, "en_US.UTF-8") == nullptr)
    GTEST_SKIP() << "no UTF-8 locale installed";
  for (const char* utf8 : kNonAscii) {
    SCOPED_TRACE(utf8);
    const wxString text = wxString::FromUTF8(utf8);
    md5 digest;
    EXPECT_EQ(Utf8Digest(text), digest.md5Hash(text).ToStdString());
  }
}
#endif

TEST_F(Md5Locale, SingleByteLocaleDigestsItsOwnEncoding) {
  // On Windows the locale is code page 1252, which holds the euro sign that
  // ISO-8859-1 lacks.
  ScopedLocale locale(LC_ALL, "de_DE.ISO-8859-1");
  if (!locale.Ok()) GTEST_SKIP() << "no ISO-8859-1 locale, none made";
  md5 digest;
  EXPECT_EQ(
      OpenSslMd5("P\xe4ssword"),
      digest.md5Hash(wxString::FromUTF8("P\xc3\xa4ssword")).ToStdString());
  const wxString cyrillic = wxString::FromUTF8(kNonAscii[1]);
  EXPECT_EQ(Utf8Digest(cyrillic), digest.md5Hash(cyrillic).ToStdString());
  const wxString euro = wxString::FromUTF8(kNonAscii[2]);
#if defined(_WIN32)
  EXPECT_EQ(OpenSslMd5("\x80"
                       "1"),
            digest.md5Hash(euro).ToStdString());
#else
  EXPECT_EQ(Utf8Digest(euro), digest.md5Hash(euro).ToStdString());
#endif
}

}  // namespace
