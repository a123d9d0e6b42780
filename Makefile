# make test            install dependencies, configure, build, run every test
# make screenshots     build, then write a picture of every window scene to
#                      build/screenshots/<scene>.png
# make run ARGS="..."  install dependencies, build, queue the CPU runtime pack
#                      (unless installed), run tessary with ARGS (its start
#                      installs a queued pack)
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build test run bench screenshots clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

run: build
	./$(BUILD_DIR)/src/llm/stage_backend_pack ./$(BUILD_DIR)/src/app ./$(BUILD_DIR)/backend-pack/cpu.zip
	./$(BUILD_DIR)/src/app/tessary $(ARGS)

screenshots: build
	./$(BUILD_DIR)/tests/ui/tessary_screenshots $(BUILD_DIR)/screenshots

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR)
