# make run: install what is missing, build a release and start Plotweave.
# make test: install what is missing, build with AddressSanitizer and UBSan, run the suite.
JOBS ?= $(shell nproc)
ASAN_DIR := build/asan
RELEASE_DIR := build/release

.PHONY: deps run test bench clean format build-release build-asan

deps:
	bash scripts/install-deps.sh

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPW_BUILD_TESTS=OFF -DPW_BUILD_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build-release
	./$(RELEASE_DIR)/bin/plotweave

build-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPW_SANITIZE=ON -DPW_WERROR=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

test: build-asan
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) bash scripts/fuzz-import.sh 30

bench: build-release
	@for b in $(RELEASE_DIR)/bin/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
