# The user commands: make run, make test (plus make bench, make fuzz).
JOBS ?= 2
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SEKUNDEN ?= 60

.PHONY: run test abhaengigkeiten build test-asan bench fuzz clean

abhaengigkeiten:
	@scripts/abhaengigkeiten

$(BUILD)/CMakeCache.txt: | abhaengigkeiten
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: abhaengigkeiten $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/bin/quorbel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)
	$(MAKE) test-asan

# Core tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: abhaengigkeiten
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORBEL_GUI=OFF -DQUORBEL_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

bench: abhaengigkeiten
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)
	$(BUILD)/bin/bench-termwert
	$(BUILD)/bin/bench-primzahlen
	$(BUILD)/bin/bench-pfz
	$(BUILD)/bin/bench-termsuche
	$(BUILD)/bin/bench-genau
	$(BUILD)/bin/bench-sonderfunktionen
	xvfb-run -a -s "-screen 0 1366x768x24" $(BUILD)/bin/bench-bildschirmfoto

fuzz: abhaengigkeiten
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_GUI=OFF -DBUILD_TESTING=OFF -DQUORBEL_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS)
	@for f in $(FUZZ_BUILD)/bin/fuzz-*; do \
	  echo "== $$f ($(FUZZ_SEKUNDEN) s)"; \
	  mkdir -p $(FUZZ_BUILD)/korpus/$$(basename $$f); \
	  $$f -max_total_time=$(FUZZ_SEKUNDEN) -timeout=10 -rss_limit_mb=4096 $(FUZZ_BUILD)/korpus/$$(basename $$f) fuzz/korpus/$$(basename $$f) || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
