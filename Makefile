# Entry points for a fresh Debian machine: `make run` sets up and builds the
# program alone and starts it; `make test` adds what the tests need and runs
# them all; `make bench` adds what the benchmarks need.
#
# Capacities are build settings: make run MAX_YEAR=3000 (also MAX_SERIES,
# MAX_FILES); see README.
BUILD    ?= build
SANBUILD ?= build-san
TSANBUILD ?= build-tsan
WIDEBUILD ?= build-wide
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX   ?= /usr/local

SETTINGS := $(if $(MAX_SERIES),-DLORVAK_MAX_SERIES=$(MAX_SERIES)) \
            $(if $(MAX_YEAR),-DLORVAK_MAX_YEAR=$(MAX_YEAR)) \
            $(if $(MAX_FILES),-DLORVAK_MAX_FILES=$(MAX_FILES))

.PHONY: run build install test-build test test-fast test-wide san tsan fuzz fuzz-regress bench clean

build:
	@sh tools/setup.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(SETTINGS) > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target lorvak

run: build
	./$(BUILD)/lorvak

# The program and its manual page under PREFIX; DESTDIR stages them elsewhere.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Everything the tests use: the release build with its tests, the sanitizer
# build, the fuzz targets.
test-build:
	@sh tools/setup.sh test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DLORVAK_TESTS=ON $(SETTINGS) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

san:
	@sh tools/setup.sh test
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DLORVAK_SANITIZE=ON -DLORVAK_TESTS=ON $(SETTINGS) > /dev/null
	cmake --build $(SANBUILD) -j $(JOBS)

# The tests that run threads, under ThreadSanitizer (ctest label "threads").
tsan:
	@sh tools/setup.sh test
	cmake -S . -B $(TSANBUILD) -DCMAKE_BUILD_TYPE=Debug -DLORVAK_TSAN=ON -DLORVAK_TESTS=ON $(SETTINGS) > /dev/null
	cmake --build $(TSANBUILD) -j $(JOBS)
	cd $(TSANBUILD) && ctest --output-on-failure -j $(JOBS) -L threads --no-tests=ignore

# The whole suite: every fuzz target over its committed inputs, the release
# build's tests, the tests that run threads under ThreadSanitizer, then every
# test under ASan and UBSan (whose summary line closes the output).
test: test-build san tsan
	sh tests/fuzz/run.sh 5 regress
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SANBUILD) && ctest --output-on-failure -j $(JOBS)

# The release build's tests without those labelled "slow" (the sweeps over
# every float, the signals' large job): under a minute.
test-fast: test-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

# The release build's tests once more with capacities other than the
# defaults, in a build directory of its own: transcripts take the build's
# numbers, so that every setting passes.
test-wide:
	@sh tools/setup.sh test
	cmake -S . -B $(WIDEBUILD) -DCMAKE_BUILD_TYPE=Release -DLORVAK_TESTS=ON \
	  -DLORVAK_MAX_SERIES=400 -DLORVAK_MAX_YEAR=3000 > /dev/null
	cmake --build $(WIDEBUILD) -j $(JOBS)
	cd $(WIDEBUILD) && ctest --output-on-failure -j $(JOBS)

# Each fuzz target for a minute (clang, libFuzzer, in build-fuzz).
fuzz:
	@sh tools/setup.sh test
	sh tests/fuzz/run.sh 60

# Each fuzz target for a few seconds over its committed inputs: every input
# that once failed stays a regression case.
fuzz-regress:
	@sh tools/setup.sh test
	sh tests/fuzz/run.sh 5 regress

bench:
	@sh tools/setup.sh bench
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DLORVAK_BENCH=ON $(SETTINGS) > /dev/null
	cmake --build $(BUILD) -j $(JOBS)
	sh bench/run.sh

clean:
	rm -rf $(BUILD) $(SANBUILD) $(TSANBUILD) $(WIDEBUILD) build-fuzz
