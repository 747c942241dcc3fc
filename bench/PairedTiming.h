// Times an operation of the library and its floor in alternation inside one
// benchmark. On a shared machine the speed drifts by tens of percent within
// seconds; alternating batches, with the order swapped at every iteration,
// lets that drift fall on both members alike, and the median of the
// per-iteration ratios drops the batches a burst of load hit.
#ifndef KXZ_BENCH_PAIREDTIMING_H
#define KXZ_BENCH_PAIREDTIMING_H

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

class PairedTiming {
 public:
  // Runs the benchmark loop with batches of `batch` calls of each. The
  // iteration time (manual) is the library's batch. Counters, in seconds per
  // call: "library" and "floor"; and "ratio", library over floor. after()
  // runs after every batch, outside the timing (to drain a queue).
  template <typename Library, typename Floor, typename After>
  static void Run(benchmark::State& state, int batch, Library library,
                  Floor floor, After after) {
    Loop(
        state, batch, [&] { return Batch(batch, library, after); },
        [&] { return Batch(batch, floor, after); });
  }

  template <typename Library, typename Floor>
  static void Run(benchmark::State& state, int batch, Library library,
                  Floor floor) {
    Run(state, batch, library, floor, [] {});
  }

  // One call at a time, each timed call just after an untimed call of the
  // same member. A large load or parse leaves the heap in a state of its
  // own (which chunks are free, in what order); primed, each member runs in
  // the state it leaves itself, as repeated reloads do, instead of in the
  // one the other member left.
  template <typename Library, typename Floor>
  static void RunPrimed(benchmark::State& state, Library library, Floor floor) {
    const auto nothing = [] {};
    Loop(
        state, 1,
        [&] {
          library();
          return Batch(1, library, nothing);
        },
        [&] {
          floor();
          return Batch(1, floor, nothing);
        });
  }

  // Members measured elsewhere: pair() returns the seconds of one call of
  // the library and of the floor, taken in turn by whoever measured them
  // (another process).
  template <typename Pair>
  static void RunPairs(benchmark::State& state, Pair pair) {
    Tally(state, 1, pair);
  }

  // Runs two members in round number `round`: first, then second in the
  // even rounds, the other way round in the odd ones, so that the drift of
  // a shared machine falls on both alike.
  template <typename First, typename Second>
  static void InTurn(int round, First first, Second second) {
    if (round % 2 == 0) {
      first();
      second();
    } else {
      second();
      first();
    }
  }

  // One call alone on a heap trimmed just before it (malloc_trim), in the
  // thread's CPU time: what an application meets when it starts or reloads
  // after other work, with no free lists left by a call of the same kind.
  template <typename Call>
  static double Fresh(const Call& call) {
    malloc_trim(0);
    const double start = ThreadSeconds();
    call();
    return ThreadSeconds() - start;
  }

  // Members that time themselves, for operations that need untimed work
  // between their timed parts: each returns the seconds of its timed parts,
  // for `per` calls.
  template <typename Library, typename Floor>
  static void RunTimed(benchmark::State& state, int per, Library library,
                       Floor floor) {
    Loop(state, per, library, floor);
  }

  // The median of the values, which it sorts; 0 for none.
  static double Median(std::vector<double>* values) {
    if (values->empty()) return 0;
    std::sort(values->begin(), values->end());
    const size_t n = values->size();
    return n % 2 ? (*values)[n / 2]
                 : ((*values)[n / 2 - 1] + (*values)[n / 2]) / 2;
  }

 private:
  template <typename Library, typename Floor>
  static void Loop(benchmark::State& state, int batch, Library library,
                   Floor floor) {
    int round = 0;
    Tally(state, batch, [&] {
      std::pair<double, double> seconds;
      InTurn(
          round++, [&] { seconds.first = library(); },
          [&] { seconds.second = floor(); });
      return seconds;
    });
  }

  // The benchmark loop over pairs of seconds (library, floor) for `batch`
  // calls each, and the counters.
  template <typename Pair>
  static void Tally(benchmark::State& state, int batch, Pair pair) {
    std::vector<double> ratios;
    double librarySeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
      const std::pair<double, double> seconds = pair();
      const double l = seconds.first;
      const double f = seconds.second;
      state.SetIterationTime(l);
      librarySeconds += l;
      floorSeconds += f;
      if (f > 0) ratios.push_back(l / f);
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    if (calls == 0) return;
    state.counters["library"] = librarySeconds / calls;
    state.counters["floor"] = floorSeconds / calls;
    state.counters["ratio"] = Median(&ratios);
  }

  template <typename Call, typename After>
  static double Batch(int batch, Call& call, After& after) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) call();
    const auto end = std::chrono::steady_clock::now();
    after();
    return std::chrono::duration<double>(end - start).count();
  }

  static double ThreadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * now.tv_nsec;
  }
};

#endif  // KXZ_BENCH_PAIREDTIMING_H
