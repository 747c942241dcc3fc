# A thin layer over CMake. `make demo` and `make test` install what is missing.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: demo test test-32 test-windows clean

# Each target sets every option it depends on, so that whatever an earlier
# configure left in $(BUILD)'s cache, `make test` builds and runs the whole
# suite and `make demo` runs the current kxtool.
demo:
	scripts/install-deps.sh build
	cmake -S . -B $(BUILD) -DKXZ_BUILD_TESTS=OFF -DKXZ_BUILD_TOOLS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	scripts/demo.sh $(BUILD)

test:
	scripts/install-deps.sh build test
	cmake -S . -B $(BUILD) -DKXZ_BUILD_TESTS=ON -DKXZ_BUILD_TOOLS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again as a 32-bit program: unsigned long of 32 bits, as on
# the target.
test-32:
	scripts/install-deps.sh build test i386
	cmake -S . -B $(BUILD)-32 -DKXZ_BUILD_TESTS=ON -DKXZ_BUILD_TOOLS=ON \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/i386-linux-gnu.cmake
	cmake --build $(BUILD)-32 -j $(JOBS)
	ctest --test-dir $(BUILD)-32 --output-on-failure -j $(JOBS)

# The 32-bit Windows DLL, kxtool.exe, examples/app and the whole suite,
# cross-built with MinGW-w64 and run under wine. wx, expat, libcrypto and
# GoogleTest for Windows are built once from Debian's source packages into
# $(BUILD)-windows/deps; the installed package is then used by examples/app
# through find_package, built with the same toolchain.
WINDOWS_DEPS = $(abspath $(BUILD)-windows/deps)

test-windows:
	scripts/install-deps.sh windows
	scripts/windows-deps.sh $(WINDOWS_DEPS) $(JOBS)
	cmake -S . -B $(BUILD)-windows -DKXZ_BUILD_TESTS=ON -DKXZ_BUILD_BOARD=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
	  -DKXZ_WINDOWS_DEPS=$(WINDOWS_DEPS)
	cmake --build $(BUILD)-windows -j $(JOBS)
	ctest --test-dir $(BUILD)-windows --output-on-failure -j $(JOBS)
	scripts/windows-install-check.sh $(BUILD)-windows

# The library built against another control-system client than the stand-in
# (tests/second_client, packaged as a vendor's), on Linux and for Windows
# under wine: it imports the client and defines none of it, and an
# application watches the sample chains through that client's events.
.PHONY: test-external-client

test-external-client:
	scripts/install-deps.sh build windows
	scripts/windows-deps.sh $(WINDOWS_DEPS) $(JOBS)
	JOBS=$(JOBS) scripts/external-client-check.sh linux $(BUILD)-external
	JOBS=$(JOBS) scripts/external-client-check.sh windows \
	  $(BUILD)-windows-external $(WINDOWS_DEPS)

# The Windows libraries built from source stay, as they take minutes.
clean:
	rm -rf $(BUILD) $(BUILD)-32 $(BUILD)-bench $(BUILD)-install \
	  $(BUILD)-external $(BUILD)-windows-external
	find $(BUILD)-windows -mindepth 1 -maxdepth 1 ! -name deps \
	  -exec rm -rf {} + 2>/dev/null || true

# Hardening: the suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# the fuzz targets (FUZZ_SECONDS each, default 60), and the installed package
# used by an application and by a project that adds this one as a
# subdirectory. The sanitizer build and the fuzz targets share one build; the
# install check configures a folder of its own, $(BUILD)-install, as the
# README's install commands do (build-install).
.PHONY: test-sanitize fuzz install-check soak

test-sanitize:
	scripts/install-deps.sh build test clang
	scripts/sanitize.sh $(BUILD)-sanitize

# The soak: ROUNDS random rounds of an application watching the chains and
# reloading them, for each of SEEDS, under the sanitizers, then without them
# for the live-heap figures, which must stay within 1 %. The suite runs a
# short one. The figures come from glibc's allocator: Linux only.
ROUNDS ?= 100000
SEEDS ?= 1 2 3

soak:
	scripts/install-deps.sh build test clang
	scripts/sanitize.sh $(BUILD)-sanitize --soak "$(ROUNDS)" "$(SEEDS)"
	cmake -S . -B $(BUILD) -DKXZ_BUILD_TESTS=ON -DKXZ_BUILD_TOOLS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target kxz_soak
	scripts/soak.sh $(BUILD)/tests/soak/kxz_soak "$(ROUNDS)" "$(SEEDS)" --flat-heap

fuzz:
	scripts/install-deps.sh build test clang
	scripts/fuzz.sh $(BUILD)-sanitize

install-check:
	scripts/install-deps.sh build
	cmake -S . -B $(BUILD)-install -DKXZ_BUILD_TESTS=OFF -DKXZ_BUILD_TOOLS=OFF \
	  -DKXZ_INSTALL=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)-install -j $(JOBS)
	scripts/install-check.sh $(BUILD)-install

# The board, the reference operator application: `make board` builds it and
# opens it on the sample configuration, playing the demo scenario;
# `make board-check` runs it unattended under a virtual X server, on the
# sample and on a generated scale-10 set.
.PHONY: board board-check

board:
	scripts/install-deps.sh build gui
	cmake -S . -B $(BUILD) -DKXZ_BUILD_TESTS=OFF -DKXZ_BUILD_TOOLS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target kxz_board
	$(BUILD)/examples/board/kxz_board --scenario examples/scenarios/demo_001.txt

board-check:
	scripts/install-deps.sh build gui
	cmake -S . -B $(BUILD) -DKXZ_BUILD_TESTS=OFF -DKXZ_BUILD_TOOLS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target kxz_board kxtool kxz_generate
	scripts/board-check.sh $(BUILD)

# Benchmarks: a Release build of its own with Google Benchmark, then the run,
# which prints each load, event and digest beside its floor and the ratios
# against their targets. BENCH_FLAGS go to the program (Google Benchmark's
# flags, --kxz_markdown=FILE).
.PHONY: bench
BENCH_FLAGS ?=

bench:
	scripts/install-deps.sh build bench
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release \
	  -DKXZ_BUILD_BENCHMARKS=ON -DKXZ_BUILD_TESTS=OFF -DKXZ_BUILD_TOOLS=ON \
	  $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS) --target kxz_bench
	$(BUILD)-bench/bench/kxz_bench $(BENCH_FLAGS)

# kxtool check's SARIF, validated by Microsoft's SARIF multitool from the
# npm registry (installed into the build tree): no error and no warning.
.PHONY: sarif-check

sarif-check:
	scripts/install-deps.sh build test sarif
	scripts/sarif-multitool.sh $(abspath $(BUILD))
	cmake -S . -B $(BUILD) -DKXZ_BUILD_TESTS=ON -DKXZ_BUILD_TOOLS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target kxtool kxz_generate
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error \
	  -R kxtool_sarif

# The bench program's command line, timing nothing: --help and the filter.
.PHONY: bench-check

bench-check:
	scripts/install-deps.sh build bench
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release \
	  -DKXZ_BUILD_BENCHMARKS=ON -DKXZ_BUILD_TESTS=OFF -DKXZ_BUILD_TOOLS=ON \
	  $(CMAKE_FLAGS)
	cmake --build $(BUILD)-bench -j $(JOBS) --target kxz_bench
	ctest --test-dir $(BUILD)-bench/bench --output-on-failure --no-tests=error \
	  -R kxz_bench_cli

# The API reference: HTML of the public headers, built with Doxygen into
# $(BUILD)/docs/html (open index.html there). Any warning fails the run, and
# so does a warning log that is not empty.
.PHONY: docs

docs:
	scripts/install-deps.sh docs
	rm -rf $(BUILD)/docs
	mkdir -p $(BUILD)/docs
	KXZ_DOCS_OUTPUT=$(abspath $(BUILD))/docs doxygen docs/Doxyfile || \
	  { cat $(BUILD)/docs/warnings.log; exit 1; }
	@if [ -s $(BUILD)/docs/warnings.log ]; then \
	  cat $(BUILD)/docs/warnings.log; exit 1; fi
	@echo "docs: $(BUILD)/docs/html/index.html"

# Layout: `make format` lays the C++ sources out as .clang-format says, with
# clang-format 14; `make format-check` names each line that differs and fails.
.PHONY: format format-check

format:
	scripts/install-deps.sh format
	scripts/format.sh fix

format-check:
	scripts/install-deps.sh format
	scripts/format.sh check
