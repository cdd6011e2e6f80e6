# Two entry points for a fresh Debian machine: `make run` and `make test`.
# Both go through the CMake preset "dev" (CMakePresets.json), which builds into
# build/; an IDE or a plain `cmake --preset dev` gives the same tree.
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean package install bench format format-check translations

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset dev >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/zaduzir

test: build
	ctest --preset dev -j $(JOBS)

# Every translations/*.ts file brought up to date with the texts of the
# sources, for translators to open in Qt Linguist (see README, Languages).
translations: configure
	@cmake --build --preset dev --target update_translations

# A Debian package of the program: $(BUILD_DIR)/zaduzir_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack

# The program into PREFIX (DESTDIR is honoured), its catalogue beside it.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# Benchmarks in their own Release build; prints one table (scripts/bench.sh).
BENCH_DIR ?= build-bench
bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZADUZIR_BUILD_BENCH=ON -DZADUZIR_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target benches
	@scripts/bench.sh $(BENCH_DIR)

# The whole test suite, GUI tests included, built with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize (CMake preset "sanitize").
.PHONY: sanitize fuzz
sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS seconds, built with clang into build-fuzz.
FUZZ_SECONDS ?= 60
fuzz: deps
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh

# Sources as .clang-format lays them out; format-check changes nothing and
# fails on the first file that differs (CI runs it).
SOURCES = git ls-files -- '*.cpp' '*.h'
format:
	@$(SOURCES) | xargs clang-format -i
format-check:
	@$(SOURCES) | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD_DIR)
