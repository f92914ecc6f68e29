# make run: install what is missing, build a release and start Plotweave.
# make test: install what is missing, build with AddressSanitizer and UBSan (the benchmarks too, so they
#            keep compiling), run the suite. DEPS=0 skips the package check where they are known to be there.
# make format / format-check: apply .clang-format, or list the files that differ from it (CI runs it).
JOBS ?= $(shell nproc)
DEPS ?= 1
ASAN_DIR := build/asan
RELEASE_DIR := build/release
FORMATTED := $(shell git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 2>/dev/null)

.PHONY: deps run test bench clean format format-check build-release build-asan

deps:
ifeq ($(DEPS),1)
	bash scripts/install-deps.sh
else
	@echo "deps: skipped (DEPS=0)"
endif

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPW_BUILD_TESTS=OFF -DPW_BUILD_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build-release
	./$(RELEASE_DIR)/bin/plotweave

build-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DPW_SANITIZE=ON -DPW_WERROR=ON -DPW_BUILD_BENCH=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

test: build-asan
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) bash scripts/fuzz-import.sh 30

bench: build-release
	@for b in $(RELEASE_DIR)/bin/bench_*; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

format:
	clang-format -i $(FORMATTED)

format-check:
	@clang-format --dry-run -Werror $(FORMATTED) 2>/dev/null \
		|| { echo "format-check: these files differ from .clang-format (make format mends them):"; \
		     for f in $(FORMATTED); do clang-format --dry-run -Werror $$f >/dev/null 2>&1 || echo "  $$f"; done; \
		     exit 1; }

clean:
	rm -rf build
