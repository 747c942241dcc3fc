// Times an operation of the library and its floor in alternation inside one
// benchmark. On a shared machine the speed drifts by tens of percent within
// seconds; alternating batches, with the order swapped at every iteration,
// lets that drift fall on both members alike, and the median of the
// per-iteration ratios drops the batches a burst of load hit.
#ifndef KXZ_BENCH_PAIREDTIMING_H
#define KXZ_BENCH_PAIREDTIMING_H

#include <algorithm>
#include <chrono>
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
    Loop(state, batch, library, floor, after, false);
  }

  template <typename Library, typename Floor>
  static void Run(benchmark::State& state, int batch, Library library,
                  Floor floor) {
    Loop(
        state, batch, library, floor, [] {}, false);
  }

  // One call at a time, each timed call just after an untimed call of the
  // same member. A large load or parse leaves the heap in a state of its
  // own (which chunks are free, in what order); primed, each member runs in
  // the state it leaves itself, as repeated reloads do, instead of in the
  // one the other member left.
  template <typename Library, typename Floor>
  static void RunPrimed(benchmark::State& state, Library library, Floor floor) {
    Loop(
        state, 1, library, floor, [] {}, true);
  }

 private:
  template <typename Library, typename Floor, typename After>
  static void Loop(benchmark::State& state, int batch, Library& library,
                   Floor& floor, After after, bool prime) {
    std::vector<double> ratios;
    double librarySeconds = 0;
    double floorSeconds = 0;
    bool libraryFirst = true;
    for (auto _ : state) {
      double l = 0;
      double f = 0;
      if (libraryFirst) {
        l = Time(batch, library, after, prime);
        f = Time(batch, floor, after, prime);
      } else {
        f = Time(batch, floor, after, prime);
        l = Time(batch, library, after, prime);
      }
      libraryFirst = !libraryFirst;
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
  static double Time(int batch, Call& call, After& after, bool prime) {
    if (prime) {
      call();
      after();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) call();
    const auto end = std::chrono::steady_clock::now();
    after();
    return std::chrono::duration<double>(end - start).count();
  }

  static double Median(std::vector<double>* values) {
    if (values->empty()) return 0;
    std::sort(values->begin(), values->end());
    const size_t n = values->size();
    return n % 2 ? (*values)[n / 2]
                 : ((*values)[n / 2 - 1] + (*values)[n / 2]) / 2;
  }
};

#endif  // KXZ_BENCH_PAIREDTIMING_H
