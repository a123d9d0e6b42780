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
# What the tests without a window run: their programs, the tools they call
# and the program the headless ones start.
SANITIZED_TARGETS = test_records test_config test_translation_manager test_translation_manager_fallback \
	test_translation_catalogue_check test_translation_wrapper_scan check_translations scan_translation_wrappers \
	test_plugin_packages test_llm test_llm_runtime test_llm_local test_llm_gpu_fallback test_llm_startup \
	test_llm_maintenance test_store test_storage test_routing test_folder_structures test_categorize \
	test_content test_content_vision test_content_nowebp test_content_local test_content_local_real \
	test_content_probe test_analysis test_headless test_headless_jobs test_updates updater_quit_during_check \
	test_support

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

# A memory error or undefined behaviour ends the test that meets it; leaks
# are not counted (the runtime libraries and Qt keep caches to the end).
# Warnings stay warnings here: the sanitizers' code makes the compiler see
# false ones in the standard library (the release build holds src to none).
test-sanitized: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARY_SANITIZE=ON \
		-DTESSARY_BUILD_BENCHMARKS=OFF -DTESSARY_WARNINGS_AS_ERRORS=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS) --target $(SANITIZED_TARGETS)
	cd $(SANITIZE_DIR) && \
		ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) -LE '^(ui|app|real-display)$$'

run: build
	./$(BUILD_DIR)/src/llm/stage_backend_pack ./$(BUILD_DIR)/src/app ./$(BUILD_DIR)/backend-pack/cpu.zip
	./$(BUILD_DIR)/src/app/tessary $(ARGS)

screenshots: build
	./$(BUILD_DIR)/tests/ui/tessary_screenshots $(BUILD_DIR)/screenshots

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR)
