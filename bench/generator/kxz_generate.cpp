// kxz_generate DIR SCALE [NUMBER]: writes a generated configuration set of
// the scale into DIR (made when missing) as configuration NUMBER (1 unless
// given), and prints what a load of it gives.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "generator/ConfigGenerator.h"

namespace {

// Accepts a decimal number only when it reaches the end of the text: an empty text leaves end at
// text, and 12x leaves it at the x. On failure *value keeps what it had.
bool ReadNumber(const char* text, unsigned long* value) {
  char* end = nullptr;
  const unsigned long v = strtoul(text, &end, 10);
  if (end == text || *end != '\0') return false;
  *value = v;
  return true;
}

const char kUsage[] =
    "usage: kxz_generate DIR SCALE [NUMBER]\n"
    "  writes kxziziziro_NNN.xml, kxziziziro_mcr_NNN.xml and\n"
    "  kxziziziro_chains_NNN.xml of scale SCALE (1..100000) into DIR, which\n"
    "  is made when missing, as configuration NUMBER (1 unless given)\n";

}  // namespace

// Returns 0 after help or success, 2 for wrong arguments, and 1 when the directory or the files
// cannot be written.
int main(int argc, char** argv) {
  if (argc == 2 &&
      (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
    fputs(kUsage, stdout);
    return 0;
  }
  unsigned long scale = 0;
  unsigned long number = 1;
  // argc is tested first, so argv[2] and argv[3] are read only when given. The upper limit also
  // makes the later cast of scale to unsigned lossless, and kUsage states the same range.
  if ((argc != 3 && argc != 4) || !ReadNumber(argv[2], &scale) || scale == 0 ||
      scale > 100000 || (argc == 4 && !ReadNumber(argv[3], &number))) {
    fputs(kUsage, stderr);
    return 2;
  }
  std::error_code error;
  // This form reports through error instead of throwing. Its return value is also false for a
  // directory that already exists, so only error tells a failure.
  std::filesystem::create_directories(argv[1], error);
  if (error) {
    fprintf(stderr, "kxz_generate: cannot make the directory %s: %s\n", argv[1],
            error.message().c_str());
    return 1;
  }
  const kxz::ConfigGenerator generator(static_cast<unsigned>(scale));
  // The counts are printed only once all three files are written.
  if (!generator.Write(argv[1], number)) {
    fprintf(stderr, "kxz_generate: cannot write the files into %s\n", argv[1]);
    return 1;
  }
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
