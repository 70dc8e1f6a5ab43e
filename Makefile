# The commands for a fresh Debian 12 machine: `make run`, `make test`, `make deb` and
# `make check-package`. Each installs what is missing first (apt-get, through sudo when not root).

BUILD      := build
ASAN_BUILD := build-asan
DEB_BUILD  := build-deb
CHECK_DIR  := build-check
JOBS       := $(shell nproc)

# The packages come from the package's own files (dist/deps.sh): make run installs what
# building and running the game needs (debian/control), make test also what the tests need (the
# <!nocheck> Build-Depends and debian/tests/control).

.PHONY: run test deps deps-run deps-check deb check-package build build-asan clean

# The game alone: no tests, no screenshot reader, no benchmarks.
run: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j$(JOBS) --target pipquin
	./$(BUILD)/pipquin

# The Debian package, built in build-deb/ from a copy of the tracked files, as a build daemon
# builds it, without the tests.
deb: deps-run
	dist/makedeb.sh $(DEB_BUILD) $(JOBS)

# Debian's proofs, in Debian 12 chroots (as root): the package built from its Build-Depends
# alone with and without its tests, the two byte-identical, lintian, piuparts and autopkgtest.
# See docs/packaging.md.
check-package: deps-check
	dist/checkpackage.sh $(CHECK_DIR) $(JOBS)

# One thing at a time, each with every core, a test per core. The unit and GUI tests run once,
# in the sanitizer build, with AddressSanitizer and UBSan watching every case and every warning
# an error, so a new one fails here first; it is optimised lightly (-O1, line tables only),
# which halves its compile. The ways of ending the game run there end to end too. Then the
# package is built as make deb builds it, but without debug information (the same code, in half
# the time), and the end-to-end tests play its game, as a player gets it (the label `player`):
# the game is compiled once for the player, once for the tests.
test: deps
	$(MAKE) --no-print-directory build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS) -LE player
	dist/makedeb.sh $(DEB_BUILD) $(JOBS) --for-tests
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS) -L player

deps:
	dist/deps.sh

deps-run:
	dist/deps.sh nocheck

deps-check:
	dist/deps.sh check-package

# Configured every time, since make run configures the same folder without the tests.
$(BUILD)/Makefile: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON

# Configured every time, so that a build folder made before a change of these options takes it;
# built by ninja, which keeps both cores busier than make does (one made by make is remade).
# Its end-to-end tests play the game of the package in build-deb/.
$(ASAN_BUILD)/build.ninja: deps
	grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(ASAN_BUILD)/CMakeCache.txt || rm -rf $(ASAN_BUILD)
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DPIPQUIN_SANITIZE=ON -DPIPQUIN_WERROR=ON \
	    -DPIPQUIN_E2E_PACKAGE_DIR=$(CURDIR)/$(DEB_BUILD)

# The game, every test and the tools they use, for a developer (`make run`'s folder).
build: $(BUILD)/Makefile
	cmake --build $(BUILD) -j$(JOBS)

build-asan: $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j$(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(DEB_BUILD) $(CHECK_DIR)
