// kxz_generate DIR SCALE [NUMBER]: writes a generated configuration set of
// the scale into DIR (made when missing) as configuration NUMBER (1 unless
// given), and prints what a load of it gives.
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "generator/ConfigGenerator.h"

namespace {

// Decimal digits only, at most 4294967295: configuration numbers are 32-bit,
// and strtoul alone would take " 7", "+7" and "-1".
bool ReadNumber(const char* text, unsigned long* value) {
  // Adds up in 64 bits, so that a value one digit past the 32-bit limit still fits and can be
  // refused. *value is written on success alone, so a caller's default survives a failed read.
  unsigned long long v = 0;
  if (*text == '\0') return false;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
    v = v * 10 + static_cast<unsigned>(*c - '0');
    // Tested after each digit: v is at most 4294967295 when the next digit comes, so v * 10 + 9
    // cannot wrap. "4294967296" reaches 429496729 * 10 + 6 and is refused; "007" passes as 7.
    if (v > 4294967295ULL) return false;
  }
  *value = static_cast<unsigned long>(v);
  return true;
}

const char kUsage[] =
    "usage: kxz_generate DIR SCALE [NUMBER]\n"
    "  writes kxziziziro_NNN.xml, kxziziziro_mcr_NNN.xml and\n"
    "  kxziziziro_chains_NNN.xml of scale SCALE (1..100000) into DIR, which\n"
    "  is made when missing, as configuration NUMBER (1 unless given)\n";

// A usage error: what is wrong, then the usage; exit status 2.
int Usage(const std::string& problem) {
  fprintf(stderr, "kxz_generate: %s\n", problem.c_str());
  fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 &&
      (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
    fputs(kUsage, stdout);
    return 0;
  }
  // Comes before the count checks, so that a mistyped option is named as such instead of being
  // taken for DIR or a surplus argument.
  for (int i = 1; i < argc; ++i) {
    if (strncmp(argv[i], "--", 2) == 0)
      return Usage(std::string("unknown option ") + argv[i]);
  }
  if (argc < 2) return Usage("DIR and SCALE are missing");
  if (argc < 3) return Usage("SCALE is missing");
  if (argc > 4) return Usage(std::string("one argument too many: ") + argv[4]);
  unsigned long scale = 0;
  unsigned long number = 1;
  // The upper bound also keeps the later cast to unsigned exact.
  if (!ReadNumber(argv[2], &scale) || scale == 0 || scale > 100000) {
    return Usage(std::string("SCALE \"") + argv[2] +
                 "\" is not a number from 1 to 100000");
  }
  // With no third argument, number keeps its 1. Unlike SCALE, a NUMBER of 0 is accepted.
  if (argc == 4 && !ReadNumber(argv[3], &number)) {
    return Usage(std::string("NUMBER \"") + argv[3] +
                 "\" is not a number from 0 to 4294967295");
  }
  std::error_code error;
  // The overload with an error_code reports a failure through it instead of throwing. A directory
  // that already exists is no error.
  std::filesystem::create_directories(argv[1], error);
  if (error) {
    fprintf(stderr, "kxz_generate: cannot make the directory %s: %s\n", argv[1],
            error.message().c_str());
    return 1;
  }
  const kxz::ConfigGenerator generator(static_cast<unsigned>(scale));
  std::string why;
  // A failure of the file system exits with 1, a usage error with 2, so a script can tell them
  // apart.
  if (!generator.Write(argv[1], number, &why)) {
    fprintf(stderr, "kxz_generate: cannot write the files into %s: %s\n",
            argv[1], why.c_str());
    return 1;
  }
  // The counts come from the generator itself; the files just written are not loaded to get them.
  const kxz::ConfigGenerator::Counts& c = generator.GetCounts();
  printf("%s, %s, %s in %s\n",
         kxz::ConfigGenerator::SwitchingName(number).c_str(),
         kxz::ConfigGenerator::McrName(number).c_str(),
         kxz::ConfigGenerator::ChainsName(number).c_str(), argv[1]);
  printf("networks %zu, platforms %zu, switches %zu, groups %zu\n", c.networks,
         c.platforms, c.switches, c.groups);
  printf("sources %zu, source classes %zu, workstations %zu, masters %zu\n",
         c.sources, c.sourceClasses, c.workstations, c.masterWorkstations);
  printf("MCR platform sources %zu, pages %zu, buttons %zu\n",
         c.mcrPlatformSources, c.mcrPages, c.mcrButtons);
  printf("radio networks %zu, radio platforms %zu\n", c.radioNetworks,
         c.radioPlatforms);
  return 0;
}
