// The MD5 digest of bytes and of a text against OpenSSL's.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include <openssl/evp.h>

#include "FuzzSupport.h"
#include "switching/md5.h"

namespace {

void OpenSslDigest(const void* data, size_t size, unsigned char out[16]) {
  unsigned int length = 0;
  if (!EVP_Digest(data, size, out, &length, EVP_md5(), nullptr) ||
      length != 16) {
    kxzfuzz::Fail("OpenSSL MD5 failed");
  }
}

wxString Hex(const unsigned char digest[16]) {
  wxString hex;
  for (int i = 0; i < 16; ++i) hex << wxString::Format("%02x", digest[i]);
  return hex;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  kxzfuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  unsigned char want[16];
  OpenSslDigest(data, size, want);

  // The bytes are digested where they lie, in a buffer of exactly their size
  // so that a read past the end is caught, and must come back unchanged.
  std::vector<unsigned char> bytes(data, data + size);
  md5 digest;
  digest.md5Hash(bytes.empty() ? nullptr : bytes.data(),
                 static_cast<unsigned int>(bytes.size()));
  KXZ_FUZZ_CHECK(size == 0 || memcmp(bytes.data(), data, size) == 0,
                 "input changed");
  const uint32_t words[4] = {digest.A, digest.B, digest.C, digest.D};
  for (int w = 0; w < 4; ++w) {
    for (int i = 0; i < 4; ++i) {
      KXZ_FUZZ_CHECK(((words[w] >> (8 * i)) & 0xff) == want[4 * w + i],
                     Hex(want));
    }
  }

  // A text is digested in the C locale's encoding, which holds ASCII only;
  // any other text is digested as UTF-8. Both stop at the first NUL.
  const wxString text =
      wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
  if (size > 0 && text.empty()) return 0;  // not UTF-8
  // wx's UTF-8 reader lets through values above U+10FFFF, which have no
  // UTF-8 form for the reference below (the digest takes U+FFFD for them;
  // the unit tests cover that).
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    if ((*it).GetValue() > 0x10FFFF) return 0;
  }
  const wxString digested = text.BeforeFirst(wxUniChar(0));
  const wxScopedCharBuffer utf8 = digested.utf8_str();
  OpenSslDigest(utf8.data(), strlen(utf8.data()), want);
  md5 for_text;
  const wxString hex = for_text.md5Hash(text);
  KXZ_FUZZ_CHECK(hex == Hex(want), hex + " for \"" + text + "\"");
  return 0;
}
