# Each target first installs the Debian packages that it lacks.

JOBS := $(shell nproc)
SOURCES = $(shell find src sample tests -name '*.cpp' -o -name '*.h')

.PHONY: build run tour test sanitize lint format bench soak damage

build:
	@scripts/install-packages build
	@test -f build/build.ninja || cmake --preset default
	cmake --build --preset default --target parvista sample_disc

# The sample disc in a window, or its tour where there is no display.
run: build
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY),)
	@echo "There is no display, so Parvista plays its tour without one."
	@$(MAKE) --no-print-directory -o build tour
else
	@build/parvista --help | sed -n '/^Keys:/,$$p'
	@build/parvista
endif

tour: build
	@rm -rf build/tour && mkdir build/tour
	cd build/tour && ../parvista --headless --script ../../sample/tour.script
	@echo "A picture of each screen is in build/tour/."

test: build
	@scripts/install-packages test
	cmake --build --preset default
	ctest --preset default -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: sanitized-build
	ctest --preset sanitize -j $(JOBS)

.PHONY: sanitized-build
sanitized-build:
	@scripts/install-packages build test
	@test -f build/sanitize/build.ninja || cmake --preset sanitize
	cmake --build --preset sanitize

lint: build
	@scripts/install-packages check
	@clang-format --dry-run --Werror $(SOURCES)
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -P $(JOBS) -n 1 \
	  clang-tidy -p build --quiet --extra-arg=-fno-caret-diagnostics

format:
	@scripts/install-packages check
	@clang-format -i $(SOURCES)

# These three take minutes; docs/architecture.md says what they do.
bench soak: build
	@scripts/install-packages test
	cmake --build --preset default --target $@
	build/tests/$@

damage: sanitized-build
	PARVISTA_DAMAGE_CASES=250 ctest --preset sanitize -j $(JOBS) -R '^Damage' --timeout 7200
