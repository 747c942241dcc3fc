// md5::md5Hash over bytes and over a PIN text, against OpenSSL's MD5 of the
// same bytes. OpenSSL's one-call MD5 is the fastest road it offers (EVP adds
// a context per call), so it is the floor here.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>

#include <benchmark/benchmark.h>

#include <vector>

#include <wx/string.h>

#include "PairedTiming.h"
#include "switching/md5.h"

namespace {

std::vector<unsigned char> Message(size_t length) {
  std::vector<unsigned char> bytes(length);
  for (size_t i = 0; i < length; ++i)
    bytes[i] = static_cast<unsigned char>(i * 131 + 7);
  return bytes;
}

// Batches of about 4 KiB of input, so that the clock is read seldom.
int BatchFor(size_t length) {
  return length >= 4096 ? 1 : static_cast<int>(4096 / length);
}

void Md5Bytes(benchmark::State& state) {
  std::vector<unsigned char> bytes = Message(state.range(0));
  const unsigned int length = static_cast<unsigned int>(bytes.size());
  md5 digest;
  unsigned char out[MD5_DIGEST_LENGTH];
  PairedTiming::Run(
      state, BatchFor(length),
      [&] {
        digest.md5Hash(bytes.data(), length);
        benchmark::DoNotOptimize(digest.A);
        benchmark::ClobberMemory();
      },
      [&] {
        MD5(bytes.data(), bytes.size(), out);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
      });
  state.counters["bytes"] = static_cast<double>(length);
}

const char kPin[] = "48151623";

// The whole of Network::CheckPin's digest (the text to bytes, the digest and
// the hexadecimal text) against OpenSSL's digest of the same eight bytes.
void Md5Pin(benchmark::State& state) {
  const wxString pin(kPin);
  md5 digest;
  unsigned char out[MD5_DIGEST_LENGTH];
  PairedTiming::Run(
      state, 64,
      [&] {
        wxString hex = digest.md5Hash(pin);
        benchmark::DoNotOptimize(hex);
      },
      [&] {
        MD5(reinterpret_cast<const unsigned char*>(kPin), sizeof kPin - 1, out);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
      });
}

const bool kRegistered = [] {
  for (long length : {64L, 4096L, 1048576L})
    benchmark::RegisterBenchmark("Md5Bytes", Md5Bytes)
        ->Arg(length)
        ->UseManualTime();
  benchmark::RegisterBenchmark("Md5Pin", Md5Pin)->UseManualTime();
  return true;
}();

}  // namespace
