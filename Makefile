# Thin wrapper over CMake/Ninja. `make run` plays the sample game, `make test` runs every test.
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_KEEP ?= 0

.PHONY: all deps configure build test run bench fuzz golden clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	@scripts/run-game $(BUILD) skel

bench: build
	@scripts/run-benchmarks $(BUILD)

# Every fuzz target, one after the other, FUZZ_SECONDS each; FUZZ_KEEP=1 minimises
# each corpus back into fuzz/corpus/.
fuzz: deps
	@FUZZ_KEEP=$(FUZZ_KEEP) scripts/run-fuzz build-fuzz $(FUZZ_SECONDS)

# Rewrites the reference frames under tests/golden/: only on purpose, then look at them.
golden: build
	@SKEL_REGENERATE_GOLDEN=1 $(BUILD)/tests/render3d_test --gtest_filter='*Golden*'
	@SKEL_REGENERATE_GOLDEN=1 $(BUILD)/tests/frontend_test --gtest_filter='*Golden*.Matches*'

clean:
	rm -rf $(BUILD) build-asan build-fuzz
