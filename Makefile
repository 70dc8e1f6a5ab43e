# The two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what is missing first (apt-get, through sudo when not root).

BUILD      := build
ASAN_BUILD := build-asan
JOBS       := $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Build: compiler, CMake, Qt 6 Widgets with its platform plugins (offscreen, xcb).
# Fonts: the face the layout is sized for, and a narrow sans to stand in for it.
# End-to-end tests: a real X server, a window manager, a pointer to drive it, screenshots,
# and Qt's GTK theme to run the game under a dark desktop theme.
# Screen readers: the accessibility bus, a session bus, and AT-SPI for Python, to read and play
# the game from outside as a screen reader does; Debian's screen reader Orca with
# speech-dispatcher, whose silent voice (and libao's null device) lets a test hear what Orca says;
# Qt's private headers, for the unit test that turns Qt's accessibility on to hear its events.
# Wayland: a compositor with a headless back end (Weston) and Qt's wayland platform.
# Install test: the desktop file and AppStream validators.
# Languages: Qt's lupdate and lrelease with their CMake functions, and Qt's own translations.
PACKAGES := g++ make cmake qt6-base-dev qt6-qpa-plugins libgl-dev \
            qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
            fonts-wine fonts-liberation \
            xvfb xauth x11-utils xdotool wmctrl openbox imagemagick qt6-gtk-platformtheme \
            at-spi2-core dbus-x11 python3-pyatspi orca speech-dispatcher \
            speech-dispatcher-audio-plugins libao4 \
            weston qt6-wayland qt6-base-private-dev \
            desktop-file-utils appstream

.PHONY: run test test-e2e deps build build-e2e build-asan clean

run: build
	./$(BUILD)/pipquin

# One thing at a time, each with every core. The unit and GUI tests run once, in the sanitizer
# build: optimised as the game is (-O3), with debug information, AddressSanitizer and UBSan
# watching every case, and every warning an error, so a new one fails here first. The
# end-to-end tests then run the game that `make run` builds, alone on the machine, since they
# time how fast the game ends; the ways of ending it run again under the sanitizers.
test: deps
	$(MAKE) --no-print-directory build-asan
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS) -L unit
	$(MAKE) --no-print-directory build-e2e
	$(MAKE) --no-print-directory test-e2e

test-e2e:
	cd $(BUILD) && ctest --output-on-failure -L e2e
	cd $(ASAN_BUILD) && ctest --output-on-failure -L e2e

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

$(BUILD)/Makefile: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

# Configured every time, so that a build folder made before a change of these options takes it.
$(ASAN_BUILD)/Makefile: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O3 -g -DNDEBUG" -DPIPQUIN_SANITIZE=ON -DPIPQUIN_WERROR=ON

build: $(BUILD)/Makefile
	cmake --build $(BUILD) -j$(JOBS)

# What the end-to-end tests run: the game and the screenshot reader.
build-e2e: $(BUILD)/Makefile
	cmake --build $(BUILD) -j$(JOBS) --target pipquin pipquin-look

build-asan: $(ASAN_BUILD)/Makefile
	cmake --build $(ASAN_BUILD) -j$(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
