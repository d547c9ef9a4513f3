# Two set-up commands: `make run` and `make test`. Both install what is
# missing (Debian packages), build, and then start the station or run every test.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
BUILD_TEST := build/test
BUILD_RUN := build/release
BUILD_FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
# Empty: every target of tests/fuzz/FuzzTargetTable.cpp.
FUZZ_TARGETS ?=
WERROR := $(if $(CI),ON,OFF)

.PHONY: deps configure-test configure-run configure-bench configure-fuzz build-test build-run build-bench test run bench fuzz clean

deps:
	@bash scripts/install-deps.sh

configure-test:
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWQ_SANITIZE=ON -DWQ_WERROR=$(WERROR) -DWQ_BENCH=ON >/dev/null

# run and bench share the release build; each names every option it sets, so
# that either may follow the other. run builds the station, its libraries and
# nothing else.
configure-run:
	@cmake -S . -B $(BUILD_RUN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWQ_TESTS=OFF -DWQ_BENCH=OFF -DWQ_CHECK_ALONE=OFF >/dev/null

configure-bench:
	@cmake -S . -B $(BUILD_RUN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWQ_TESTS=OFF -DWQ_BENCH=ON -DWQ_CHECK_ALONE=OFF >/dev/null

configure-fuzz:
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWQ_SANITIZE=ON -DWQ_FUZZ=ON -DWQ_BENCH=OFF -DWQ_CHECK_ALONE=OFF >/dev/null

# The test build includes the benchmarks and their tools (built, not run)
# and the checks that compile each source alone (cmake/WqCompileAlone.cmake).
build-test: deps configure-test
	@cmake --build $(BUILD_TEST) -j $(JOBS) --target all check_alone

build-run: deps configure-run
	@cmake --build $(BUILD_RUN) -j $(JOBS)

build-bench: deps configure-bench
	@cmake --build $(BUILD_RUN) -j $(JOBS)

test: build-test
	@cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS) --timeout 600

run: build-run
	@bash scripts/run-station.sh $(BUILD_RUN)/bin

bench: build-bench
	@for b in $(BUILD_RUN)/bin/*_bench; do [ -x "$$b" ] && "$$b"; done; true

# Each fuzz target for FUZZ_SECONDS (one process each, three at a time);
# findings land in build/fuzz/findings/<target>/.
fuzz: deps configure-fuzz
	@cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_all
	@bash scripts/run-fuzz.sh $(BUILD_FUZZ) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf build
