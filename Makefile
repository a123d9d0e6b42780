# make test            install dependencies, configure, build, run every test
# make screenshots     build, then write a picture of every window scene to
#                      build/screenshots/<scene>.png
# make test-sanitized  the tests without a window, built with AddressSanitizer
#                      and UndefinedBehaviorSanitizer and asserts on, in
#                      build-sanitize
# make run ARGS="..."  install dependencies, build, queue the CPU runtime pack
#                      (unless installed), run tessary with ARGS (its start
#                      installs a queued pack)
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
ARGS ?=
SANITIZE_DIR ?= build-sanitize

.PHONY: all deps configure build test test-sanitized run bench screenshots clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Only the programs without a window are built (tessary_windowless_tests);
# the window programs' placeholders ("<program>_NOT_BUILT") are passed over.
# A memory error or undefined behaviour ends the test that meets it; leaks
# are not counted (the runtime libraries and Qt keep caches to the end).
# Warnings stay warnings here: the sanitizers' code makes the compiler see
# false ones in the standard library (the release build holds src to none).
test-sanitized: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON \
		-DTESSARY_BUILD_BENCHMARKS=OFF -DTESSARY_WARNINGS_AS_ERRORS=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target tessary_windowless_tests
	cd $(SANITIZE_DIR) && \
		ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) -LE '^(ui|app|real-display)$$' -E '_NOT_BUILT$$'

run: build
	./$(BUILD_DIR)/src/llm/stage_backend_pack ./$(BUILD_DIR)/src/app ./$(BUILD_DIR)/backend-pack/cpu.zip
	./$(BUILD_DIR)/src/app/tessary $(ARGS)

screenshots: build
	./$(BUILD_DIR)/tests/ui/tessary_screenshots $(BUILD_DIR)/screenshots

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR)
