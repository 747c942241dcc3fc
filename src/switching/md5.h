/// \file
/// The MD5 message digest of RFC 1321, over bytes or over a text, with the
/// digest written as lowercase hexadecimal. Network::CheckPin relies on it.
#ifndef KXZ_SWITCHING_MD5_H
#define KXZ_SWITCHING_MD5_H

#include <stddef.h>
#include <stdint.h>

#include <wx/string.h>

#include "common/Export.h"

/// Needs no initialisation: each digest starts from the initial words and
/// leaves the digest in A, B, C, D. Calls on different objects are
/// independent; one object must not be used by two threads at once.
class KXZ_API md5 {
 public:
  /** @{ */
  /// The chaining words; the 16-byte digest is A, B, C, D, each LSB first.
  uint32_t A;
  uint32_t B;
  uint32_t C;
  uint32_t D;
  /** @} */

  /// The additive constants T[1..64] of the 64 steps, in step order.
  static const uint32_t k[64];

  /// Digests length bytes at data; the bytes are not changed, and with a
  /// length of 0 they are not read.
  void md5Hash(unsigned char* data, unsigned int length);
  /// Digests the text converted to the current C locale's multibyte encoding,
  /// up to its first zero byte; a text that encoding cannot hold is digested
  /// as UTF-8. Returns the digest as 32 lowercase hexadecimal digits.
  wxString md5Hash(const wxString& text);

 private:
  // The per-step rotation amounts, in step order.
  static const unsigned int r[64];

  // Runs the 64 steps over count whole 64-byte blocks, adding to A..D.
  void ProcessBlocks(const unsigned char* data, size_t count);
};

#endif  // KXZ_SWITCHING_MD5_H
