# The user commands: make run, make test (plus make bench, make fuzz).
JOBS ?= 2
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SEKUNDEN ?= 60
# Seconds per fuzz target in the smoke run of make test.
FUZZ_KURZ ?= 15
# make test builds with warnings as errors (ON stays in the build tree's cache).
WERROR ?=

.PHONY: run test abhaengigkeiten build test-asan test-fuzz bench fuzz fuzz-bau paket paket-pruefen clean

abhaengigkeiten:
	@scripts/abhaengigkeiten

build: abhaengigkeiten
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(WERROR),-DQUORBEL_WERROR=$(WERROR))
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/bin/quorbel

test: WERROR = ON
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)
	scripts/gemischt-pruefen $(BUILD)
	$(MAKE) test-asan WERROR=ON
	$(MAKE) test-fuzz WERROR=ON

# Core tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: abhaengigkeiten
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUORBEL_GUI=OFF -DQUORBEL_SANITIZE=ON $(if $(WERROR),-DQUORBEL_WERROR=$(WERROR))
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

bench: abhaengigkeiten
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_BENCH=ON
	cmake --build $(BUILD) -j$(JOBS)
	$(BUILD)/bin/bench-termwert
	$(BUILD)/bin/bench-schaubild
	$(BUILD)/bin/bench-primzahlen
	$(BUILD)/bin/bench-pfz
	$(BUILD)/bin/bench-termsuche
	$(BUILD)/bin/bench-genau
	$(BUILD)/bin/bench-sonderfunktionen
	$(BUILD)/bin/bench-zeichne3d
	$(BUILD)/bin/bench-diskussion
	xvfb-run -a -s "-screen 0 1366x768x24" $(BUILD)/bin/bench-bildschirmfoto

# libFuzzer targets (clang, ASan+UBSan); every fuzz/fuzz-*.cpp is one.
fuzz-bau: abhaengigkeiten
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBEL_GUI=OFF -DBUILD_TESTING=OFF -DQUORBEL_FUZZ=ON $(if $(WERROR),-DQUORBEL_WERROR=$(WERROR))
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target quorbel-fuzz

fuzz: fuzz-bau
	scripts/fuzz-lauf $(FUZZ_BUILD) $(FUZZ_SEKUNDEN)

# Every target briefly from its committed seeds: catches a harness that broke or a quick find.
test-fuzz: fuzz-bau
	scripts/fuzz-lauf $(FUZZ_BUILD) $(FUZZ_KURZ) kurz

# Debian package of the install tree (CPack; library dependencies from dpkg-shlibdeps).
paket: build
	rm -f $(BUILD)/quorbel_*.deb
	cd $(BUILD) && cpack -G DEB

# Installs the package with apt, checks programs, files, metadata and the menu start, removes it.
paket-pruefen: paket
	scripts/paket-pruefen $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
