// kxz_bench: the library's loads, event decoding and MD5, each measured in
// the same run as its floor, then a table of the ratios against their
// targets and of the loads' peak memory at scales 1, 10 and 100.
//
//   kxz_bench [--kxz_markdown=FILE] [Google Benchmark flags]
//
// --kxz_markdown writes the two tables as Markdown as well.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include "BenchSet.h"
#include "LoadPair.h"
#include "MemoryProbe.h"
#include "PairedTiming.h"
#include "ResultLog.h"

namespace {

// The format must take exactly one double. Text beyond 63 characters is cut off by snprintf, not
// written past the buffer.
std::string Printf(const char* format, double value) {
  char text[64];
  snprintf(text, sizeof text, format, value);
  return text;
}

// Picks the unit by size: 3.2e-8 gives "32.0 ns" and 0.00042 gives "420.00 us". A negative value
// is the mark Per returns for a benchmark without a result. The unit is chosen before rounding, so
// a time just under a limit can print as "1000.00 us".
std::string Time(double seconds) {
  if (seconds < 0) return "not run";
  if (seconds < 1e-6) return Printf("%.1f ns", seconds * 1e9);
  if (seconds < 1e-3) return Printf("%.2f us", seconds * 1e6);
  if (seconds < 1) return Printf("%.1f ms", seconds * 1e3);
  return Printf("%.2f s", seconds);
}

// Megabytes are decimal here: 4096 bytes in 8 us give 512 MB/s. A time of zero counts as not run
// too, which keeps it out of the division.
std::string Throughput(double bytes, double seconds) {
  if (seconds <= 0) return "not run";
  return Printf("%.0f MB/s", bytes / seconds / 1e6);
}

// One line of a table, already formatted.
typedef std::vector<std::string> Row;

// Each row must have as many cells as the header: PrintText indexes the rows by the header's
// columns and the widths by the row's cells.
struct Table {
  Row header;
  std::vector<Row> rows;
};

// Takes two passes: the first finds the widest cell of each column, header included, and the
// second pads to it. The first column is aligned left, the numeric ones right. Widths count bytes,
// so cells should stay ASCII to line up.
void PrintText(const Table& table) {
  std::vector<size_t> width(table.header.size(), 0);
  for (size_t c = 0; c < width.size(); ++c) {
    width[c] = table.header[c].size();
    for (const Row& row : table.rows)
      width[c] = std::max(width[c], row[c].size());
  }
  const auto line = [&](const Row& row) {
    for (size_t c = 0; c < row.size(); ++c) {
      printf(c == 0 ? "%-*s" : "  %*s", static_cast<int>(width[c]),
             row[c].c_str());
    }
    printf("\n");
  };
  line(table.header);
  for (const Row& row : table.rows) line(row);
}

// Cells are written as they are, so a '|' inside one would start a new column. The line of dashes
// under the header is what makes it a table; "---:" aligns a column right, as PrintText does.
void PrintMarkdown(FILE* out, const Table& table) {
  const auto line = [&](const Row& row) {
    fprintf(out, "|");
    for (const std::string& cell : row) fprintf(out, " %s |", cell.c_str());
    fprintf(out, "\n");
  };
  line(table.header);
  fprintf(out, "|");
  for (size_t c = 0; c < table.header.size(); ++c)
    fprintf(out, c == 0 ? "---|" : "---:|");
  fprintf(out, "\n");
  for (const Row& row : table.rows) line(row);
}

// A ratio against its target: at most (the library's time over the floor's)
// or at least (the library's throughput over the floor's).
struct Pair {
  // The first three fields are finished text for the table; the verdict is worked out from the
  // numbers below alone.
  std::string what;
  std::string library;
  std::string floor;
  double ratio;  // negative when a member did not run
  // Zero means that no target is set: the ratio is shown, but no verdict.
  double target;
  bool atMost;
};

// Turns a pair into the six cells of the Ratios header, in that order. A ratio of 1.10 with an
// at-most target of 1.15 gives "1.10x", "<= 1.15x", "met". The comparison uses the unrounded
// ratio, so 1.1504 prints as "1.15x" and is still "MISSED".
Row Format(const Pair& pair) {
  const bool ran = pair.ratio >= 0;
  // For a pair that did not run this can come out true, since -1 is below an at-most target; the
  // result cell therefore tests ran first.
  const bool met =
      pair.atMost ? pair.ratio <= pair.target : pair.ratio >= pair.target;
  return {pair.what,
          pair.library,
          pair.floor,
          ran ? Printf("%.2fx", pair.ratio) : "-",
          pair.target > 0
              ? (pair.atMost ? "<= " : ">= ") + Printf("%.2fx", pair.target)
              : "-",
          !ran               ? "not run"
          : pair.target <= 0 ? ""
          : met              ? "met"
                             : "MISSED"};
}

// The seconds per call of a pair's member ("library" or "floor"), divided by
// per; negative when it did not run.
double Per(const ResultLog& log, const std::string& name, const char* member,
           double per = 1) {
  // per is the number of units one timed call handles, such as its switches: 0.5 s over 1000
  // switches gives 0.5 ms.
  const double seconds = log.Counter(name, member);
  return seconds < 0 ? -1 : seconds / per;
}

// Looks each benchmark up by the name it was registered under. A name changed at the registration
// but not here makes its row read "not run".
Table Ratios(const ResultLog& log) {
  Table table;
  table.header = {"pair", "library", "floor", "ratio", "target", "result"};
  const unsigned large = BenchSet::kLarge;

  // Each load at scales 10 and 100 on a fresh trimmed heap (as a start or a
  // reload after other work meets it), then on the heap its own kind warmed.
  struct Load {
    // what labels the rows, name is the stem of the benchmark's name, and path finds the file
    // whose size goes into the label.
    const char* what;
    const char* name;
    std::string (*path)(unsigned);
  };
  const Load loads[] = {
      {"switching", "SwitchingLoad", BenchSet::SwitchingPath},
      {"MCR", "McrLoad", BenchSet::McrPath},
      {"chains", "ChainsLoad", BenchSet::ChainsPath},
  };
  for (const Load& l : loads) {
    for (unsigned scale : {large / 10, large}) {
      const std::string file =
          Printf(", %.1f MB", BenchSet::Megabytes(l.path(scale)));
      // Gives names such as "SwitchingLoadFresh/100" and "SwitchingLoad/100", matching the "Fresh"
      // suffix and the scale argument of the registrations in load_bench.cpp.
      const std::string arg = "/" + std::to_string(scale);
      const std::string fresh = std::string(l.name) + "Fresh" + arg;
      const std::string warm = std::string(l.name) + arg;
      table.rows.push_back(Format(
          {std::string(l.what) + " load vs bare parse, fresh heap" + file,
           Time(Per(log, fresh, "library")), Time(Per(log, fresh, "floor")),
           log.Counter(fresh, "ratio"), 1.15, true}));
      table.rows.push_back(Format(
          {std::string(l.what) + " load vs bare parse, warm heap" + file,
           Time(Per(log, warm, "library")), Time(Per(log, warm, "floor")),
           log.Counter(warm, "ratio"), 1.25, true}));
    }
  }

  // One load of scale 100 against ten of scale 10: the same switches.
  const double switches = static_cast<double>(BenchSet::Counts(large).switches);
  // Both sides are divided by the switches of scale 100, because the floor's one call makes ten
  // loads of scale 10 and so handles the same number.
  table.rows.push_back(
      Format({"switching load per switch, scale 100 vs scale 10",
              Time(Per(log, "SwitchingLoadGrowth", "library", switches)),
              Time(Per(log, "SwitchingLoadGrowth", "floor", switches)),
              log.Counter("SwitchingLoadGrowth", "ratio"), 1.2, true}));
  // Has no target: it shows how much of the growth in the row above the bare parse has as well.
  table.rows.push_back(
      Format({"  (bare parse per switch, scale 100 vs scale 10)",
              Time(Per(log, "SwitchingParseGrowth", "library", switches)),
              Time(Per(log, "SwitchingParseGrowth", "floor", switches)),
              log.Counter("SwitchingParseGrowth", "ratio"), 0, true}));

  // One watch of scale 100 against ten of scale 10: the same platforms.
  const double platforms =
      static_cast<double>(BenchSet::Counts(large).radioPlatforms);
  table.rows.push_back(
      Format({"watching every platform per platform, scale 100 vs scale 10",
              Time(Per(log, "WatchGrowth", "library", platforms)),
              Time(Per(log, "WatchGrowth", "floor", platforms)),
              log.Counter("WatchGrowth", "ratio"), 1.2, true}));

  table.rows.push_back(
      Format({"kxtool diff of two scale-100 sets vs loading one twice",
              Time(Per(log, "DiffTwoSets", "library")),
              Time(Per(log, "DiffTwoSets", "floor")),
              log.Counter("DiffTwoSets", "ratio"), 2.5, true}));

  struct Event {
    const char* what;
    const char* name;
  };
  const Event events[] = {
      {"information event decode and post vs bare post",
       "InfoEventDecodeAndPost"},
      {"GPI event decode and post vs bare post", "GpiEventDecodeAndPost"},
  };
  for (const Event& e : events) {
    table.rows.push_back(Format({e.what, Time(Per(log, e.name, "library")),
                                 Time(Per(log, e.name, "floor")),
                                 log.Counter(e.name, "ratio"), 1.5, true}));
  }

  // length is both the argument in the benchmark's name and the number of bytes per call that
  // Throughput divides by the time.
  struct Digest {
    const char* what;
    long length;
    double target;
  };
  const Digest digests[] = {
      {"MD5 throughput, 64 B, vs OpenSSL", 64, 0},
      {"MD5 throughput, 4 KiB, vs OpenSSL", 4096, 0},
      {"MD5 throughput, 1 MiB, vs OpenSSL", 1048576, 0.8},
  };
  for (const Digest& d : digests) {
    const std::string name = "Md5Bytes/" + std::to_string(d.length);
    // Throughputs: the floor's time over the library's.
    const double ratio = log.Counter(name, "ratio");
    // The logged ratio is one of times, so it is inverted: a library taking 1.25 times as long as
    // the floor has 0.80 of its throughput, which just meets 0.8. A missing result must stay
    // negative, hence the test before the division.
    table.rows.push_back(
        Format({d.what, Throughput(d.length, Per(log, name, "library")),
                Throughput(d.length, Per(log, name, "floor")),
                ratio > 0 ? 1 / ratio : -1, d.target, false}));
  }
  table.rows.push_back(Format(
      {"PIN digest (8 characters to hex text) vs OpenSSL MD5 of the "
       "8 bytes",
       Time(Per(log, "Md5Pin", "library")), Time(Per(log, "Md5Pin", "floor")),
       log.Counter("Md5Pin", "ratio"), 3, true}));
  return table;
}

// kxtool check and show against the library's own three loads of the same
// set (tool_bench.cpp): CPU time and peak memory of the whole process.
void AddToolPairs(const ResultLog& log, Table* table) {
  const struct {
    const char* command;
    const char* benchmark;
  } tools[] = {{"check", "KxtoolCheck"}, {"show", "KxtoolShow"}};
  for (const auto& tool : tools) {
    for (unsigned scale : {BenchSet::kLarge / 10, BenchSet::kLarge}) {
      const std::string name =
          std::string(tool.benchmark) + "/" + std::to_string(scale);
      const std::string what = std::string("kxtool ") + tool.command +
                               " vs the library's three loads, scale " +
                               std::to_string(scale);
      // Counters ending in _kb are in units of 1024 bytes: 204800 becomes "200 MB". A negative one
      // means no result, as with times.
      const auto megabytes = [&](const char* counter) {
        const double kb = log.Counter(name, counter);
        return kb < 0 ? std::string("not run") : Printf("%.0f MB", kb / 1024.0);
      };
      table->rows.push_back(
          Format({what + ", CPU time", Time(Per(log, name, "library")),
                  Time(Per(log, name, "floor")), log.Counter(name, "ratio"),
                  1.5, true}));
      // One benchmark feeds both rows: its CPU time is judged by "ratio", its peak memory by the
      // separate "memory_ratio".
      table->rows.push_back(
          Format({what + ", peak memory", megabytes("library_kb"),
                  megabytes("floor_kb"), log.Counter(name, "memory_ratio"), 1.5,
                  true}));
    }
  }
}

// kxtool lsp's re-check of a set after an edit of the switching file
// against the same three loads (lsp_bench.cpp), in process; the target is
// the scale-10 set's, and scale 100 is reported beside it.
void AddServerPairs(const ResultLog& log, Table* table) {
  for (unsigned scale : {BenchSet::kLarge / 10, BenchSet::kLarge}) {
    const std::string name = "LspRecheck/" + std::to_string(scale);
    table->rows.push_back(Format(
        {"kxtool lsp re-check after an edit vs the library's three loads, "
         "scale " +
             std::to_string(scale),
         Time(Per(log, name, "library")), Time(Per(log, name, "floor")),
         log.Counter(name, "ratio"), scale == BenchSet::kLarge ? 0 : 1.5,
         true}));
  }
}

// Takes the times from the log but measures the memory here and now, so the memory columns are
// filled even when a filter left the timings out. The probes are given the directory of the
// generated sets, which must therefore still exist.
Table Scaling(const ResultLog& log) {
  Table table;
  table.header = {"scale",
                  "switches",
                  "file",
                  "load",
                  "load per switch",
                  "parse per switch",
                  "load / parse",
                  "peak RSS growth",
                  "per switch",
                  "parse only peak RSS growth"};
  for (unsigned scale : BenchSet::kScales) {
    const double switches =
        static_cast<double>(BenchSet::Counts(scale).switches);
    // Scale 1 has a result as well, because the warm switching load is registered for it; the
    // fresh one is not.
    const std::string name = "SwitchingLoad/" + std::to_string(scale);
    const double ratio = log.Counter(name, "ratio");
    // Load and parse are probed separately. A process's high-water mark does not fall again, so a
    // second measurement in the same process would hide any peak below the first.
    const MemoryProbe::Result loaded =
        MemoryProbe::Measure(MemoryProbe::LOAD, BenchSet::Directory(), scale);
    const MemoryProbe::Result parsed =
        MemoryProbe::Measure(MemoryProbe::PARSE, BenchSet::Directory(), scale);
    const auto megabytes = [](const MemoryProbe::Result& r) {
      return r.ok ? Printf("%.1f MB", r.GrowthKb() / 1024.0) : "failed";
    };
    // The cells follow the order of the header above. Growth per switch is in bytes: 5120 kB over
    // 10000 switches gives "524 B".
    table.rows.push_back(
        {std::to_string(scale), Printf("%.0f", switches),
         Printf("%.2f MB", BenchSet::Megabytes(BenchSet::SwitchingPath(scale))),
         Time(Per(log, name, "library")),
         Time(Per(log, name, "library", switches)),
         Time(Per(log, name, "floor", switches)),
         ratio < 0 ? "-" : Printf("%.2fx", ratio), megabytes(loaded),
         loaded.ok ? Printf("%.0f B", loaded.GrowthKb() * 1024.0 / switches)
                   : "failed",
         megabytes(parsed)});
  }
  return table;
}

// --help: this program's own flag, what the filter selects, then Google
// Benchmark's flags.
void PrintHelp() {
  // Google Benchmark calls this from Initialize in place of its own help and then exits, which
  // happens before any set is written.
  fputs(
      "kxz_bench [--kxz_markdown=FILE] [Google Benchmark flags]\n"
      "  Times each operation of the library beside its floor in one run,\n"
      "  then prints the ratios against their targets and the loads by\n"
      "  scale.\n"
      "  --kxz_markdown=FILE  writes both tables as Markdown to FILE too\n"
      "  --benchmark_filter=REGEX selects benchmarks by name, the kxtool\n"
      "    pairs (KxtoolCheck/10/..., KxtoolShow/100/...) and the language\n"
      "    server's (LspRecheck/10/...) too; a pair not\n"
      "    selected shows as \"not run\". --benchmark_list_tests lists the\n"
      "    names and measures nothing\n"
      "Google Benchmark's flags:\n",
      stdout);
  benchmark::PrintDefaultHelp();
}

// Takes --kxz_markdown=FILE out of argv.
std::string TakeMarkdownFlag(int* argc, char** argv) {
  static const char kFlag[] = "--kxz_markdown=";
  std::string file;
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    // sizeof counts the closing null, so one less is the length of the prefix. If the flag is
    // given twice, the last one wins; with nothing after the '=' the result is the same as without
    // the flag.
    if (strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) {
      file = argv[i] + sizeof kFlag - 1;
    } else {
      // Moves the other arguments down in their order, from index 1 so that the program name
      // stays: {prog, --kxz_markdown=a.md, --x} becomes {prog, --x} with a count of 2.
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  // Keeps wxWidgets initialised until main returns, so it must outlive the loads and parses made
  // below.
  wxInitializer wx;
  if (!wx.IsOk()) return 1;
  int exitCode = 0;
  // A process asked to be a probe does that work alone and returns its exit code. This comes
  // first, so that its arguments never reach the flag parsing and it writes no sets.
  if (MemoryProbe::RunIfAsked(argc, argv, &exitCode) ||
      LoadPair::RunIfAsked(argc, argv, &exitCode)) {
    return exitCode;
  }

  // Has to come before Initialize: Google Benchmark does not know this flag, and it would be
  // reported as unrecognized.
  const std::string markdown = TakeMarkdownFlag(&argc, argv);
  // Repetitions in random order, so that a shared machine's drift falls on
  // every benchmark alike; flags given on the command line come later and
  // win.
  std::vector<char*> args(argv, argv + argc);
  // Writable arrays, because Initialize takes char** and string literals are const.
  static char repetitions[] = "--benchmark_repetitions=5";
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  static char aggregates[] = "--benchmark_display_aggregates_only=true";
  // Goes in right after the program name, ahead of the user's own flags.
  args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
  int count = static_cast<int>(args.size());
  // Keeps argv's convention of a closing null pointer. count was taken before, so it leaves the
  // null out.
  args.push_back(nullptr);
  // Only the names: no sets to write, nothing to measure.
  const bool list = std::any_of(argv + 1, argv + argc, [](const char* arg) {
    return strcmp(arg, "--benchmark_list_tests") == 0 ||
           strcmp(arg, "--benchmark_list_tests=true") == 0;
  });
  benchmark::Initialize(&count, args.data(), PrintHelp);
  // Initialize has removed the flags it knows and lowered count, so whatever is left is a mistake.
  // Stopping here costs neither the writing of the sets nor a run.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  if (list) {
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
  }

  // The benchmarks read these sets, so they must exist before the run. A failed Create may have
  // written part of them, which is why this path removes them too.
  if (!BenchSet::Create()) {
    fprintf(stderr, "kxz_bench: cannot write the generated sets\n");
    BenchSet::Remove();
    return 1;
  }
  int options = benchmark::ConsoleReporter::OO_Tabular;
  // Colour codes go to a terminal alone, so redirected output stays plain text.
  if (isatty(STDOUT_FILENO)) options |= benchmark::ConsoleReporter::OO_Color;
  ResultLog log(
      static_cast<benchmark::ConsoleReporter::OutputOptions>(options));
  // The log receives the results as the benchmarks run; the tables below are built from it, so
  // they must come after this call.
  benchmark::RunSpecifiedBenchmarks(&log);

  Table ratios = Ratios(log);
#ifdef KXZ_KXTOOL
  AddToolPairs(log, &ratios);
#endif
  AddServerPairs(log, &ratios);
  // Must stay ahead of Remove, since its memory probes work on the generated sets. From there on
  // the tables are finished text and need no files.
  const Table scaling = Scaling(log);
  BenchSet::Remove();

  printf(
      "\nEach pair ran in alternation in this run; times are per call, and "
      "each ratio is the median over the repetitions of the median ratio "
      "of alternating batches.\n\n");
  PrintText(ratios);
  printf(
      "\nSwitching loads by scale. Peak RSS growth: the high-water mark "
      "after the load less before it, in a fresh process per scale.\n\n");
  PrintText(scaling);

  // Comes after both tables are printed, so a FILE that cannot be opened loses the Markdown but
  // not the results; the exit status is then 1.
  if (!markdown.empty()) {
    FILE* out = fopen(markdown.c_str(), "w");
    if (!out) {
      fprintf(stderr, "kxz_bench: cannot write %s\n", markdown.c_str());
      return 1;
    }
    PrintMarkdown(out, ratios);
    // Without the blank line, Markdown would read the second table as more rows of the first.
    fprintf(out, "\n");
    PrintMarkdown(out, scaling);
    fclose(out);
  }
  benchmark::Shutdown();
  return 0;
}
