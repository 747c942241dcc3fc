/*
 * Builds three XML configuration texts in memory from one scale number and writes each to a file
 * of its own. The constructor turns the scale into counts, and every text builder loops over those
 * same counts, so network ids and source indexes used in one text stay within the ranges defined
 * by another. The builders append to an Out buffer and move its string out at the end; Write runs
 * them one after the other. Nothing is random: every value comes from loop counters, so a scale
 * gives the same bytes each time, whatever configuration number is in the file name.
 */
#include "generator/ConfigGenerator.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <charconv>
#include <cstdint>
#include <utility>

namespace kxz {

namespace {

// The make-up of one scale unit. The switching, MCR and chains files each
// come to about 100 KB per unit, so scale 100 gives files of about 10 MB.
// Class names are unusual ones: the source-class table outlives every load,
// and a test that loads a set must not lend colours to another test's file.
const unsigned kNetworksPerUnit = 4;
// The ranges in kGroups are literal text, so a change here needs the same change there: "1-30"
// must still end at the last position.
const unsigned kPlatformsPerNetwork = 30;
const unsigned kSwitchesPerPlatform = 6;
// The chains watch the first sites of each network.
const unsigned kRadioPlatformsPerNetwork = 18;
const unsigned kSourcesPerUnit = 180;
const unsigned kWorkstationsPerUnit = 6;
// At most 16: Switching gives each platform type a block of 16 seeds, and more sources would run
// into the next type's block.
const unsigned kSourcesPerWorkstationPlatform = 16;
// Must not exceed kWorkstationsPerUnit, or a unit's range of masters would reach into the next
// unit's workstations.
const unsigned kMastersPerUnit = 2;
const unsigned kMcrPlatformsPerUnit = 40;
// At most 8, the stride between the seeds of two platforms in Mcr.
const unsigned kSourcesPerMcrPlatform = 6;
const unsigned kFavouritesPerNetwork = 8;
const unsigned kPagesPerUnit = 40;
// Rows times columns must stay within the 64 seeds that Mcr sets aside for a page; 6 by 8 uses 48.
const unsigned kPageRows = 6;
const unsigned kPageColumns = 8;
const unsigned kCrashSources = 8;

// The bound is kSwitchesPerPlatform, so raising that count without adding names would compile and
// leave null pointers, which Attr cannot append.
const char* const kSwitchNames[kSwitchesPerPlatform] = {"A", "B", "C",
                                                        "D", "E", "F"};
// Indexed by a number modulo a literal 2, so a third type would go unused until those expressions
// change. Odd positions get DAB, even ones FM.
const char* const kPlatformTypes[] = {"FM", "DAB"};
const char* const kWorkstationPlatformTypes[] = {"FM", "DAB"};

struct SourceClass {
  const char* name;
  const char* colour;
};
// Assigned by source index modulo the table size: source 1 gets the second entry and source 6 the
// first. Reordering the table changes the generated files.
const SourceClass kClasses[] = {
    {"studio_desk", "#2a6fb0"},       {"outside_broadcast", "#3c9a48"},
    {"contribution_line", "#c08a1e"}, {"music_playout", "#7b3fa0"},
    {"newsroom", "#1e8c8c"},          {"emergency_tape", "#b02a2a"},
};
const unsigned kClassCount = sizeof kClasses / sizeof kClasses[0];

const char* const kPageColours[] = {"#2a6fb0", "#3c9a48", "#c08a1e", "#b02a2a"};

// The groups of every network, over positions 1..kPlatformsPerNetwork; a
// group without panel is offered on every panel.
struct GroupSpec {
  const char* name;
  // Null is tested before the call to Attr, because appending a null pointer to a string is
  // undefined.
  const char* panel;  // null: no attribute
  const char* platforms;
};
const GroupSpec kGroups[] = {
    {"North", "Panel1", "1-10"},
    {"South", "Panel2", "11-20,3"},
    {"Whole network", nullptr, "1-30"},
};
const unsigned kGroupsPerNetwork = sizeof kGroups / sizeof kGroups[0];

// Appends to a string without the cost of streams or printf: the 10 MB
// files are written in a few tens of milliseconds.
class Out {
 public:
  // The reserve is only an estimate: a text that outgrows it costs a reallocation and a copy, not
  // correctness.
  explicit Out(size_t reserve) { text_.reserve(reserve); }

  // Text goes in as it is, with no XML escaping, so callers pass either markup or values free of
  // characters such as & and <.
  Out& operator<<(const char* text) {
    text_ += text;
    return *this;
  }
  Out& operator<<(unsigned long value) {
    // 24 characters hold the 20 digits of the largest 64-bit value. to_chars writes no terminator,
    // so the append must stop at end.ptr.
    char digits[24];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, end.ptr);
    return *this;
  }
  // With two integer overloads a plain int would be ambiguous, so streamed numbers must be
  // unsigned, as in j + 1 with an unsigned j. Attr has a single integer overload and does accept
  // int literals such as 11.
  Out& operator<<(unsigned value) {
    return *this << static_cast<unsigned long>(value);
  }
  // An attribute with a number: name="value".
  Out& Attr(const char* name, unsigned long value) {
    return *this << " " << name << "=\"" << value << "\"";
  }
  Out& Attr(const char* name, const char* value) {
    return *this << " " << name << "=\"" << value << "\"";
  }

  // Moves the buffer out instead of copying megabytes; call it last, since the content of text_ is
  // unspecified afterwards.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string NumberedName(const char* prefix, unsigned long number) {
  char name[64];
  // Three digits are a minimum, not a limit: 1 gives 001 and 1000 gives 1000. The cast reduces the
  // number modulo 2^32, so 4294967297 also gives 001.
  snprintf(name, sizeof name, "%s%03lu.xml", prefix,
           static_cast<unsigned long>(static_cast<uint32_t>(number)));
  return name;
}

// 0 when the file was written whole, else the errno value of the step that
// failed first.
int WriteFile(const std::string& path, const std::string& content) {
  // Cleared so that an old error is not reported as this one. EIO stands in when a call fails
  // without setting errno, because a return of 0 would mean success.
  errno = 0;
  FILE* file = fopen(path.c_str(), "wb");
  if (!file) return errno ? errno : EIO;
  int error = 0;
  if (fwrite(content.data(), 1, content.size(), file) != content.size())
    error = errno ? errno : EIO;
  // Buffered data may reach the disk only in fclose, so a full disk can show up here first. The
  // file is closed even after a short write, and the earlier error is then kept.
  errno = 0;
  if (fclose(file) != 0 && error == 0) error = errno ? errno : EIO;
  return error;
}

// One source index out of 1..sources, spread so that neighbours differ.
unsigned long SourceIndex(unsigned long seed, unsigned long sources) {
  // The modulo comes last but for the + 1, so the result stays in 1..sources for any seed; sources
  // must not be 0. With 18000 sources, seeds 0, 1, 2 and 3 give 1, 7920, 15839 and 5758.
  return seed * 7919 % sources + 1;
}

}  // namespace

ConfigGenerator::ConfigGenerator(unsigned scale)
    : scale_(scale == 0 ? 1 : scale) {
  // Widened before multiplying so that a large scale does not wrap in unsigned arithmetic. The
  // order matters: platforms needs networks, and switches needs platforms. Scale 100 gives 400
  // networks, 12000 platforms and 72000 switches.
  counts_.networks = size_t(scale_) * kNetworksPerUnit;
  counts_.platforms = counts_.networks * kPlatformsPerNetwork;
  counts_.switches = counts_.platforms * kSwitchesPerPlatform;
  counts_.groups = counts_.networks * kGroupsPerNetwork;
  counts_.sourceClasses = kClassCount;
  counts_.sources = size_t(scale_) * kSourcesPerUnit;
  counts_.workstations = size_t(scale_) * kWorkstationsPerUnit;
  counts_.masterWorkstations = size_t(scale_) * kMastersPerUnit;
  counts_.crashSources = kCrashSources;
  counts_.mcrPlatformSources = size_t(scale_) * kMcrPlatformsPerUnit;
  counts_.mcrFavouriteNetworks = counts_.networks;
  counts_.mcrPages = size_t(scale_) * kPagesPerUnit;
  counts_.mcrButtons = counts_.mcrPages * kPageRows * kPageColumns;
  counts_.radioNetworks = counts_.networks;
  counts_.radioPlatforms = counts_.networks * kRadioPlatformsPerNetwork;
}

std::string ConfigGenerator::Switching() const {
  const unsigned long sources = counts_.sources;
  Out out(size_t(scale_) * 110 * 1024);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- Switching configuration generated at scale " << scale_
      << ". -->\n<kxziziziro>\n  <configuration>\n    <source_classes>\n";
  for (const SourceClass& c : kClasses) {
    out << "      <class";
    out.Attr("name", c.name).Attr("colour", c.colour) << "/>\n";
  }
  out << "    </source_classes>\n  </configuration>\n\n  <networks>\n";

  for (unsigned long n = 1; n <= counts_.networks; ++n) {
    out << "    <network";
    out.Attr("id", n) << " name=\"P" << n << "\"";
    // The attribute is left out rather than written as false. The periods 5 and 7 are independent,
    // so network 35 is both readonly and has mvp 0.
    if (n % 5 == 0) out.Attr("readonly", "true");
    out.Attr("mvp", n % 7 == 0 ? "0" : "1") << ">\n";
    for (unsigned p = 1; p <= kPlatformsPerNetwork; ++p) {
      out << "      <platform name=\"Site " << n << "-" << p << "\"";
      out.Attr("type", kPlatformTypes[p % 2]).Attr("position", p) << ">\n";
      for (unsigned s = 0; s < kSwitchesPerPlatform; ++s) {
        // Distinct over the whole file while positions stay below 100.
        const unsigned long slotBase = n * 1000 + p * 10 + s + 1;
        // Network 2, position 3 gives 2031 for switch A to 2036 for F; position 4 starts at 2041.
        out << "        <switch";
        out.Attr("id", kSwitchNames[s]).Attr("slot_base", slotBase) << "/>\n";
      }
      out << "      </platform>\n";
    }
    out << "      <platform_groups>\n";
    for (const GroupSpec& g : kGroups) {
      out << "        <group";
      out.Attr("name", g.name);
      if (g.panel) out.Attr("panel", g.panel);
      out.Attr("platforms", g.platforms) << "/>\n";
    }
    out << "      </platform_groups>\n    </network>\n";
  }
  out << "  </networks>\n\n  <sources>\n";

  for (unsigned long i = 1; i <= sources; ++i) {
    out << "    <source";
    out.Attr("index", i) << " name=\"Source " << i << "\"";
    out.Attr("class", kClasses[i % kClassCount].name)
            .Attr("switch_type", i % 3 == 0 ? "video" : "audio")
        << ">\n";
    out << "      <monitor";
    out.Attr("id", "mcr").Attr("index", i) << "/>\n";
    out << "      <monitor";
    out.Attr("id", "studio").Attr("index", 10000 + i) << "/>\n";
    out << "      <level id=\"left\" index=\"1\"/>\n"
        << "      <level id=\"right\" index=\"2\"/>\n";
    if (i % 4 == 0) {
      out << "      <exclude";
      // Stays within the existing network ids: with 8 networks, source 4 excludes network 5 and
      // source 8 excludes network 1.
      out.Attr("id", i % counts_.networks + 1) << "/>\n";
    }
    out << "    </source>\n";
  }
  out << "  </sources>\n\n  <workstations>\n";

  for (unsigned long w = 1; w <= counts_.workstations; ++w) {
    // Counted from 0: workstations 1 to 6 fall in unit 0, 7 to 12 in unit 1, whose first network
    // is 5.
    const unsigned long unit = (w - 1) / kWorkstationsPerUnit;
    const unsigned long first = unit * kNetworksPerUnit + 1;
    out << "    <workstation";
    out.Attr("id", w) << ">\n";
    // Its own unit's networks, and network 1 for every workstation.
    out << "      <networks>";
    // The first unit's range already begins at 1, so the prefix would list that network twice.
    // Workstation 1 gets "1-4", workstation 7 "1,5-8".
    if (first != 1) out << "1,";
    out << first << "-" << first + kNetworksPerUnit - 1 << "</networks>\n";
    if (w % 5 == 0) out << "      <tolvan/>\n";
    unsigned t = 0;
    for (const char* type : kWorkstationPlatformTypes) {
      out << "      <platform";
      out.Attr("type", type) << ">\n";
      for (unsigned j = 0; j < kSourcesPerWorkstationPlatform; ++j) {
        out << "        <source id=\"S" << j + 1 << "\"";
        // Every workstation and type has its own run of seeds: workstation 1 uses 64 to 79 for FM
        // and 80 to 95 for DAB, and workstation 2 starts at 128.
        out.Attr("index", SourceIndex(w * 64 + t * 16 + j, sources)) << "/>\n";
      }
      out << "      </platform>\n";
      ++t;
    }
    out << "    </workstation>\n";
  }
  out << "    <master_workstations>";
  for (unsigned long u = 0; u < scale_; ++u) {
    const unsigned long first = u * kWorkstationsPerUnit + 1;
    if (u != 0) out << ",";
    // The first workstations of every unit, as ranges: scale 3 gives "1-2,7-8,13-14".
    out << first << "-" << first + kMastersPerUnit - 1;
  }
  out << "</master_workstations>\n  </workstations>\n\n  <crash_platform>\n";
  for (unsigned j = 0; j < kCrashSources; ++j) {
    out << "    <source id=\"C" << j + 1 << "\"";
    out.Attr("index", SourceIndex(j, sources)) << "/>\n";
  }
  out << "  </crash_platform>\n</kxziziziro>\n";
  return out.Take();
}

std::string ConfigGenerator::Mcr() const {
  const unsigned long sources = counts_.sources;
  const unsigned long platforms = counts_.mcrPlatformSources;
  Out out(size_t(scale_) * 110 * 1024);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- MCR panel configuration generated at scale " << scale_
      << ". -->\n<kxziziziro_mcr>\n  <platform_sources>\n";
  for (unsigned long m = 1; m <= platforms; ++m) {
    out << "    <platform";
    out.Attr("id", m) << " name=\"Panel platform " << m << "\"";
    out.Attr("type", kPlatformTypes[m % 2]) << ">\n";
    for (unsigned j = 0; j < kSourcesPerMcrPlatform; ++j) {
      out << "      <source id=\"S" << j + 1 << "\"";
      out.Attr("index", SourceIndex(m * 8 + j, sources)) << "/>\n";
    }
    out << "    </platform>\n";
  }
  out << "  </platform_sources>\n\n  <favourites>\n";
  for (unsigned long n = 1; n <= counts_.networks; ++n) {
    out << "    <network";
    out.Attr("id", n) << ">\n      <favourites>";
    for (unsigned j = 0; j < kFavouritesPerNetwork; ++j) {
      if (j != 0) out << ",";
      // Wraps into the valid platform ids 1..platforms. The largest offset, 21, is below the
      // minimum of 40 platforms, so a network never lists a favourite twice. At scale 1, network 7
      // starts 36, 39, 2.
      out << (n * 5 + j * 3) % platforms + 1;
    }
    out << "</favourites>\n    </network>\n";
  }
  out << "  </favourites>\n\n  <pages>\n";
  for (unsigned long g = 1; g <= counts_.mcrPages; ++g) {
    out << "    <page";
    out.Attr("id", g) << " name=\"Page " << g << "\"";
    out.Attr("colour", kPageColours[g % 4]) << ">\n";
    for (unsigned r = 0; r < kPageRows; ++r) {
      for (unsigned c = 0; c < kPageColumns; ++c) {
        out << "      <button";
        // Rows and columns count from 0, unlike the ids. Page 1 uses seeds 64 to 111 and page 2
        // starts at 128, so pages do not share seeds.
        out.Attr("row", r).Attr("col", c).Attr(
            "source", SourceIndex(g * 64 + r * kPageColumns + c, sources))
            << "/>\n";
      }
    }
    out << "    </page>\n";
  }
  out << "  </pages>\n</kxziziziro_mcr>\n";
  return out.Take();
}

std::string ConfigGenerator::Chains() const {
  Out out(size_t(scale_) * 130 * 1024);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!-- Transmission chains generated at scale " << scale_
      << ". -->\n<chains>\n";
  unsigned long platform = 0;  // over the whole file, for distinct devices
  for (unsigned long u = 0; u < scale_; ++u) {
    out << "  <txrouter";
    // Spaced by 1000 per router. These numbers stay below the platform devices, which start at
    // 1000000, as long as the scale is at most 1000.
    out.Attr("alarm_p", 22 + 1000 * u)
            .Attr("alarm_q", 322 + 1000 * u)
            .Attr("nws", 28 + 1000 * u)
        << ">\n";
    for (unsigned l = 0; l < kNetworksPerUnit; ++l) {
      // Numbering runs on across routers, so the ids cover the same 1..networks as the switching
      // file: router 1 (from 0) holds networks 5 to 8.
      const unsigned long n = u * kNetworksPerUnit + l + 1;
      out << "    <network";
      out.Attr("id", n) << " label=\"P" << n << "\"";
      if (n % 3 == 0) out.Attr("split", "true");
      out << ">\n";
      // p restarts in every network while platform runs on; both must advance together, or two
      // platforms would share devices.
      for (unsigned p = 1; p <= kRadioPlatformsPerNetwork; ++p, ++platform) {
        // Ten devices of its own per platform, clear of the alarm devices.
        const unsigned long d = 1000000 + 10 * platform;
        out << "      <platform";
        out.Attr("id", p) << ">\n";
        out << "        <mr_selected";
        // Unique within one router only: its second network starts at 19 and its fourth ends at
        // 72, then the next router starts at 1 again.
        out.Attr("index", l * kRadioPlatformsPerNetwork + p) << "/>\n";
        for (unsigned side = 0; side < 2; ++side) {
          out << "        <dcs_" << (side == 0 ? "p" : "q");
          out.Attr("driver", d + side)
              << ">\n          <input>1</input>\n"
              << "          <trigger>2</trigger>\n"
              << "          <countdown>3</countdown>\n"
              << "          <ecd>4</ecd>\n        </dcs_"
              << (side == 0 ? "p" : "q") << ">\n";
        }
        out << "        <tx_shelves>\n";
        for (unsigned side = 0; side < 2; ++side) {
          out << "          <" << (side == 0 ? "p" : "q");
          // The ten devices are split by side: d and d + 1 went to the dcs elements, d + 2 to d +
          // 5 go here and d + 6 to d + 9 to bcd_co below. An eleventh would be the next platform's
          // first.
          out.Attr("revertive_driver", d + 2 + 2 * side)
                  .Attr("revertive_base", 1)
                  .Attr("command_driver", d + 3 + 2 * side)
                  .Attr("command_base", 11)
              << "/>\n";
        }
        out << "        </tx_shelves>\n        <bcd_co>\n";
        for (unsigned side = 0; side < 2; ++side) {
          out << "          <" << (side == 0 ? "p" : "q");
          out.Attr("revertive_driver", d + 6 + 2 * side)
                  .Attr("q_selected", 1)
                  .Attr("command_driver", d + 7 + 2 * side)
                  .Attr("pref_q", 11)
                  .Attr("force_p", 12)
                  .Attr("force_q", 13)
              << "/>\n";
        }
        out << "        </bcd_co>\n        <monitoring>\n";
        static const char* const kPoints[] = {"router",   "pre",   "post",
                                              "tx_shelf", "coder", "decoder"};
        unsigned long number = 1;
        for (const char* point : kPoints) {
          out << "          <" << point;
          out.Attr("p", number).Attr("q", number + 1)
              << " driver=\"" << point << "-" << platform << "\"/>\n";
          // Two numbers per point: router has 1 and 2, decoder 11 and 12. The loop leaves 13, from
          // which dist takes 13 and 14 and check 15 and 16.
          number += 2;
        }
        out << "          <dist";
        out.Attr("pre", number).Attr("post", number + 1)
            << " driver=\"dist-" << platform << "\"/>\n";
        out << "          <check";
        out.Attr("main", number + 2).Attr("alternate", number + 3)
            << " driver=\"check-" << platform << "\"/>\n";
        out << "        </monitoring>\n      </platform>\n";
      }
      out << "    </network>\n";
    }
    out << "  </txrouter>\n";
  }
  out << "</chains>\n";
  return out.Take();
}

bool ConfigGenerator::Write(const std::string& directory, unsigned long number,
                            std::string* error) const {
  const std::string prefix = directory + "/";
  // Pairs each name with the member function that builds its text, so the loop holds one text at a
  // time instead of all of them.
  const struct {
    std::string name;
    std::string (ConfigGenerator::*content)() const;
  } files[] = {
      {SwitchingName(number), &ConfigGenerator::Switching},
      {McrName(number), &ConfigGenerator::Mcr},
      {ChainsName(number), &ConfigGenerator::Chains},
  };
  for (const auto& file : files) {
    const std::string path = prefix + file.name;
    // The directory must exist already, since fopen does not create it. The first failure ends the
    // loop: files written before it stay, and the failing one may be left partial.
    const int failed = WriteFile(path, (this->*file.content)());
    if (failed) {
      // error may be null, and is left untouched on success.
      if (error) *error = path + ": " + strerror(failed);
      return false;
    }
  }
  return true;
}

// MemoryProbe's parse run builds its path from this function too, so the name is defined in one
// place for writing and reading.
std::string ConfigGenerator::SwitchingName(unsigned long number) {
  return NumberedName("kxziziziro_", number);
}

std::string ConfigGenerator::McrName(unsigned long number) {
  return NumberedName("kxziziziro_mcr_", number);
}

std::string ConfigGenerator::ChainsName(unsigned long number) {
  return NumberedName("kxziziziro_chains_", number);
}

}  // namespace kxz
