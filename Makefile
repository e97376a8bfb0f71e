# Two entry points for a fresh Debian machine: `make run` and `make test`.
BUILD    ?= build
SANBUILD ?= build-san
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: setup configure build run test test-fast san fuzz fuzz-regress bench clean

setup:
	@sh tools/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

$(SANBUILD)/CMakeCache.txt:
	cmake -S . -B $(SANBUILD) -DCMAKE_BUILD_TYPE=Debug -DLORVAK_SANITIZE=ON

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

san: setup $(SANBUILD)/CMakeCache.txt
	cmake --build $(SANBUILD) -j $(JOBS)

run: build
	./$(BUILD)/lorvak

# The whole suite: every fuzz target over its committed inputs, the release
# build's tests, then the same tests under ASan and UBSan (whose summary line
# closes the output).
test: build san
	sh tests/fuzz/run.sh 5 regress
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SANBUILD) && ctest --output-on-failure -j $(JOBS)

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Each fuzz target for a minute (clang, libFuzzer, in build-fuzz).
fuzz: setup
	sh tests/fuzz/run.sh 60

# Each fuzz target for a few seconds over its committed inputs: every input
# that once failed stays a regression case.
fuzz-regress: setup
	sh tests/fuzz/run.sh 5 regress

bench: build
	sh bench/run.sh

clean:
	rm -rf $(BUILD) $(SANBUILD) build-fuzz
